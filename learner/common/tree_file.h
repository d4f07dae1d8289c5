// Text file format for saved trees (STEM.tree, STEM.unpruned). See README.md.
// Figures are written as hexadecimal floats, so a tree reads back bit for bit.
// A file holds one tree record or several, one after another (c4.5 saves
// one unpruned tree per windowing trial).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/dataset.h"
#include "common/tree.h"

namespace zemri::learner {

std::string formatTree(const TreeNode& tree, const Names& names);
// Throws InputError("cannot write file <path>") on failure.
void saveTree(const std::string& path, const TreeNode& tree, const Names& names);
// Adds a tree record at the end of the file (creating it if missing).
void appendTree(const std::string& path, const TreeNode& tree, const Names& names);

// Reads every tree of a file (at least one) and checks each against `names`
// (class and attribute counts, attribute kinds, value codes). Throws
// InputError naming file and line.
std::vector<Tree> parseTrees(std::string_view text, const std::string& file, const Names& names);
// The file's first tree; the others are checked too.
Tree parseTree(std::string_view text, const std::string& file, const Names& names);
// Throw InputError("cannot open file <path>") if the file is missing.
std::vector<Tree> loadTrees(const std::string& path, const Names& names);
Tree loadTree(const std::string& path, const Names& names);

}  // namespace zemri::learner
