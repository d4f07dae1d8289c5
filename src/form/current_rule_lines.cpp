/*
 * Turns the form's two rule lists into one snapshot for a watcher, and finds the line of a rule by
 * the same body that the snapshot carries.
 */
#include "form/current_rule_lines.h"

#include "text/platform_error.h"

namespace zemri {

namespace {

void AddLines(const TextList& list, TForm1::RuleKind kind, RuleListKind listKind,
              RuleLinesNow& lines) {
    for (int i = 0; i < list.Count(); ++i) {
        const Text& line = list.Get(i);
        const Text ruleText = TForm1::RuleText(line, kind);
        if (ruleText.empty()) continue;  // no counter name: not a rule line
        RuleLineNow now;
        // Drops the marker, so "*Sensor_1=A, A_" becomes "Sensor_1=A, A_", the name observers are
        // given.
        now.body = ruleText.substr(1);
        now.list = listKind;
        try {
            // Nothing is assigned until both counters are read, so a throw leaves 0, 0 and
            // hasCounters false.
            const auto [first, second] = TForm1::RuleCounters(line, kind);
            now.first = first;
            now.second = second;
            now.hasCounters = true;
        } catch (const PlatformError&) {
            // A typed line whose counters are no numbers is shown without them.
        }
        lines.push_back(std::move(now));
    }
}

}  // namespace

RuleLinesNow CurrentRuleLines(const TForm1& form) {
    RuleLinesNow lines;
    // Embryonic rules come first, so an index into the result is not a position in Memo2.
    AddLines(form.Memo7, TForm1::RuleKind::Embryonic, RuleListKind::Embryonic, lines);
    AddLines(form.Memo2, TForm1::RuleKind::Active, RuleListKind::Active, lines);
    return lines;
}

int RuleLinePosition(const TextList& list, TForm1::RuleKind kind, std::string_view body) {
    for (int i = 0; i < list.Count(); ++i) {
        const Text ruleText = TForm1::RuleText(list.Get(i), kind);
        // Lines that are no rules are passed over but still counted in i; of equal bodies the
        // first wins.
        if (!ruleText.empty() && std::string_view(ruleText).substr(1) == body) return i;
    }
    return -1;
}

}  // namespace zemri
