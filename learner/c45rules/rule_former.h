// Forms one rule from every leaf of a decision tree: the leaf's path of
// tests becomes the conditions, then conditions are dropped one at a time
// while the rule's pessimistic error rate does not rise (and, if asked,
// while a condition fails Fisher's exact test). A rule left with no
// condition is discarded, as is a rule that repeats an earlier one.
#pragma once

#include <vector>

#include "condition.h"
#include "error_estimate.h"
#include "rule.h"

namespace zemri::learner::rules {

struct DroppingOptions {
  float cf = 0.25f;             // certainty factor of the error estimate
  double significance = -1;     // Fisher test level (0.2 for -F 20); < 0: no test
};

class RuleFormer {
 public:
  RuleFormer(const DataSet& data, int classCount, TestTable& tests, const DroppingOptions& options);

  // Forms the rules of every leaf holding at least one case, in the order
  // the tree's branches lie, and appends the new ones to `rules`.
  void formRules(const TreeNode& tree, std::vector<Rule>& rules);

  // Drops conditions from `conditions` (a leaf's path) for a rule of class
  // `target`; returns the rule, or no conditions if none survive.
  Rule generalise(std::vector<Condition> conditions, ClassNo target);

 private:
  // The rule of one leaf, reached by `path`, unless it is dropped or repeats one.
  void leaf(const TreeNode& node, const std::vector<Condition>& path, std::vector<Rule>& rules);

  const DataSet& data_;
  TestTable& tests_;
  DroppingOptions options_;
  ErrorEstimate estimate_;
  std::vector<CaseSet> classCases_;
};

}  // namespace zemri::learner::rules
