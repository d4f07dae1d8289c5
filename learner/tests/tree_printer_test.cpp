// The classic tree layout where the reference cases do not reach: subtrees
// too wide for the page are broken off as [Sn] and printed after the tree;
// long value subsets wrap.
#include <gtest/gtest.h>

#include <string>

#include "c45/tree_printer.h"

namespace zemri::learner {
namespace {

Tree leaf(ClassNo c, float items) {
    auto t = std::make_unique<TreeNode>();
    t->leafClass = c;
    t->items = items;
    t->classDist = {0, 0};
    return t;
}

// A test of `att` whose first branch is a leaf and second is `below`.
Tree test(int att, Tree below) {
    auto t = std::make_unique<TreeNode>();
    t->kind = NodeKind::Discrete;
    t->tested = att;
    t->items = 10;
    t->classDist = {5, 5};
    t->branches.push_back(leaf(0, 2));
    t->branches.push_back(below ? std::move(below) : leaf(1, 3));
    return t;
}

TEST(TreePrinter, BreaksOffSubtreesTooWideForThePage) {
    Names names;
    names.classes = {"yes", "no"};
    const std::string longName(50, 'w');  // 4 * level + 50 + 4 + 11 passes 80 at level 4
    for (int a = 0; a < 6; ++a) {
        names.attributes.push_back(
            {longName + char('0' + a), AttributeKind::Discrete, {"x", "y"}, 0});
    }
    Tree tree = test(0, test(1, test(2, test(3, test(4, test(5, nullptr))))));
    const std::string w = longName;
    EXPECT_EQ(c45::printTree(*tree, names),
              "Decision Tree:\n"
              "\n" +
                  w + "0 = x: yes (2.0)\n" + w + "0 = y:\n" + "|   " + w + "1 = x: yes (2.0)\n" +
                  "|   " + w + "1 = y:\n" + "|   |   " + w + "2 = x: yes (2.0)\n" + "|   |   " + w +
                  "2 = y:\n" + "|   |   |   " + w + "3 = x: yes (2.0)\n" + "|   |   |   " + w +
                  "3 = y:[S1]\n" +
                  "\n"
                  "\nSubtree [S1]\n"
                  "\n" +
                  w + "4 = x: yes (2.0)\n" + w + "4 = y:\n" + "|   " + w + "5 = x: yes (2.0)\n" +
                  "|   " + w + "5 = y: no (3.0)\n" + "\n");
}

TEST(TreePrinter, WrapsLongValueSubsets) {
    Names names;
    names.classes = {"yes", "no"};
    std::vector<std::string> values;
    for (int v = 0; v < 12; ++v) values.push_back("value_number_" + std::to_string(v));
    names.attributes.push_back({"colour", AttributeKind::Discrete, values, 0});
    auto t = std::make_unique<TreeNode>();
    t->kind = NodeKind::Subset;
    t->tested = 0;
    t->items = 10;
    t->classDist = {5, 5};
    std::vector<bool> most(13, true), one(13, false);
    most[0] = false;
    most[12] = false;
    one[12] = true;
    t->subsets = {most, one};
    t->branches.push_back(leaf(0, 7));
    t->branches.push_back(leaf(1, 3));
    EXPECT_EQ(c45::printTree(*t, names),
              "Decision Tree:\n"
              // A value goes on the next line when the line would pass 80
              // characters with 11 to spare.
              "\ncolour in {value_number_0,value_number_1,value_number_2,\n"
              "           value_number_3,value_number_4,value_number_5,\n"
              "           value_number_6,value_number_7,value_number_8,\n"
              "           value_number_9,value_number_10}: yes (7.0)\n"
              "colour = value_number_11: no (3.0)\n"
              "\n");
}

}  // namespace
}  // namespace zemri::learner
