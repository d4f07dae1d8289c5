// The aging passes at the end of a learning run: every embryonic rule loses a
// confirmation and every active rule a point of activity; rules that have too
// few are discarded or demoted. A rule marked "*" is new since the last aging
// and is spared once.
#include "rules/rule_base.h"

namespace zemri {

void RuleBase::W_Handler() {
    for (int i = embryonic.Count() - 1; i >= 0; --i) {
        const Text line = embryonic.Get(i);
        if (!line.empty() && line[0] == '*') {
            const Text rest = line.substr(1);
            embryonic.Replace(i, " " + rest);
            Trace("; " + rest + ";");
            continue;
        }
        if (line.empty()) continue;
        const Text ruleText = RuleText(line, RuleKind::Embryonic);
        const auto [ok, nok] = RuleCounters(line, RuleKind::Embryonic);
        const int w = TextToInt(settings_.Edit7);
        if (ok - 1LL < w) {
            embryonic.Delete(i);
            ++embryonicDiscarded;
            discardedEmbryonic.Add("Ok menor que W < " + settings_.Edit7 + " < " + ruleText +
                                   ", ok " + IntToText(ok) + ", nok " + IntToText(nok));
            observer_.RuleDiscarded(BodyOf(ruleText), RuleListKind::Embryonic);
        } else {
            const Text aged = ruleText + ", ok " + IntToText(ok - 1LL) + ", nok " + IntToText(nok);
            embryonic.Replace(i, aged);
            Trace(";" + aged + ";");
        }
    }
}

void RuleBase::J_Handler() {
    for (int i = active.Count() - 1; i >= 0; --i) {
        const Text line = active.Get(i);
        if (!line.empty() && line[0] == '*') {
            const Text rest = line.substr(1);
            active.Replace(i, " " + rest);
            Trace(";; " + rest);
            continue;
        }
        if (line.empty()) continue;
        const Text ruleText = RuleText(line, RuleKind::Active);
        const auto [ativ, exc] = RuleCounters(line, RuleKind::Active);
        const int j = TextToInt(settings_.Edit6);
        if (ativ - 1LL < j) {
            DemoteActiveRule(i, ruleText,
                             "ATIV. menor que < " + settings_.Edit6 + " < " + ruleText + ", ativ " +
                                 IntToText(ativ) + ", exc " + IntToText(exc));
        } else {
            const Text aged =
                ruleText + ", ativ " + IntToText(ativ - 1LL) + ", exc " + IntToText(exc);
            active.Replace(i, aged);
            Trace(";;" + aged);
        }
    }
}

}  // namespace zemri
