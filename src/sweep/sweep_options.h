#pragma once
// The command line of zemri-sweep: a local sweep into a table, the command
// lines of a distributed one, one run of it, or the merge of its rows.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/parse_result.h"
#include "sweep/sweep_plan.h"

namespace zemri::sweep {

enum class SweepMode {
    Local,          // --out TABLE: every run not yet in the table
    PrintCommands,  // --print-commands --results DIR: one command line per run
    Results,        // --results DIR: each run writes its row into DIR
    Merge,          // --merge DIR --out TABLE: the rows of DIR as one table
};

struct SweepOptions {
    SweepMode mode = SweepMode::Local;
    std::vector<std::string> files;
    std::vector<SettingAxis> axes;  // --grid and --set, in the order given
    bool trace = false;
    std::optional<std::string> policyFile;
    int jobs = 0;  // 0: one per core
    std::optional<std::string> out, keep, batch, results, merge;
    std::optional<int> rowNumber;  // the row's place, for one run of a distributed sweep
    int timeout = 3600;            // seconds a run may take; 0: no limit
};

using cli::HelpWanted;
using cli::UsageError;
using ParseResult = cli::ParseResult<SweepOptions>;

ParseResult ParseSweepOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace zemri::sweep
