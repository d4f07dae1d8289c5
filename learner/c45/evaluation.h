// The evaluation table: size and errors of the unpruned and the pruned
// tree on a set of cases, the pruned tree's estimated error rate, and,
// for test cases, the confusion matrix of the pruned tree.
#pragma once

#include <string>

#include "dataset.h"
#include "tree.h"

namespace zemri::learner::c45 {

std::string evaluationTable(const Names& names, const DataSet& cases, const TreeNode& raw, const TreeNode& pruned,
                            bool confusionMatrix);

}  // namespace zemri::learner::c45
