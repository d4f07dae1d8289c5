// The automatic actuation pass: every holding active rule selects its actuator
// value, in list order; then the active rules are reinforced against the
// resulting situation.
#include "rules/rule_base.h"

namespace zemri {

void RuleBase::RuleProcess(const std::function<void(int value)>& selectActuator) {
    const int n = active.Count();
    for (int i = 0; i <= n; ++i) {
        const Text v = RuleAction(RuleText(active.Get(i), RuleKind::Active));
        const int value = plant_.FindValue(Plant::kActuator, v);
        if (value < 0) continue;
        selectActuator(value);
    }
    RuleOkorNot(0);
}

}  // namespace zemri
