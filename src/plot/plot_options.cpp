#include "plot/plot_options.h"

#include <charconv>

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

bool ParseSide(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 100 &&
           value <= 8000;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

ParseResult ParsePlotOptions(const std::vector<std::string>& args) {
    PlotOptions options;
    std::vector<std::string> files;
    bool titled = false, sized = false, optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") return HelpWanted{};
        if (arg != "--title" && arg != "--size") return UsageError{"unknown option " + arg};
        if (i + 1 == args.size()) return UsageError{arg + " needs a value"};
        const std::string& value = args[++i];
        if (arg == "--title") {
            if (titled) return UsageError{"--title given twice"};
            titled = true;
            options.title = value;
            continue;
        }
        if (sized) return UsageError{"--size given twice"};
        sized = true;
        const size_t x = value.find('x');
        if (x == std::string::npos || !ParseSide(value.substr(0, x), options.width) ||
            !ParseSide(value.substr(x + 1), options.height))
            return UsageError{"--size needs WxH, each from 100 to 8000: " + value};
    }
    if (files.size() != 2) return UsageError{"needs METRICS.csv and OUT.png or OUT.svg"};
    options.metricsFile = files[0];
    options.outFile = files[1];
    if (!EndsWith(options.outFile, ".png") && !EndsWith(options.outFile, ".svg"))
        return UsageError{"the picture's name must end in .png or .svg: " + options.outFile};
    return options;
}

}  // namespace zemri::plot
