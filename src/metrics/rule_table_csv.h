#pragma once
// The rule table as a file: UTF-8, a header line, one rule a line, LF. The
// rule's body holds commas and is quoted; the counters of a list the rule is
// not in are empty.
#include <ostream>
#include <string>

#include "metrics/rule_table.h"

namespace zemri::metrics {

extern const char* const kRuleTableHeader;

// Bodies are Windows-1252 text, written in UTF-8.
void WriteRuleTable(const RuleTable& table, std::ostream& out);
// Throws PlatformError when the file cannot be created or written.
void SaveRuleTable(const RuleTable& table, const std::string& path);

}  // namespace zemri::metrics
