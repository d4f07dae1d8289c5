// The automatic actuation pass: every holding active rule selects its actuator
// value, in list order; then the active rules are reinforced against the
// resulting situation.
#include "form/form1.h"

namespace zemri {

void TForm1::RuleProcess() {
    const int n = Memo2.Count();
    for (int i = 0; i <= n; ++i) {
        const Text v = RuleAction(RuleText(Memo2.Get(i), RuleKind::Active));
        const int value = plant.FindValue(Plant::kActuator, v);
        if (value < 0) continue;
        ShowActuatorPicture(value);
        SelectValue(Plant::kActuator, value, ActuatorSetter::Rule);
    }
    RuleOkorNot(0);
}

}  // namespace zemri
