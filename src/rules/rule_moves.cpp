// The moves of a rule between the two lists, shared by the reinforcement
// passes, the aging passes and the rule generator reader.
#include "form/form1.h"

namespace zemri {

void TForm1::AddNewEmbryonicRule(const Text& body) {
    ++EmbryonicCreated;
    Memo7.Add("*" + body + ", ok 0, nok 0");
    Trace(";*" + body + ", ok 0, nok 0;");
}

void TForm1::DemoteActiveRule(int position, const Text& ruleText, const Text& record) {
    Memo2.Delete(position);
    AddNewEmbryonicRule(BodyOf(ruleText));
    ++ActiveDiscarded;
    Memo9.Add(record);
    Tell(&RunObserver::RuleDemoted, BodyOf(ruleText));
}

void TForm1::PromoteEmbryonicRule(int position, const Text& ruleText) {
    const Text body = BodyOf(ruleText);
    Memo7.Delete(position);
    ++ActiveCreated;
    Memo2.Add(" " + body + ", ativ 0, exc 0");
    Trace(";;*" + body + ", ativ 0, exc 0");
    Tell(&RunObserver::RulePromoted, body);
}

}  // namespace zemri
