// The rule sets of one run of the rule program: one per tree of the
// unpruned-tree file ("Processing tree N", its final rules) and, when the
// file holds several trees (windowing trials), the composite rule set
// selected again from all of them. The composite, or the one tree's set,
// is the set the run saves.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "c45rules/coding_cost.h"
#include "c45rules/condition.h"
#include "c45rules/rule_former.h"
#include "c45rules/rule_selection.h"
#include "common/random_stream.h"

namespace zemri::learner::rules {

struct TrialRulesets {
    std::vector<RuleSet> trees;        // in file order
    std::optional<RuleSet> composite;  // with more than one tree

    RuleSet& chosen() { return composite ? *composite : trees.front(); }
};

struct RuleChoice {
    DroppingOptions dropping;
    SearchMethod method = SearchMethod::Climbing;
};

// Forms and selects the rules of every tree of `trees` (at least one), then
// the composite, drawing from the run's one stream `random`, and appends
// their listings to `out`; `flush` is called after each tree.
TrialRulesets formTrialRulesets(const std::vector<Tree>& trees, const DataSet& data,
                                const Names& names, TestTable& tests, const CodingCost& cost,
                                const RuleChoice& choice, RandomStream& random, std::string& out,
                                const std::function<void()>& flush = {});

// Evaluates every rule set on `data`, the training cases (where unhelpful
// rules are dropped) or others, and appends the tables and, with several
// trees, the trial summary to `out`.
void evaluateTrialRulesets(TrialRulesets& sets, const DataSet& data, const Names& names,
                           const TestTable& tests, bool training, std::string& out);

}  // namespace zemri::learner::rules
