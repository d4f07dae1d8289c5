// Text file format for saved trees (STEM.tree, STEM.unpruned). See README.md.
// Figures are written as hexadecimal floats, so a tree reads back bit for bit.
#pragma once

#include <string>
#include <string_view>

#include "dataset.h"
#include "tree.h"

namespace zemri::learner {

std::string formatTree(const TreeNode& tree, const Names& names);
// Throws InputError("cannot write file <path>") on failure.
void saveTree(const std::string& path, const TreeNode& tree, const Names& names);

// Reads a tree and checks it against `names` (class and attribute counts,
// attribute kinds, value codes). Throws InputError naming file and line.
Tree parseTree(std::string_view text, const std::string& file, const Names& names);
// Throws InputError("cannot open file <path>") if the file is missing.
Tree loadTree(const std::string& path, const Names& names);

}  // namespace zemri::learner
