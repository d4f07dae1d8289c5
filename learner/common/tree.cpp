/*
 * Copies, counts and compares trees by plain recursion from a node down through its branches, so
 * stack use grows with the depth of the tree. The branch pointers are followed without a null
 * test, so a test node needs all its branches filled in before it is passed here.
 */
#include "common/tree.h"

#include <cstring>

namespace zemri::learner {

namespace {
// Equality by bit pattern differs from ==: 0.0 and -0.0 count as different, and a NaN equals
// another with the same bits.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

Tree copyTree(const TreeNode& node) {
    auto copy = std::make_unique<TreeNode>();
    copy->kind = node.kind;
    copy->leafClass = node.leafClass;
    copy->items = node.items;
    copy->errors = node.errors;
    copy->classDist = node.classDist;
    copy->tested = node.tested;
    copy->cut = node.cut;
    copy->lower = node.lower;
    copy->upper = node.upper;
    copy->subsets = node.subsets;
    copy->branches.reserve(node.branches.size());
    for (const Tree& b : node.branches) copy->branches.push_back(copyTree(*b));
    return copy;
}

int treeSize(const TreeNode& node) {
    int size = 1;
    if (!node.isLeaf()) {
        for (const Tree& b : node.branches) size += treeSize(*b);
    }
    return size;
}

bool sameTree(const TreeNode& a, const TreeNode& b) {
    if (a.kind != b.kind || a.leafClass != b.leafClass || !sameBits(a.items, b.items) ||
        !sameBits(a.errors, b.errors) || a.classDist.size() != b.classDist.size()) {
        return false;
    }
    for (std::size_t c = 0; c < a.classDist.size(); ++c) {
        if (!sameBits(a.classDist[c], b.classDist[c])) return false;
    }
    // Two leaves are settled here: the test fields that follow are not compared for them.
    if (a.isLeaf()) return true;
    if (a.tested != b.tested || !sameBits(a.cut, b.cut) || !sameBits(a.lower, b.lower) ||
        !sameBits(a.upper, b.upper) || a.subsets != b.subsets ||
        a.branches.size() != b.branches.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.branches.size(); ++i) {
        if (!sameTree(*a.branches[i], *b.branches[i])) return false;
    }
    return true;
}

}  // namespace zemri::learner
