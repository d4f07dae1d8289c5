/*
 * Merges the rules of several trees into one numbered list by comparing each rule with those
 * already accepted, so repeats within a single set merge too.
 */
#include "c45rules/composite_rules.h"

#include <algorithm>

#include "c45rules/rule_former.h"

namespace zemri::learner::rules {

std::vector<Rule> compositeCandidates(const std::vector<RuleSet>& sets, const TestTable& tests) {
    std::vector<Rule> candidates;
    for (const RuleSet& set : sets) {
        for (const Rule& rule : set.rules) {
            auto earlier = std::find_if(candidates.begin(), candidates.end(), [&](const Rule& old) {
                return old.cls == rule.cls && RuleFormer::repeats(rule, old, tests);
            });
            if (earlier != candidates.end()) {
                earlier->error = std::max(earlier->error, rule.error);
                continue;
            }
            candidates.push_back(rule);
            // Taken after the push, the size numbers the rules from 1 without gaps and replaces
            // the number from the rule's own tree.
            candidates.back().number = static_cast<int>(candidates.size());
        }
    }
    return candidates;
}

}  // namespace zemri::learner::rules
