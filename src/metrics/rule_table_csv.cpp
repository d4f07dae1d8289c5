#include "metrics/rule_table_csv.h"

#include <fstream>

#include "text/cp1252.h"
#include "text/platform_error.h"

namespace zemri::metrics {

const char* const kRuleTableHeader =
    "rule,place,first_press,created,promoted,demoted,discarded,agreements,contradictions,"
    "ok,nok,ativ,exc";

namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : Cp1252ToUtf8(text)) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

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
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw PlatformError("Cannot create file " + path);
    WriteRuleTable(table, file);
    file.flush();
    if (!file) throw PlatformError("Cannot write file " + path);
}

}  // namespace zemri::metrics
