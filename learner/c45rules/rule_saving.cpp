/*
 * Rewrites a rule set so that it no longer depends on the test table: each condition's test number
 * is replaced by the attribute, the kind of test and the value, side or subset required. Rule
 * order is kept because the first rule that covers a case decides.
 */
#include "c45rules/rule_saving.h"

namespace zemri::learner::rules {

SavedRuleSet savedRuleSet(const RuleSet& set, const TestTable& tests) {
    SavedRuleSet saved;
    saved.defaultClass = set.defaultClass;
    for (const Rule& rule : set.rules) {
        SavedRule out;
        out.cls = rule.cls;
        out.error = rule.error;
        for (const Condition& c : rule.conditions) {
            const RuleTest& t = tests.test(c.test);
            RuleCondition condition;
            condition.kind = t.kind;
            condition.attribute = t.attribute;
            switch (t.kind) {
                case NodeKind::Discrete:
                    // Outcomes count from 0 and saved values from 1, so outcome 2 is stored as
                    // value 3.
                    condition.value = c.outcome + 1;
                    break;
                case NodeKind::Threshold:
                    // Outcome 1 is the side above the cut; outcome 0 is stored with above false.
                    condition.above = c.outcome == 1;
                    condition.cut = t.cut;
                    break;
                case NodeKind::Subset:
                    condition.values = t.subsets[static_cast<std::size_t>(c.outcome)];
                    break;
                case NodeKind::Leaf:
                    break;
            }
            out.conditions.push_back(std::move(condition));
        }
        saved.rules.push_back(std::move(out));
    }
    return saved;
}

}  // namespace zemri::learner::rules
