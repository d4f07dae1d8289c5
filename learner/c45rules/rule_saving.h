// The selected rule set in the form STEM.rules keeps (rule_file.h), for the
// rule interpreter consultr.
#pragma once

#include "c45rules/condition.h"
#include "c45rules/rule_selection.h"
#include "common/rule_file.h"

namespace zemri::learner::rules {

SavedRuleSet savedRuleSet(const RuleSet& set, const TestTable& tests);

}  // namespace zemri::learner::rules
