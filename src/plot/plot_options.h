#pragma once
// The command line of zemri-plot: METRICS.csv OUT.png|OUT.svg [OPTIONS].
#include <string>
#include <variant>
#include <vector>

namespace zemri::plot {

struct PlotOptions {
    std::string metricsFile;
    std::string outFile;
    std::string title;  // UTF-8
    int width = 800;
    int height = 450;
};

struct UsageError {
    std::string message;
};
struct HelpWanted {};

using ParseResult = std::variant<PlotOptions, UsageError, HelpWanted>;

ParseResult ParsePlotOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace zemri::plot
