// Classifies a case with a tree the classic way: a case whose tested value
// is unknown (or outside the test's values) goes down every branch, weighted
// by the branch's share of the training cases; leaves vote with their class
// distributions; the class with the most votes wins (the first on a tie).
#pragma once

#include <vector>

#include "common/dataset.h"
#include "common/tree.h"

namespace zemri::learner::c45 {

class Classifier {
public:
    explicit Classifier(int classes) : classSum_(static_cast<std::size_t>(classes)) {}
    ClassNo classify(const AttValue* values, const TreeNode& tree);

private:
    void spread(const AttValue* values, const TreeNode& t, float weight);
    void everyBranch(const AttValue* values, const TreeNode& t, float weight);
    std::vector<float> classSum_;
};

}  // namespace zemri::learner::c45
