// A rule's condition: one outcome of one test of the decision tree, e.g.
// "Sensor_2 = B", "petalwidth <= 1.7" or "vacation in {below_average, average}".
// Tests are kept once in a TestTable, so two conditions are the same when
// they name the same test and the same outcome: a discrete attribute, one
// attribute and cut, or one value-subset node of the tree.
#pragma once

#include <string>
#include <vector>

#include "c45rules/case_set.h"
#include "common/dataset.h"
#include "common/tree.h"

namespace zemri::learner::rules {

struct RuleTest {
    NodeKind kind = NodeKind::Discrete;  // Discrete, Threshold or Subset
    int attribute = -1;
    float cut = 0;                           // Threshold
    std::vector<std::vector<bool>> subsets;  // Subset: subsets[b][v]
    const TreeNode* node = nullptr;          // Subset: each node's test is a test of its own

    bool operator==(const RuleTest& other) const = default;
};

struct Condition {
    int test = -1;    // index into the TestTable
    int outcome = 0;  // 0-based branch of the test

    bool operator==(const Condition& other) const = default;
};

// The distinct tests of a tree and, for every condition met so far, the set
// of training cases that satisfy it.
class TestTable {
public:
    TestTable(const Names& names, const DataSet& data) : names_(names), data_(data) {}

    // Index of the test that node `node` makes (added if new).
    int find(const TreeNode& node);
    const RuleTest& test(int index) const { return tests_[static_cast<std::size_t>(index)]; }
    int attributeOf(const Condition& c) const { return test(c.test).attribute; }

    // The training cases that satisfy `c` (worked out once per test). A case
    // whose value is unknown satisfies no outcome; a subset test's outcome is
    // the last subset holding the value.
    const CaseSet& coverage(const Condition& c) const;
    // The cases of `data` that satisfy each outcome of test `test`.
    std::vector<CaseSet> outcomeSets(int test, const DataSet& data) const;
    const DataSet& trainingData() const { return data_; }

    // "\tpetalwidth <= 1.7" etc., as a rule prints it (no line end).
    std::string describe(const Condition& c) const;

private:
    const Names& names_;
    const DataSet& data_;
    std::vector<RuleTest> tests_;
    static std::vector<float> columnOf(const DataSet& data, int attribute);
    static CaseSet knownSet(const std::vector<float>& column);
    const std::vector<float>& trainingColumn(int attribute) const;

    mutable std::vector<std::vector<float>> columns_;  // continuous values by attribute, as needed
    mutable std::vector<CaseSet> knownTraining_;       // cases whose value is known, likewise
    mutable std::vector<std::vector<CaseSet>> coverage_;  // [test][outcome], empty until asked
};

// "%g" formatting of a threshold, as the classic programs print it.
std::string formatCut(float cut);

}  // namespace zemri::learner::rules
