// Readings of a rule line: its rule text, its two counters, and the condition
// walk that decides whether it holds in the current plant situation.
#include "rules/rule_base.h"

namespace zemri {

namespace {

struct Keywords {
    const char* first;
    const char* second;
    int firstLength;
};

Keywords KeywordsOf(RuleBase::RuleKind kind) {
    return kind == RuleBase::RuleKind::Embryonic ? Keywords{"ok", "nok", 2}
                                                 : Keywords{"ativ", "exc", 4};
}

// Positions count from 1, as SubStr does. An active rule line, "ativ" at
// position p and "exc" at position q:
//   " Sensor_1=A, B_, ativ 12, exc 0"
// the rule text ends before the ", " ahead of the first keyword; the first
// counter follows its keyword and blank and ends before the ", " ahead of the
// second keyword; the second counter follows "exc " ("nok " in an embryonic
// line) to the end.
constexpr int kSeparator = 2;              // ", "
constexpr int kSecondKeywordAndBlank = 4;  // "exc " or "nok "
// A condition of a rule text, after the ">" of a generated rule or after the
// "," of the condition before it: "> Sensor_1=A," or " Sensor_3=C,"; it
// starts one blank after the cut.
constexpr int kBlankAfterCut = 1;

}  // namespace

Text RuleBase::RuleText(const Text& line, RuleKind kind) {
    const int p = PosOf(KeywordsOf(kind).first, line);
    return SubStr(line, 1, p - kSeparator - 1);
}

std::pair<int, int> RuleBase::RuleCounters(const Text& line, RuleKind kind) {
    const Keywords keys = KeywordsOf(kind);
    const int n = static_cast<int>(line.size());
    const int p = PosOf(keys.first, line);
    const int q = PosOf(keys.second, line);
    const int skip = keys.firstLength + 1;  // the keyword and its blank
    const int first = TextToInt(SubStr(line, p + skip, q - p - skip - kSeparator));
    const int second = TextToInt(SubStr(line, q + kSecondKeywordAndBlank, n - q));
    return {first, second};
}

bool RuleBase::exec_rule(const Text& attribute, const Text& value) const {
    bool result = false;
    for (int g = Plant::kFirstSensor; g <= Plant::kLastSensor; ++g) {
        const ValueGroup& group = plant_.Group(g);
        if (group.caption != attribute) continue;
        for (const PlantValue& v : group.values)
            if (v.selected && v.caption == value) result = true;
    }
    return result;
}

// The walk cuts the rule text at each "," into conditions. What is left after
// a cut ("rest") is always a tail of the rule text, so the walk keeps only
// where that tail begins and costs time linear in the length of the text.
Text RuleBase::RuleAction(const Text& ruleText) const {
    const std::string_view text(ruleText);
    size_t restBegin = 0;
    size_t nextGreater = text.find('>');  // first ">" at or after restBegin
    bool holds = true;
    for (;;) {
        const std::string_view rest = text.substr(restBegin);
        const size_t comma = rest.find(',');
        if (comma == std::string_view::npos) break;
        if (nextGreater != std::string_view::npos && nextGreater < restBegin)
            nextGreater = text.find('>', restBegin);
        const int c = static_cast<int>(comma) + 1;
        const int g = nextGreater == std::string_view::npos
                          ? 0
                          : static_cast<int>(nextGreater - restBegin) + 1;
        const std::string_view condition =
            SubView(rest, g + kBlankAfterCut + 1, c - g - kBlankAfterCut - 1);
        if (holds) {
            const int e = PosOf("=", condition);
            const int length = static_cast<int>(condition.size());
            holds = exec_rule(Text(SubView(condition, 1, e - 1)),
                              Text(SubView(condition, e + 1, length)));
        }
        restBegin += comma + 1;
    }
    if (!holds) return {};
    const std::string_view rest = text.substr(restBegin);
    return Text(SubView(rest, kBlankAfterCut + 1, static_cast<int>(rest.size())));
}

}  // namespace zemri
