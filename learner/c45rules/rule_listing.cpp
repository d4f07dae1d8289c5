/*
 * Builds the listing as text: formatRuleSet joins the text formatRule makes for each rule, in the
 * set's order, which is the order the rules are tried in.
 */
#include "c45rules/rule_listing.h"

#include <cstdio>

namespace zemri::learner::rules {

std::string formatRule(const Rule& rule, const TestTable& tests, const Names& names) {
    std::string out = "\nRule " + std::to_string(rule.number) + ":\n";
    for (const Condition& c : rule.conditions) out += "    " + tests.describe(c) + "\n";
    char confidence[32];
    // Taken from the error itself, not from strength(): a rule with error 0.75 is listed at 25.0%
    // although its strength is 0.
    const float percent = 100 * (1 - rule.error);
    std::snprintf(confidence, sizeof confidence, "%.1f%%", static_cast<double>(percent));
    out += "\t->  class " + names.classes[static_cast<std::size_t>(rule.cls)] + "  [" + confidence +
           "]\n";
    return out;
}

std::string formatRuleSet(const RuleSet& set, const TestTable& tests, const Names& names) {
    std::string out;
    for (const Rule& rule : set.rules) out += formatRule(rule, tests, names);
    out += "\nDefault class: " + names.classes[static_cast<std::size_t>(set.defaultClass)] + "\n";
    return out;
}

}  // namespace zemri::learner::rules
