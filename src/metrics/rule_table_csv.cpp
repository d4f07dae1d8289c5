/*
 * Writes the rule table as comma-separated text. WriteRuleTable works on any stream, and
 * SaveRuleTable uses it to build the whole text in memory before a file is involved.
 */
#include "metrics/rule_table_csv.h"

#include <fstream>
#include <sstream>

#include "text/cp1252.h"
#include "text/file_saving.h"
#include "text/platform_error.h"

namespace zemri::metrics {

// The order of names must match the order in which WriteRuleTable writes the fields.
const char* const kRuleTableHeader =
    "rule,place,first_press,created,promoted,demoted,discarded,agreements,contradictions,"
    "ok,nok,ativ,exc";

namespace {

// A quote inside the text is doubled, so a"b becomes "a""b". Looking for it byte by byte after the
// conversion works because no multi-byte UTF-8 character contains that byte.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : Cp1252ToUtf8(text)) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Both commas are written even without counters, which keeps every line at thirteen columns.
void WriteCounters(std::ostream& out, const std::optional<Counters>& counters) {
    out << ',';
    if (counters) out << counters->first;
    out << ',';
    if (counters) out << counters->second;
}

}  // namespace

void WriteRuleTable(const RuleTable& table, std::ostream& out) {
    out << kRuleTableHeader << '\n';
    for (const RuleRow& row : table.Rows()) {
        out << Quoted(row.body) << ',' << PlaceName(row.Place()) << ',' << row.firstPress << ','
            << row.created << ',' << row.promoted << ',' << row.demoted << ',' << row.discarded
            << ',' << row.agreements << ',' << row.contradictions;
        WriteCounters(out, row.embryonicCounters);
        WriteCounters(out, row.activeCounters);
        out << '\n';
    }
}

void SaveRuleTable(const RuleTable& table, const std::string& path) {
    // Written whole into a temporary file and renamed into place, so a failure
    // leaves the earlier file of that name as it was.
    std::ostringstream text;
    WriteRuleTable(table, text);
    const std::string bytes = text.str();
    SaveFileReplacing(path, [&](ByteOutput& out) { return out.Write(bytes.data(), bytes.size()); });
}

}  // namespace zemri::metrics
