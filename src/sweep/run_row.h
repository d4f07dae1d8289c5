#pragma once
// The row of one run: the file, each setting, how the run ended, and the
// figures read back from its folder (the dump of zemri-batch for the counters
// and lists, its per-press figures for the rates).
#include <optional>
#include <string>
#include <vector>

#include "simulate/policy.h"
#include "sweep/child_process.h"
#include "sweep/csv.h"
#include "sweep/sweep_plan.h"

namespace zemri::sweep {

// The names of the files a run leaves in its folder.
inline constexpr const char* kDumpFolder = "dump";
inline constexpr const char* kMetricsFile = "metrics.csv";
inline constexpr const char* kTraceFile = "trace.log";
inline constexpr const char* kReportFile = "report.txt";
inline constexpr const char* kErrorsFile = "errors.txt";

// The hands-off share over the last 50 presses from which on a run counts as
// handed over to its rules.
inline constexpr double kHandsOffMark = 0.9;

// file, the setting letters, status ... seconds; recovery before seconds.
Record TableHeader(const std::vector<std::string>& letters, bool withRecovery);

// The number of columns before status: the file and the settings. Rows with
// the same leading fields are runs of the same file under the same settings.
size_t KeyColumns(const Record& header);

// The row of run, which ended as outcome in folder. timeoutSeconds names the
// limit in the message of a run that was stopped.
Record RunRow(const SweepRun& run, const ChildOutcome& outcome, const std::string& program,
              const std::string& folder, int timeoutSeconds, const simulate::Policy* policy);

// The press from which the last-50 hands-off share stays at or above the
// mark to the end, or "" when the last press is below it (or there is none).
std::string HandsOffFrom(const std::vector<std::pair<std::string, double>>& pressAndShare);

}  // namespace zemri::sweep
