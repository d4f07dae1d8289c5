#pragma once
// The command line of zemri-batch: [OPTIONS] EVENTFILE.
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cli/parse_result.h"
#include "text/text.h"

namespace zemri::batch {

struct BatchOptions {
    std::string eventFile;
    // Setting letter ("Y", "R.1", ...) and the text its field holds, as typed.
    std::vector<std::pair<std::string, Text>> settings;
    bool trace = false;
    std::optional<std::string> traceLog;
    bool embryonic = false, active = false, events = false, store = false;
    std::optional<std::string> reportFile;
    bool noReport = false;
    std::optional<std::string> dumpDir;
    // Seconds an outside program may run; the window's default otherwise.
    std::optional<double> programTimeout;
    std::optional<std::string> metricsFile;  // the per-press figures
    std::optional<std::string> rulesFile;    // the rule table
};

using cli::HelpWanted;
using cli::UsageError;
using ParseResult = cli::ParseResult<BatchOptions>;

// Each option may be given once; --set may repeat with different letters. The
// text of --set arrives in UTF-8 and is held as the field would hold it typed
// (Windows-1252).
ParseResult ParseBatchOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace zemri::batch
