// Classifying cases the tree has no branch for: unknown values, values the
// training data never showed, values in no subset, empty leaves.
#include <gtest/gtest.h>

#include "c45/classifier.h"

namespace zemri::learner {
namespace {

Tree leaf(ClassNo c, float items, std::vector<ItemCount> dist) {
    auto t = std::make_unique<TreeNode>();
    t->leafClass = c;
    t->items = items;
    t->classDist = std::move(dist);
    return t;
}

AttValue discrete(ValueNo v) {
    AttValue a;
    a.discrete = v;
    return a;
}

AttValue continuous(float f) {
    AttValue a;
    a.continuous = f;
    return a;
}

TEST(Classifier, SpreadsCasesWithoutABranchOverAllBranches) {
    // Root: threshold on attribute 0 (cut 5); "<=" branch: 3 cases of class
    // 0; ">" branch: a subset test on attribute 1 with {1} -> 4 cases of
    // class 1 and {2} -> an empty leaf of class 2.
    auto subset = std::make_unique<TreeNode>();
    subset->kind = NodeKind::Subset;
    subset->tested = 1;
    subset->items = 4;
    subset->classDist = {0, 4, 0};
    subset->subsets = {{false, true, false, false}, {false, false, true, false}};
    subset->branches.push_back(leaf(1, 4, {0, 4, 0}));
    subset->branches.push_back(leaf(2, 0, {0, 0, 0}));
    auto root = std::make_unique<TreeNode>();
    root->kind = NodeKind::Threshold;
    root->tested = 0;
    root->cut = root->lower = root->upper = 5;
    root->items = 7;
    root->classDist = {3, 4, 0};
    root->branches.push_back(leaf(0, 3, {3, 0, 0}));
    root->branches.push_back(std::move(subset));

    struct Row {
        const char* label;
        AttValue x, y;
        ClassNo expected;
    };
    const Row rows[] = {
        {"low value", continuous(5), discrete(1), 0},
        {"high value, first subset", continuous(6), discrete(1), 1},
        {"high value, empty leaf", continuous(6), discrete(2), 2},
        {"unknown threshold value: 3 against 4 cases", continuous(kUnknownContinuous), discrete(1),
         1},
        {"value in no subset: spread by items, the empty leaf gets nothing", continuous(6),
         discrete(3), 1},
        {"unknown subset value", continuous(6), discrete(kUnknownValue), 1},
    };
    c45::Classifier classifier(3);
    for (const Row& r : rows) {
        AttValue values[2] = {r.x, r.y};
        EXPECT_EQ(classifier.classify(values, *root), r.expected) << r.label;
    }
}

TEST(Classifier, ValueCodesBeyondTheBranchesAreSpread) {
    auto root = std::make_unique<TreeNode>();
    root->kind = NodeKind::Discrete;
    root->tested = 0;
    root->items = 10;
    root->classDist = {4, 6};
    root->branches.push_back(leaf(0, 4, {4, 0}));
    root->branches.push_back(leaf(1, 6, {0, 6}));
    c45::Classifier classifier(2);
    AttValue known = discrete(1), unseen = discrete(3);  // a value first seen in the test data
    EXPECT_EQ(classifier.classify(&known, *root), 0);
    EXPECT_EQ(classifier.classify(&unseen, *root), 1);
}

}  // namespace
}  // namespace zemri::learner
