// The aging passes at the end of a learning run: every embryonic rule loses a
// confirmation and every active rule a point of activity; rules that have too
// few are discarded or demoted. A rule marked "*" is new since the last aging
// and is spared once.
#include "form/form1.h"

namespace zemri {

void TForm1::W_Handler() {
    for (int i = Memo7.Count() - 1; i >= 0; --i) {
        const Text line = Memo7.Get(i);
        if (!line.empty() && line[0] == '*') {
            const Text rest = line.substr(1);
            Memo7.Replace(i, " " + rest);
            Trace("; " + rest + ";");
            continue;
        }
        if (line.empty()) continue;
        const Text ruleText = RuleText(line, RuleKind::Embryonic);
        const auto [ok, nok] = RuleCounters(line, RuleKind::Embryonic);
        const int w = TextToInt(Edit7);
        if (ok - 1LL < w) {
            Memo7.Delete(i);
            ++EmbryonicDiscarded;
            Memo8.Add("Ok menor que W < " + Edit7 + " < " + ruleText + ", ok " + IntToText(ok) +
                      ", nok " + IntToText(nok));
            Tell(&RunObserver::RuleDiscarded, BodyOf(ruleText), RuleListKind::Embryonic);
        } else {
            const Text aged = ruleText + ", ok " + IntToText(ok - 1LL) + ", nok " + IntToText(nok);
            Memo7.Replace(i, aged);
            Trace(";" + aged + ";");
        }
    }
}

void TForm1::J_Handler() {
    for (int i = Memo2.Count() - 1; i >= 0; --i) {
        const Text line = Memo2.Get(i);
        if (!line.empty() && line[0] == '*') {
            const Text rest = line.substr(1);
            Memo2.Replace(i, " " + rest);
            Trace(";; " + rest);
            continue;
        }
        if (line.empty()) continue;
        const Text ruleText = RuleText(line, RuleKind::Active);
        const auto [ativ, exc] = RuleCounters(line, RuleKind::Active);
        const int j = TextToInt(Edit6);
        if (ativ - 1LL < j) {
            DemoteActiveRule(i, ruleText,
                             "ATIV. menor que < " + Edit6 + " < " + ruleText + ", ativ " +
                                 IntToText(ativ) + ", exc " + IntToText(exc));
        } else {
            const Text aged = ruleText + ", ativ " + IntToText(ativ - 1LL) + ", exc " +
                              IntToText(exc);
            Memo2.Replace(i, aged);
            Trace(";;" + aged);
        }
    }
}

}  // namespace zemri
