// The "Final rules" listing: each rule with its conditions and confidence,
// then the default class.
#pragma once

#include <string>

#include "c45rules/condition.h"
#include "c45rules/rule_selection.h"

namespace zemri::learner::rules {

// "\nRule 7:\n    \tSensor_2 = C\n\t->  class B_  [99.2%]\n"
std::string formatRule(const Rule& rule, const TestTable& tests, const Names& names);
std::string formatRuleSet(const RuleSet& set, const TestTable& tests, const Names& names);

}  // namespace zemri::learner::rules
