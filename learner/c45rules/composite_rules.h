// The composite rule set of several trees: the final rules of every tree,
// tree by tree in their listed order, a rule that repeats an earlier one of
// its class left out (the earlier one keeps the larger error rate). The
// candidates are numbered 1, 2, ... in the order they first appear.
#pragma once

#include <vector>

#include "c45rules/condition.h"
#include "c45rules/rule_selection.h"

namespace zemri::learner::rules {

std::vector<Rule> compositeCandidates(const std::vector<RuleSet>& sets, const TestTable& tests);

}  // namespace zemri::learner::rules
