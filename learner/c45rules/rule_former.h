// Forms one rule from every leaf of a decision tree: the leaf's path of
// tests becomes the conditions, then conditions are dropped one at a time.
// The condition dropped is the one whose removal gives the lowest
// pessimistic error rate (the later one on a tie); it is dropped when that
// removal does not raise the rule's pessimistic rate or, with the
// significance test, when some condition left fails the test. A rule that
// covers no case (a leaf reached only by fractions of cases with unknown
// values) always loses its best condition, a removal that still covers no
// case counting the class's default rate; if at such a step
// no removal leaves a cover free of errors, the rule is kept only if the
// rate it has when it first covers cases is below the default too. A rule
// left with no condition is discarded; a rule that repeats an earlier one
// of its class is dropped and lends the earlier one its error rate if higher.
#pragma once

#include <vector>

#include "c45rules/condition.h"
#include "c45rules/fisher_test.h"
#include "c45rules/rule.h"
#include "common/error_estimate.h"

namespace zemri::learner::rules {

struct DroppingOptions {
    float cf = 0.25f;          // certainty factor of the error estimate
    double significance = -1;  // Fisher test level (0.2 for -F 20); < 0: no test
};

class RuleFormer {
public:
    RuleFormer(const DataSet& data, int classCount, TestTable& tests,
               const DroppingOptions& options);

    // Forms the rules of every leaf holding at least one case, in the order
    // the tree's branches lie, and appends the new ones to `rules`.
    void formRules(const TreeNode& tree, std::vector<Rule>& rules);

    // Drops conditions from `conditions` (a leaf's path) for a rule of class
    // `target`; returns the rule with its conditions in printed order, or
    // with no conditions if none survive or the rule is of no use.
    Rule generalise(std::vector<Condition> conditions, ClassNo target);

    // Whether `rule` repeats `earlier`: as many conditions and, position by
    // position, the same test (the same discrete value; a threshold's
    // outcome and a value subset's branch do not matter).
    static bool repeats(const Rule& rule, const Rule& earlier, const TestTable& tests);

private:
    // The rule of one leaf, reached by `path`, unless it is dropped or repeats one.
    void leaf(const TreeNode& node, const std::vector<Condition>& path, std::vector<Rule>& rules);

    const DataSet& data_;
    TestTable& tests_;
    DroppingOptions options_;
    ErrorEstimate estimate_;
    FisherTest fisher_;
    std::vector<CaseSet> classCases_;
};

}  // namespace zemri::learner::rules
