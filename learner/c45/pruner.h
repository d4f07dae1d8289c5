// Error-based pruning: each subtree is replaced by a leaf, or by its most
// used branch (subtree raising), when that does not raise the estimated
// errors, the upper limit of the binomial error rate at the certainty
// factor. The figures of the pruned tree become the estimates.
#pragma once

#include "c45/working_set.h"
#include "common/dataset.h"
#include "common/error_estimate.h"
#include "common/tree.h"

namespace zemri::learner::c45 {

class Pruner {
public:
    Pruner(const Names& names, WorkingSet& cases, float cf, bool valueSubsets);
    // Prunes `tree` in place; true if it changed.
    bool prune(TreeNode& tree);

private:
    ItemCount estimateErrors(TreeNode& t, int fp, int lp, bool updateTree);
    void checkPossibleValues(TreeNode& t, std::vector<std::vector<bool>>& possible);

    const Names& names_;
    WorkingSet& cases_;
    ErrorEstimate estimate_;
    bool valueSubsets_;
    bool changed_ = false;
};

}  // namespace zemri::learner::c45
