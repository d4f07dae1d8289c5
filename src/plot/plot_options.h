#pragma once
// The command line of zemri-plot: METRICS.csv OUT.png|OUT.svg [OPTIONS].
#include <string>
#include <variant>
#include <vector>

#include "cli/parse_result.h"

namespace zemri::plot {

struct PlotOptions {
    std::string metricsFile;
    std::string outFile;
    std::string title;  // UTF-8
    int width = 800;
    int height = 450;
};

using cli::HelpWanted;
using cli::UsageError;
using ParseResult = cli::ParseResult<PlotOptions>;

ParseResult ParsePlotOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace zemri::plot
