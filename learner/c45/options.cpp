/*
 * Reads the command line once, from left to right, into an Options record and builds in the same
 * pass the lines that the header shows. Plain errors throw InputError with the usage text; a bad
 * windowing value throws IllegalOptionValue with the lines gathered so far, so the echo has to be
 * up to date whenever an option fails. describeOptions then puts the file stem in front of that
 * echo. Since an option acts as soon as it is met, a later one overrides an earlier one, though
 * lines already echoed stay.
 */
#include "c45/options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/input_error.h"

namespace zemri::learner::c45 {

namespace {

// The same two lines open kHelpText, so a new option has to be added in both places.
constexpr const char* kUsage =
    "usage: c4.5 [-f stem] [-u] [-g] [-s] [-m cases] [-c cf] [-v level] [-p] "
    "[-t trials] [-w window] [-i increment] [-b]";

[[noreturn]] void bad(const std::string& what) { throw InputError(what + "\n" + kUsage); }

// Leading blanks and a sign pass, as strtol takes them, but the number must run to the end of the
// text: "5x" fails. The bounds given by the callers fit an int, which is why they can cast the
// result without loss.
long wholeNumber(const std::string& option, const char* text, long low, long high) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good number fail.
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // Empty text needs its own check: strtol returns 0 and leaves end on the terminator, so -v,
    // whose range starts at 0, would accept it.
    if (*text == '\0' || *end != '\0' || errno != 0 || v < low || v > high) {
        bad("option " + option + " needs a whole number from " + std::to_string(low) + " to " +
            std::to_string(high) + ", not '" + text + "'");
    }
    return v;
}

// -t, -w and -i: the option's line goes to the header; a value that is not
// a whole number in low..high prints the line and "** illegal value **".
int windowingValue(Options& options, const char* text, long low, long high, const char* before,
                   const char* after) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    const bool legal = *text != '\0' && *end == '\0' && errno == 0 && v >= low && v <= high;
    // A legal value is shown as parsed and an illegal one as typed: "007" becomes 7, while "7x"
    // stays "7x".
    const std::string line =
        std::string("\t") + before + (legal ? std::to_string(v) : std::string(text)) + after + "\n";
    // The text has to travel in the exception, because the caller's Options is lost when the throw
    // leaves parseOptions.
    if (!legal) throw IllegalOptionValue(options.echo + line + "\t** illegal value **");
    options.echo += line;
    return static_cast<int>(v);
}

}  // namespace

const char* const kHelpText =
    "usage: c4.5 [-f stem] [-u] [-g] [-s] [-m cases] [-c cf] [-v level] [-p] "
    "[-t trials] [-w window] [-i increment] [-b]\n"
    "Grows and prunes a decision tree from STEM.names and STEM.data, prints it with\n"
    "its evaluation and saves it as STEM.tree and STEM.unpruned.\n"
    "  -f STEM       the file stem (default DF)\n"
    "  -u            also evaluate the tree on STEM.test\n"
    "  -g            gain criterion instead of the gain ratio\n"
    "  -s            tests on groups of discrete values\n"
    "  -m CASES      at least CASES cases in two branches of a test (default 2)\n"
    "  -c CF         certainty factor for pruning, in per cent (default 25)\n"
    "  -v LEVEL      accepted; prints nothing more\n"
    "  -p            soft thresholds in STEM.tree\n"
    "  -t TRIALS     windowing with TRIALS trials (1 to 10000)\n"
    "  -w WINDOW     windowing from a window of WINDOW cases\n"
    "  -i INCREMENT  windowing, adding at most INCREMENT cases a cycle\n"
    "  -b            no windowing (the default)\n"
    "  -h, --help    this text\n";

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Help ends the parsing at once: a bad argument after it goes unnoticed, one before it has
        // already thrown.
        if (arg == "-h" || arg == "--help") {
            options.help = true;
            return options;
        }
        if (arg.size() < 2 || arg[0] != '-') bad("unexpected argument '" + arg + "'");
        const char letter = arg[1];
        // Takes the rest of the argument (-m5) or else the next argument (-m 5), and then advances
        // i so that the loop does not read the value as an option. A following dash is no
        // obstacle: -t -b tries "-b" as the number of trials and fails. The pointer leads into
        // argv, not into arg.
        auto value = [&]() -> const char* {
            if (arg.size() > 2) return argv[i] + 2;
            if (i + 1 >= argc) bad(std::string("option -") + letter + " needs a value");
            return argv[++i];
        };
        switch (letter) {
            case 'f': {
                const char* stem = value();
                if (*stem == '\0') bad("option -f needs a file stem");
                options.stem = stem;
                break;
            }
            case 'u':
                options.evaluateTest = true;
                options.echo += "\tTrees evaluated on unseen cases\n";
                break;
            case 'g':
                options.gainRatio = false;
                options.echo += "\tGain criterion used\n";
                break;
            case 's':
                options.valueSubsets = true;
                options.echo += "\tTests on discrete attribute groups\n";
                break;
            case 'p':
                options.probThresholds = true;
                options.echo += "\tProbability thresholds used\n";
                break;
            case 'b':
                // The sizes and trials given before stay set, only the switch goes off: -t 5 -b
                // ends without windowing, -b -t 5 with it.
                options.windowing = false;
                options.echo += "\tWindowing disabled (now the default)\n";
                break;
            case 't':
                options.trials = windowingValue(options, value(), 1, 10000,
                                                "Windowing enabled with ", " trials");
                options.windowing = true;
                break;
            case 'w':
                options.window = windowingValue(options, value(), 1, 1000000,
                                                "Initial window size of ", " items");
                options.windowing = true;
                break;
            case 'i':
                options.increment = windowingValue(options, value(), 1, 1000000,
                                                   "Maximum window increment of ", " items");
                options.windowing = true;
                break;
            case 'm':
                options.minObjs = static_cast<int>(wholeNumber("-m", value(), 1, 1000000));
                options.echo += "\tSensible test requires 2 branches with >=" +
                                std::to_string(options.minObjs) + " cases\n";
                break;
            case 'v':
                options.verbosity = static_cast<int>(wholeNumber("-v", value(), 0, 5));
                break;
            case 'c': {
                const char* text = value();
                char* end = nullptr;
                double cf = std::strtod(text, &end);
                // The range is tested in negated form so that "nan", which strtod accepts, is
                // refused too: comparisons with it are false. An overflow gives infinity and fails
                // the upper limit.
                if (*text == '\0' || *end != '\0' || !(cf >= 1E-3 && cf <= 100)) {
                    bad(std::string("option -c needs a certainty factor from 0.001 to 100 (per "
                                    "cent), not '") +
                        text + "'");
                }
                options.cf = static_cast<float>(cf);
                char buffer[64];
                std::snprintf(buffer, sizeof buffer, "\tPruning confidence level %g%%\n",
                              static_cast<double>(options.cf));
                options.echo += buffer;
                break;
            }
            default:
                bad("unknown option '" + arg + "'");
        }
        // Options without a value cannot be joined, so -ug is an error and not -u -g. The switch
        // has set the field by now, but the throw discards the whole record.
        if ((letter == 'u' || letter == 'g' || letter == 's' || letter == 'b' || letter == 'p') &&
            arg.size() > 2) {
            bad("unknown option '" + arg + "'");
        }
    }
    return options;
}

std::string describeOptions(const Options& options) {
    return "    Options:\n\tFile stem <" + options.stem + ">\n" + options.echo;
}

}  // namespace zemri::learner::c45
