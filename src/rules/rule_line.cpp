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

}  // namespace

Text RuleBase::RuleText(const Text& line, RuleKind kind) {
    const int p = PosOf(KeywordsOf(kind).first, line);
    return SubStr(line, 1, p - 3);
}

std::pair<int, int> RuleBase::RuleCounters(const Text& line, RuleKind kind) {
    const Keywords keys = KeywordsOf(kind);
    const int n = static_cast<int>(line.size());
    const int p = PosOf(keys.first, line);
    const int q = PosOf(keys.second, line);
    const int skip = keys.firstLength + 1;  // the keyword and its blank
    const int first = TextToInt(SubStr(line, p + skip, q - p - skip - 2));
    const int second = TextToInt(SubStr(line, q + 4, n - q));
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
        const std::string_view condition = SubView(rest, g + 2, c - g - 2);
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
    return Text(SubView(rest, 2, static_cast<int>(rest.size())));
}

}  // namespace zemri
