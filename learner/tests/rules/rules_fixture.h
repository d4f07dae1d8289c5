// Small data sets and trees for the rule program's unit tests.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/data_reader.h"
#include "common/names_reader.h"
#include "common/tree.h"

namespace zemri::learner::rules::testing {

struct Fixture {
    Names names;
    DataSet data;
};

// The names must be parsed first, since the data rows are read against them. In the names text the
// classes come first and then the attributes; in a data row the class comes last.
inline Fixture makeFixture(const std::string& namesText, const std::string& dataText) {
    Fixture f;
    f.names = parseNames(namesText, "t.names");
    f.data = parseData(dataText, "t.data", f.names);
    return f;
}

// The classic 14-case weather data set, all attributes discrete.
inline Fixture weather() {
    // Nine cases are yes and five are no. The order of classes, attributes and values here fixes
    // the numbers that trees and conditions use, so reordering a line changes what the tests mean.
    return makeFixture(
        "yes, no.\n"
        "outlook: sunny, overcast, rainy.\n"
        "temperature: hot, mild, cool.\n"
        "humidity: high, normal.\n"
        "windy: TRUE, FALSE.\n",
        "sunny, hot, high, FALSE, no\n"
        "sunny, hot, high, TRUE, no\n"
        "overcast, hot, high, FALSE, yes\n"
        "rainy, mild, high, FALSE, yes\n"
        "rainy, cool, normal, FALSE, yes\n"
        "rainy, cool, normal, TRUE, no\n"
        "overcast, cool, normal, TRUE, yes\n"
        "sunny, mild, high, FALSE, no\n"
        "sunny, cool, normal, FALSE, yes\n"
        "rainy, mild, normal, FALSE, yes\n"
        "sunny, mild, normal, TRUE, yes\n"
        "overcast, mild, high, TRUE, yes\n"
        "overcast, hot, normal, FALSE, yes\n"
        "rainy, mild, high, TRUE, no\n");
}

inline Tree leaf(ClassNo cls, ItemCount items) {
    auto n = std::make_unique<TreeNode>();
    n->kind = NodeKind::Leaf;
    n->leafClass = cls;
    n->items = items;
    return n;
}

// The branches stand in the order of the attribute's values, so a condition's outcome is the index
// of its branch. An empty list is accepted when only the test matters.
inline Tree discrete(int att, std::vector<Tree> branches) {
    auto n = std::make_unique<TreeNode>();
    n->kind = NodeKind::Discrete;
    n->tested = att;
    // The counts are summed before the move below, which would leave nothing to loop over.
    for (Tree& b : branches) n->items += b->items;
    n->branches = std::move(branches);
    return n;
}

inline Tree threshold(int att, float cut, Tree low, Tree high) {
    auto n = std::make_unique<TreeNode>();
    n->kind = NodeKind::Threshold;
    n->tested = att;
    // All three bounds are equal, so there is no soft zone around the cut.
    n->cut = n->lower = n->upper = cut;
    // This has to come before the branches are moved, as low and high are null afterwards.
    n->items = low->items + high->items;
    n->branches.push_back(std::move(low));
    n->branches.push_back(std::move(high));
    return n;
}

template <typename... T>
std::vector<Tree> branches(T... t) {
    // A braced list would copy its elements, and a Tree can only be moved. The fold pushes from
    // left to right, so the first argument becomes branch 0.
    std::vector<Tree> v;
    (v.push_back(std::move(t)), ...);
    return v;
}

// The weather tree that c4.5 grows: outlook, then humidity or windy.
inline Tree weatherTree() {
    // Classes: 0 yes, 1 no. Attributes: 0 outlook, 2 humidity, 3 windy.
    return discrete(0, branches(discrete(2, branches(leaf(1, 3), leaf(0, 2))), leaf(0, 4),
                                discrete(3, branches(leaf(1, 2), leaf(0, 3)))));
}

}  // namespace zemri::learner::rules::testing
