// Prints a tree in the classic layout: one line per branch, "|   " per
// level, leaves before subtrees at each test, "(items/errors)" after each
// leaf's class, and subtrees too wide for the page broken off as [Sn].
#pragma once

#include <string>

#include "common/dataset.h"
#include "common/tree.h"

namespace zemri::learner::c45 {

// The text from "Decision Tree:" to the blank line after the tree.
std::string printTree(const TreeNode& tree, const Names& names);

}  // namespace zemri::learner::c45
