#pragma once
// What the two rule lists of a TForm1 hold now, for a watcher that shows
// where each rule is: every line that reads as a rule, embryonic rules first.
#include <string_view>

#include "events/rule_lines.h"
#include "form/form1.h"

namespace zemri {

RuleLinesNow CurrentRuleLines(const TForm1& form);

// The position of the first line of list (read as kind) whose rule has this
// body, or -1.
int RuleLinePosition(const TextList& list, TForm1::RuleKind kind, std::string_view body);

}  // namespace zemri
