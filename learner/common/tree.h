// A C4.5 decision tree. Every node, test or leaf, carries the class it
// would predict as a leaf, the (fractional) number of training cases that
// reached it, its errors and the class distribution of those cases.
//
// Branch numbering (0-based, branches[b]):
//   Discrete:  branch b holds value code b + 1;
//   Threshold: branch 0 is "value <= cut", branch 1 is "value > cut";
//   Subset:    branch b holds the values in subsets[b].
#pragma once

#include <memory>
#include <vector>

#include "common/dataset.h"

namespace zemri::learner {

enum class NodeKind { Leaf = 0, Discrete = 1, Threshold = 2, Subset = 3 };

struct TreeNode {
    NodeKind kind = NodeKind::Leaf;
    ClassNo leafClass = 0;
    ItemCount items = 0;
    ItemCount errors = 0;
    std::vector<ItemCount> classDist;  // one entry per class

    int tested = -1;                      // attribute index of a test
    float cut = 0, lower = 0, upper = 0;  // Threshold: lower == upper == cut
    // Subset: subsets[b][v] says whether value code v (1..n; [0] unused) goes
    // down branch b.
    std::vector<std::vector<bool>> subsets;
    std::vector<std::unique_ptr<TreeNode>> branches;

    bool isLeaf() const { return kind == NodeKind::Leaf; }
    int forks() const { return static_cast<int>(branches.size()); }
};

using Tree = std::unique_ptr<TreeNode>;

// A deep copy.
Tree copyTree(const TreeNode& node);
// Number of nodes, tests and leaves.
int treeSize(const TreeNode& node);
// True if both trees have the same shape, tests and figures, bit for bit.
bool sameTree(const TreeNode& a, const TreeNode& b);

}  // namespace zemri::learner
