// The moves of a rule between the two lists, shared by the reinforcement
// passes, the aging passes and the rule generator reader.
#include "rules/rule_base.h"

namespace zemri {

void RuleBase::AddNewEmbryonicRule(const Text& body) {
    ++embryonicCreated;
    embryonic.Add("*" + body + ", ok 0, nok 0");
    Trace(";*" + body + ", ok 0, nok 0;");
}

void RuleBase::DemoteActiveRule(int position, const Text& ruleText, const Text& record) {
    active.Delete(position);
    AddNewEmbryonicRule(BodyOf(ruleText));
    ++activeDiscarded;
    discardedActive.Add(record);
    observer_.RuleDemoted(BodyOf(ruleText));
}

void RuleBase::PromoteEmbryonicRule(int position, const Text& ruleText) {
    const Text body = BodyOf(ruleText);
    embryonic.Delete(position);
    ++activeCreated;
    active.Add(" " + body + ", ativ 0, exc 0");
    Trace(";;*" + body + ", ativ 0, exc 0");
    observer_.RulePromoted(body);
}

}  // namespace zemri
