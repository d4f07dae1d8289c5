// Probability thresholds (-p): around each threshold test a lower and an
// upper bound between which a value counts as partly on both sides. The
// bounds are where the errors of sending the test's cases left or right
// reach the errors at the cut plus one standard error.
#pragma once

#include <string>

#include "common/dataset.h"
#include "common/tree.h"

namespace zemri::learner::c45 {

// Sets `lower` and `upper` of every threshold test of `tree` from the
// training cases and returns the report ("Test A <> C", "Lower = ..."),
// one paragraph per test in depth-first branch order.
std::string softenThresholds(TreeNode& tree, const Names& names, const DataSet& cases);

}  // namespace zemri::learner::c45
