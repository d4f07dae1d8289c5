// consult's decision: how answers share out over branches, and the
// decision printed from the leaves reached.
#include <gtest/gtest.h>

#include "common/names_reader.h"
#include "tests/dialogue/dialogue_fixture.h"

namespace zemri::learner::consult {
namespace {

TEST(TreeConsultant, ShareBelowAThreshold) {
    struct Case {
        float low, high, lower, cut, upper, share;
    };
    const Case cases[] = {
        // A hard threshold: values by the cut, ranges by their part below it.
        {4, 4, 5, 5, 5, 1},
        {5, 5, 5, 5, 5, 1},
        {6, 6, 5, 5, 5, 0},
        {4, 6, 5, 5, 5, 0.5f},
        {2, 6, 5, 5, 5, 0.75f},
        {5, 7, 5, 5, 5, 0},
        // Soft bounds 4 <= 5 <= 7: a value between them goes down both.
        {4, 4, 4, 5, 7, 1},
        {4.5f, 4.5f, 4, 5, 7, 1 - 0.5f * 0.5f / 1.001f},
        {5, 5, 4, 5, 7, 1 - 0.5f / 1.001f},
        {6, 6, 4, 5, 7, 0.5f - 0.5f / 2.001f},
        {7, 7, 4, 5, 7, 0},
        {8, 8, 4, 5, 7, 0},
        {1, 3, 4, 5, 7, 1},
        {7.5f, 9, 4, 5, 7, 0},
        // A range across the soft part: the mean of the share over it.
        {3, 5, 4, 5, 7, (1 + 0.5f + 0.25f * 1 / 1.001f) / 2},
        {5, 7, 4, 5, 7, 0.25f * 2 * 2 / 2.001f / 2},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(lowerBranchShare(c.low, c.high, c.lower, c.cut, c.upper), c.share, 1e-5)
            << c.low << " - " << c.high << " at " << c.lower << " " << c.cut << " " << c.upper;
    }
}

std::unique_ptr<TreeNode> leaf(ClassNo cls, std::vector<float> dist, float errors) {
    auto n = std::make_unique<TreeNode>();
    n->leafClass = cls;
    n->classDist = std::move(dist);
    for (float d : n->classDist) n->items += d;
    n->errors = errors;
    return n;
}

// colour = red: yes (6 of 6), green: no (3 no, 1 yes), blue: empty leaf yes.
Tree colourTree() {
    auto root = std::make_unique<TreeNode>();
    root->kind = NodeKind::Discrete;
    root->tested = 0;
    root->branches.push_back(leaf(0, {6, 0}, 0.6f));
    root->branches.push_back(leaf(1, {1, 3}, 2));
    root->branches.push_back(leaf(0, {0, 0}, 0));
    root->classDist = {7, 3};
    root->items = 10;
    return root;
}

TEST(TreeConsultant, Decisions) {
    const Names names = parseNames("yes, no.\ncolour: red, green, blue.\n", "t.names");
    const Tree tree = colourTree();
    struct Case {
        const char* answer;
        const char* decision;
    };
    const Case cases[] = {
        {"red", "\tyes  CF = 1.00  [ 0.90 - 1.00 ]\n"},
        {"green", "\tno  CF = 0.75  [ 0.50 - 1.00 ]\n"},
        {"blue", "\tyes  CF = 1.00  [ 0.00 - 1.00 ]\n"},  // an empty leaf: all uncertain
        // Unknown: the branches by their training cases.
        {"?", "\tyes  CF = 0.70  [ 0.54 - 0.80 ]\n"},
        {"red: 0.8, green: 0.2", "\tyes  CF = 0.85  [ 0.72 - 0.90 ]\n"},
    };
    for (const Case& c : cases) {
        const std::string out =
            dialogue::testing::consultTree(names, *tree, std::string(c.answer) + "\nq\n", false);
        EXPECT_EQ(out, std::string("\ncolour: \nDecision:\n") + c.decision +
                           "\nRetry, new case or quit [r,n,q]: ")
            << c.answer;
    }
}

TEST(TreeConsultant, ThreeClassesListTheRunnersUp) {
    const Names names = parseNames("a, b, c.\nx: continuous.\n", "t.names");
    auto root = std::make_unique<TreeNode>();
    root->kind = NodeKind::Threshold;
    root->tested = 0;
    root->cut = root->lower = root->upper = 10;
    root->branches.push_back(leaf(0, {8, 2, 0}, 3));
    root->branches.push_back(leaf(2, {0, 1, 9}, 2));
    root->items = 20;
    const std::string out = dialogue::testing::consultTree(names, *root, "5 - 20\nq\n", false);
    // 5..20 goes one third left: a 0.27, b 0.13, c 0.60, of which a 0.23 and
    // c 0.53 are certain.
    EXPECT_EQ(out,
              "\nx: \nDecision:\n"
              "\tc  CF = 0.60  [ 0.53 - 0.77 ]\n"
              "\ta  CF = 0.27  [ 0.23 - 0.47 ]\n"
              "\tb  CF = 0.13  [ 0.00 - 0.23 ]\n"
              "\nRetry, new case or quit [r,n,q]: ");
}

}  // namespace
}  // namespace zemri::learner::consult
