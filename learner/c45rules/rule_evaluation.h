// Classifies cases with an ordered rule set (the first rule that covers a
// case decides; no rule: the default class) and prints the evaluation
// table, with each rule's usage and advantage, and the confusion matrix.
// On the training cases, a rule that does more harm than good is dropped
// and the evaluation repeated, one rule at a time.
#pragma once

#include <string>

#include "c45rules/condition.h"
#include "c45rules/rule_selection.h"

namespace zemri::learner::rules {

// How an evaluation prints: a rule set chosen for use is marked "<<" and
// always shows its confusion matrix; one of several trial rule sets shows it
// only when a rule was dropped.
struct EvaluationLayout {
    bool dropRules = false;  // remove unhelpful rules from the set
    bool chosen = true;
};

// Appends the evaluation of `set` on `data` to `out`. With `dropRules`,
// removes unhelpful rules from `set`. Returns the number of errors.
long evaluateRuleSet(RuleSet& set, const DataSet& data, const Names& names, const TestTable& tests,
                     bool dropRules, std::string& out);
long evaluateRuleSet(RuleSet& set, const DataSet& data, const Names& names, const TestTable& tests,
                     const EvaluationLayout& layout, std::string& out);

// The confusion matrix, rows the true classes, columns the assigned ones.
std::string formatConfusionMatrix(const std::vector<long>& matrix, const Names& names);

}  // namespace zemri::learner::rules
