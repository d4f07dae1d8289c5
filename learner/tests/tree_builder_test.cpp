// Tree growing, pruning and classification on small fixtures, and on data
// shaped to be hard on a naive implementation (deep trees, sorted values).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "c45/classifier.h"
#include "c45/pruner.h"
#include "c45/tree_builder.h"
#include "c45/tree_printer.h"
#include "common/data_reader.h"
#include "common/names_reader.h"

namespace zemri::learner {
namespace {

struct Grown {
    Names names;
    DataSet data;
    Tree raw;
};

// The names are parsed first because reading the data needs them. The working set lives only until
// the tree is built, so a test that prunes makes a new one from g.data.
Grown grow(const std::string& namesText, const std::string& dataText,
           c45::BuildOptions options = {}) {
    Grown g;
    g.names = parseNames(namesText, "t.names");
    g.data = parseData(dataText, "t.data", g.names);
    c45::WorkingSet cases(g.data);
    g.raw = c45::TreeBuilder(g.names, cases, options).build();
    return g;
}

TEST(TreeBuilder, SplitsOnTheInformativeAttribute) {
    // Each value of noise has two cases of y and two of n, so only signal tells the classes apart.
    Grown g = grow("y, n.\nnoise: a, b.\nsignal: p, q.\n",
                   "a, p, y\nb, p, y\na, p, y\nb, p, y\na, q, n\nb, q, n\na, q, n\nb, q, n\n");
    EXPECT_EQ(c45::printTree(*g.raw, g.names),
              "Decision Tree:\n\nsignal = p: y (4.0)\nsignal = q: n (4.0)\n\n");
}

TEST(TreeBuilder, MinimumCasesPerBranchStopsSplitting) {
    const std::string names = "y, n.\nsignal: p, q.\n";
    const std::string data = "p, y\np, y\np, y\nq, n\nq, n\nq, n\n";
    c45::BuildOptions strict;
    // Each value of signal has three cases: too few at a minimum of 4, enough at the default.
    strict.minObjs = 4;
    EXPECT_TRUE(grow(names, data, strict).raw->isLeaf());
    EXPECT_FALSE(grow(names, data).raw->isLeaf());
}

TEST(TreeBuilder, UnknownValuesAreSharedAmongBranches) {
    Grown g = grow("y, n.\nsignal: p, q.\n", "p, y\np, y\np, y\nq, n\nq, n\nq, n\n?, y\n?, n\n");
    // A leaf has no branches to index, so the test must stop here if no split was made.
    ASSERT_EQ(g.raw->kind, NodeKind::Discrete);
    EXPECT_FLOAT_EQ(g.raw->branches[0]->items, 4.0f);  // 3 known + 2 halves
    // The unknown n case leaves half its weight in the branch for p, which then holds 3.5 of y
    // against 0.5 of n.
    EXPECT_FLOAT_EQ(g.raw->branches[0]->errors, 0.5f);
    c45::Classifier classifier(2);
    AttValue unknown{};
    unknown.discrete = kUnknownValue;
    // An unknown value goes down both branches; equal weight, first class wins.
    EXPECT_EQ(classifier.classify(&unknown, *g.raw), 0);
}

TEST(TreeBuilder, PruningCollapsesANoisySplit) {
    // The split saves no error: a has 3 y and 1 n, b has 2 and 2, three errors in all, as many as
    // a single leaf of y makes on 5 y and 3 n.
    Grown g = grow("y, n.\nnoise: a, b.\n", "a, y\na, y\na, y\na, n\nb, y\nb, y\nb, n\nb, n\n");
    c45::WorkingSet cases(g.data);
    Tree pruned = copyTree(*g.raw);
    c45::Pruner(g.names, cases, 0.25f, false).prune(*pruned);
    EXPECT_TRUE(pruned->isLeaf());
}

// Distinct sorted values with alternating classes: the deepest tree the
// data allows, and the worst case for a last-element-pivot quicksort.
TEST(TreeBuilder, CopesWithSortedValuesAndDeepTrees) {
    std::string data;
    // Classes come in runs of two: 0 and 1 are n, 2 and 3 are y, and so on.
    for (int i = 0; i < 20000; ++i)
        data += std::to_string(i) + ", " + ((i / 2) % 2 ? "y" : "n") + "\n";
    Grown g = grow("y, n.\nx: continuous.\n", data);
    c45::WorkingSet cases(g.data);
    Tree pruned = copyTree(*g.raw);
    c45::Pruner(g.names, cases, 0.25f, false).prune(*pruned);
    // A tree has at least one node, so the real test is that growing, copying and pruning get this
    // far without running out of stack.
    EXPECT_GE(treeSize(*pruned), 1);
}

TEST(TreeBuilder, ValueSubsetsGroupValuesOfOneClass) {
    Grown g = grow("y, n.\ncolour: red, green, blue, black.\n",
                   "red, y\nred, y\ngreen, n\ngreen, n\nblue, y\nblue, y\nblack, n\nblack, n\n",
                   {.gainRatio = true, .valueSubsets = true, .minObjs = 2});
    EXPECT_EQ(
        c45::printTree(*g.raw, g.names),
        "Decision Tree:\n\ncolour in {red,blue}: y (4.0)\ncolour in {green,black}: n (4.0)\n\n");
}

TEST(TreeBuilder, ValuesNoCaseTakesGetABranchOfTheirOwn) {
    Grown g = grow("y, n.\ncolour: red, green, white, blue, black.\n",
                   "red, y\nred, y\ngreen, n\ngreen, n\nblue, y\nblue, y\nblack, n\nblack, n\n",
                   {.gainRatio = true, .valueSubsets = true, .minObjs = 2});
    EXPECT_EQ(c45::printTree(*g.raw, g.names),
              "Decision Tree:\n\ncolour in {red,blue}: y (4.0)\ncolour in {green,black}: n (4.0)\n"
              "colour = white: y (0.0)\n\n");
    // The root and three branches, the empty one for white included.
    EXPECT_EQ(treeSize(*g.raw), 4);
}

TEST(TreeBuilder, ValueSubsetsKeepTheMinimumCasesPerBranch) {
    // {red} would hold one case: at two cases a branch, no split.
    Grown g = grow("y, n.\ncolour: red, green, blue.\n", "red, n\ngreen, y\ngreen, y\nblue, y\n",
                   {.gainRatio = true, .valueSubsets = true, .minObjs = 2});
    // One leaf of y holds the four cases and counts red as its single error.
    EXPECT_EQ(c45::printTree(*g.raw, g.names), "Decision Tree:\n y (4.0/1.0)\n\n");
}

}  // namespace
}  // namespace zemri::learner
