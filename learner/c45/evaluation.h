// The evaluation table: size and errors of the unpruned and the pruned
// tree on a set of cases, the pruned tree's estimated error rate, and,
// for test cases, the confusion matrix of the pruned tree.
#pragma once

#include <string>
#include <vector>

#include "common/dataset.h"
#include "common/tree.h"

namespace zemri::learner::c45 {

std::string evaluationTable(const Names& names, const DataSet& cases, const TreeNode& raw,
                            const TreeNode& pruned, bool confusionMatrix);

// The trees of one windowing trial.
struct TrialTrees {
    const TreeNode* raw;
    const TreeNode* pruned;
};

// The table for several trials: one row per trial, headed by its number
// when `trialColumn`, "<<" on the best trial's row; the confusion matrix is
// the best pruned tree's.
std::string evaluationTable(const Names& names, const DataSet& cases,
                            const std::vector<TrialTrees>& trials, int best, bool trialColumn,
                            bool confusionMatrix);

}  // namespace zemri::learner::c45
