// Soft thresholds: the bounds around a cut from the errors of moving it.
#include "c45/soft_thresholds.h"

#include <gtest/gtest.h>

#include "common/data_reader.h"
#include "common/names_reader.h"

namespace zemri::learner::c45 {
namespace {

Tree leaf(ClassNo cls) {
    auto node = std::make_unique<TreeNode>();
    node->leafClass = cls;
    node->classDist = {0, 0};
    return node;
}

Tree threshold(float cut, Tree left, Tree right) {
    auto node = std::make_unique<TreeNode>();
    node->kind = NodeKind::Threshold;
    node->tested = 0;
    node->cut = node->lower = node->upper = cut;
    node->classDist = {0, 0};
    node->branches.push_back(std::move(left));
    node->branches.push_back(std::move(right));
    return node;
}

TEST(SoftThresholds, BoundsWhereTheErrorsReachOneStandardErrorMore) {
    Names names = parseNames("a, b.\nx: continuous.\n", "t.names");
    // The case with an unknown x counts nowhere.
    DataSet data = parseData("1,a\n2,a\n3,a\n4,b\n5,b\n6,b\n?,a\n", "t.data", names);
    Tree tree = threshold(3, leaf(0), leaf(1));
    // No error at the cut; M = sqrt(0.5 * 6.5 / 7) = 0.681385. Errors with
    // the cut at 2 or 4 are 1: the bounds are 3 -+ 0.681385.
    EXPECT_EQ(softenThresholds(*tree, names, data),
              "\nTest x <> 3\n\tLower = 2.31861, Upper = 3.68139\n");
    EXPECT_FLOAT_EQ(tree->lower, 2.3186148f);
    EXPECT_FLOAT_EQ(tree->upper, 3.6813852f);
    EXPECT_EQ(tree->cut, 3.0f);
}

TEST(SoftThresholds, SubtestsSeeOnlyTheCasesThatReachThem) {
    Names names = parseNames("a, b.\nx: continuous.\n", "t.names");
    DataSet data = parseData("1,a\n2,b\n3,b\n7,a\n8,a\n9,b\n", "t.data", names);
    // x <= 5: (x <= 1: a, else b); x > 5: (x <= 8: a, else b).
    Tree tree = threshold(5, threshold(1, leaf(0), leaf(1)), threshold(8, leaf(0), leaf(1)));
    const std::string report = softenThresholds(*tree, names, data);
    // Depth first, left branch first; the inner tests see three cases each,
    // so their bounds stay within the values they see.
    EXPECT_EQ(report.find("\nTest x <> 5\n"), 0u);
    const std::size_t inner1 = report.find("\nTest x <> 1\n\tLower = 1, Upper = ");
    const std::size_t inner8 = report.find("\nTest x <> 8\n\tLower = ");
    ASSERT_NE(inner1, std::string::npos) << report;
    ASSERT_NE(inner8, std::string::npos) << report;
    EXPECT_LT(inner1, inner8);
    const TreeNode& right = *tree->branches[1];
    EXPECT_GE(right.lower, 7.0f);
    EXPECT_LE(right.upper, 9.0f);
    EXPECT_LE(right.lower, right.cut);
    EXPECT_GE(right.upper, right.cut);
}

}  // namespace
}  // namespace zemri::learner::c45
