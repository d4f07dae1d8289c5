#pragma once
// What the two rule lists of a TForm1 hold now, for a watcher that shows
// where each rule is: every line that reads as a rule, embryonic rules first.
#include "events/rule_lines.h"
#include "form/form1.h"

namespace zemri {

RuleLinesNow CurrentRuleLines(const TForm1& form);

}  // namespace zemri
