// The reinforcement passes: each holds one rule list up against the current
// plant situation, counts agreements and contradictions in the lines, and
// moves a rule that crosses a limit.
#include <tuple>

#include "rules/rule_base.h"

namespace zemri {

namespace {

// Result code of a visit: 1 agreement, 2 contradiction, 0 when the line's
// actuator value is none of the plant's actuator values.
int Judge(const Plant& plant, const Text& v) {
    // RuleAction gives an empty text when a condition fails; that matches no actuator caption, so
    // a rule that does not hold also ends as 0.
    const int value = plant.FindValue(Plant::kActuator, v);
    if (value < 0) return 0;
    return plant.IsSelected(Plant::kActuator, value) ? 1 : 2;
}

}  // namespace

// Each line is split into rule text and counters, judged, and then rebuilt with one counter raised
// or handed to DemoteActiveRule. The rule text keeps the first character of the line, so a "*"
// survives the rewrite and still spares the rule at the next aging.
int RuleBase::RuleOkorNot(int mode) {
    int result = 0;
    const int n = active.Count();
    for (int i = 0; i <= n; ++i) {
        const Text line = active.Get(i);
        const Text ruleText = RuleText(line, RuleKind::Active);
        int ativ = 0, exc = 0;
        // An empty line has no counters to read and keeps both at 0.
        if (!line.empty()) std::tie(ativ, exc) = RuleCounters(line, RuleKind::Active);
        const int verdict = Judge(plant_, RuleAction(ruleText));
        if (verdict == 0) continue;
        // A later verdict replaces an earlier one; rules that do not hold leave it alone.
        result = verdict;
        // When only judging, the loop still goes on for the last verdict, but changes no line and
        // tells the observer nothing.
        if (mode != 0) continue;
        // Told before the limits are looked at, so an agreement at the ceiling is still reported
        // though the line stays the same.
        observer_.RuleCounted(BodyOf(ruleText), RuleListKind::Active, verdict == 1);
        if (verdict == 1) {
            // The sum is made in long long, so a counter at the top of int cannot overflow. With
            // Edit4 at 10, ativ 9 becomes 10 and then stays there.
            if (ativ + 1LL > TextToInt(settings_.Edit4)) continue;  // at the ceiling T
            const Text updated =
                ruleText + ", ativ " + IntToText(ativ + 1LL) + ", exc " + IntToText(exc);
            active.Replace(i, updated);
            Trace(";;" + updated);
        } else if (exc + 1LL <= TextToInt(settings_.Edit5)) {
            const Text updated =
                ruleText + ", ativ " + IntToText(ativ) + ", exc " + IntToText(exc + 1LL);
            active.Replace(i, updated);
            Trace(";;" + updated);
        } else {
            // With Edit5 at 3, a rule at exc 3 is demoted by its next contradiction, and the
            // record shows exc 4, a count the line itself never held.
            DemoteActiveRule(i, ruleText,
                             "Exc. maior que > " + settings_.Edit5 + " > " + ruleText + ", ativ " +
                                 IntToText(ativ) + ", exc " + IntToText(exc + 1LL));
        }
    }
    return result;
}

// Takes the same course as RuleOkorNot with other outcomes at the limits: one agreement too many
// promotes the rule, and one contradiction too many discards it.
int RuleBase::RuleOkorNotEmb(int mode) {
    int result = 0;
    const int n = embryonic.Count();
    for (int i = 0; i <= n; ++i) {
        const Text line = embryonic.Get(i);
        const Text ruleText = RuleText(line, RuleKind::Embryonic);
        int ok = 0, nok = 0;
        if (!line.empty()) std::tie(ok, nok) = RuleCounters(line, RuleKind::Embryonic);
        const int verdict = Judge(plant_, RuleAction(ruleText));
        if (verdict == 0) continue;
        result = verdict;
        if (mode != 0) continue;
        observer_.RuleCounted(BodyOf(ruleText), RuleListKind::Embryonic, verdict == 1);
        if (verdict == 1) {
            if (ok + 1LL <= TextToInt(settings_.Edit2)) {
                const Text updated =
                    ruleText + ", ok " + IntToText(ok + 1LL) + ", nok " + IntToText(nok);
                embryonic.Replace(i, updated);
                Trace(";" + updated + ";");
            } else {
                // With Edit2 at 5, the agreement that would make ok 6 promotes the rule instead of
                // being written.
                PromoteEmbryonicRule(i, ruleText);
            }
        } else if (nok + 1LL <= TextToInt(settings_.Edit3)) {
            const Text updated =
                ruleText + ", ok " + IntToText(ok) + ", nok " + IntToText(nok + 1LL);
            embryonic.Replace(i, updated);
            Trace(";" + updated + ";");
        } else {
            // Discard; no trace line.
            embryonic.Delete(i);
            // No helper does the bookkeeping for a discard here, so the counter, the record and
            // the observer call must stay together with the deletion. ruleText is a separate copy
            // and outlives the line.
            ++embryonicDiscarded;
            discardedEmbryonic.Add("Nok. maior que > " + settings_.Edit3 + " > " + ruleText +
                                   ", ok " + IntToText(ok) + ", nok " + IntToText(nok + 1LL));
            observer_.RuleDiscarded(BodyOf(ruleText), RuleListKind::Embryonic);
        }
    }
    return result;
}

}  // namespace zemri
