/*
 * Turns the arguments into plot options, a wish for help or a usage error. ReadCommandLine splits
 * the arguments and calls back for the options, whose values go straight into the defaults of
 * PlotOptions. Only when it ends with neither help nor a refusal are the two file names taken and
 * checked.
 */
#include "plot/plot_options.h"

#include "cli/command_line.h"
#include "cli/numbers.h"

namespace zemri::plot {

const char* const kUsage =
    "usage: zemri-plot [OPTIONS] METRICS.csv OUT.png|OUT.svg\n"
    "Draws the chart of a run from the per-press figures that zemri-batch --metrics\n"
    "wrote: the rule counts and the shares over the last 50 presses, with every\n"
    "learning run marked. No display is needed.\n"
    "\n"
    "  --title TEXT        a title above the chart\n"
    "  --size WxH          the picture's size in pixels (default 800x450)\n";

namespace {

// Leaves value as it was when the text is refused.
bool ParseSide(const std::string& text, int& value) {
    const auto side = cli::ParseInteger(text, 100, 8000);
    if (side) value = static_cast<int>(*side);
    return side.has_value();
}

// The strict comparison asks for something ahead of the suffix, so ".png" alone is refused, and it
// keeps the subtraction from wrapping below zero.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

ParseResult ParsePlotOptions(const std::vector<std::string>& args) {
    static const cli::OptionNames kNames = {{"--title", "--size"}, {}, {}};
    PlotOptions options;
    const cli::CommandLine line = cli::ReadCommandLine(
        args, kNames,
        [&](const std::string& arg, const std::string& value) -> std::optional<std::string> {
            // The callback returns nothing when it accepts a value, or else the text of the
            // complaint.
            if (arg == "--title") {
                options.title = value;
                return std::nullopt;
            }
            // Splits at the first "x": "800x450" gives "800" and "450".
            const size_t x = value.find('x');
            if (x == std::string::npos || !ParseSide(value.substr(0, x), options.width) ||
                !ParseSide(value.substr(x + 1), options.height))
                return "--size needs WxH, each from 100 to 8000: " + value;
            return std::nullopt;
        });
    // Decided before the operands are counted, so asking for help needs no file names.
    if (line.end == cli::CommandLine::End::HelpWanted) return HelpWanted{};
    if (line.end == cli::CommandLine::End::Refused) return UsageError{line.problem};
    const std::vector<std::string>& files = line.operands;
    if (files.size() != 2) return UsageError{"needs METRICS.csv and OUT.png or OUT.svg"};
    options.metricsFile = files[0];
    options.outFile = files[1];
    // The comparison is exact, so a name ending in ".PNG" is refused.
    if (!EndsWith(options.outFile, ".png") && !EndsWith(options.outFile, ".svg"))
        return UsageError{"the picture's name must end in .png or .svg: " + options.outFile};
    return options;
}

}  // namespace zemri::plot
