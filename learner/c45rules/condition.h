// A rule's condition: one outcome of one test of the decision tree, e.g.
// "Sensor_2 = B", "petalwidth <= 1.7" or "vacation in {below_average, average}".
// Tests are kept once in a TestTable, so two conditions are the same when
// they name the same test and the same outcome.
#pragma once

#include <string>
#include <vector>

#include "case_set.h"
#include "dataset.h"
#include "tree.h"

namespace zemri::learner::rules {

struct RuleTest {
  NodeKind kind = NodeKind::Discrete;  // Discrete, Threshold or Subset
  int attribute = -1;
  float cut = 0;                                // Threshold
  std::vector<std::vector<bool>> subsets;       // Subset: subsets[b][v]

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

  // Does case `i` of `data` satisfy `c`? A case whose value is unknown
  // satisfies no outcome.
  bool satisfies(const DataSet& data, std::size_t i, const Condition& c) const;
  // The training cases that satisfy `c`.
  const CaseSet& coverage(const Condition& c);

  // "\tpetalwidth <= 1.7" etc., as a rule prints it (no line end).
  std::string describe(const Condition& c) const;

 private:
  const Names& names_;
  const DataSet& data_;
  std::vector<RuleTest> tests_;
  std::vector<std::vector<CaseSet>> coverage_;  // [test][outcome], empty until asked
};

// "%g" formatting of a threshold, as the classic programs print it.
std::string formatCut(float cut);

}  // namespace zemri::learner::rules
