/*
 * Reads the command line into an Options value and formats the settings worth echoing. The
 * arguments are walked once, and an option's value may be attached to it or be the next argument.
 * Numeric values pass through one range check, and bad input is reported by throwing
 * std::invalid_argument with a message ready to print.
 */
#include "c45rules/options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace zemri::learner::rules {

namespace {

double number(const std::string& option, const std::string& text, double low, double high) {
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // look like a failure.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text must be consumed, so "25x" is refused. The finiteness check is needed for
    // "nan", which would pass both comparisons; the bounds themselves are allowed.
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(v) || v < low || v > high) {
        char range[96];
        std::snprintf(range, sizeof range, "%g and %g", low, high);
        throw std::invalid_argument("option " + option + " needs a number between " + range +
                                    ", not '" + text + "'");
    }
    return v;
}

}  // namespace

const char* const kUsageLine =
    "usage: c4.5rules [-f stem] [-u] [-a] [-c cf] [-F level] [-r redundancy] [-v level]\n";

const char* const kHelpText =
    "usage: c4.5rules [-f stem] [-u] [-a] [-c cf] [-F level] [-r redundancy] [-v level]\n"
    "Turns the unpruned trees that c4.5 saved in STEM.unpruned into a rule set,\n"
    "prints it with its evaluation and saves it as STEM.rules.\n"
    "  -f STEM       the file stem (default DF)\n"
    "  -u            also evaluate the rules on STEM.test\n"
    "  -a            choose a class's rules by simulated annealing\n"
    "  -c CF         certainty factor of a rule's error rate, in per cent (default 25)\n"
    "  -F LEVEL      also drop a condition that fails Fisher's exact test at LEVEL\n"
    "                per cent\n"
    "  -r R          the bits that name an attribute are divided by R (default 1)\n"
    "  -v LEVEL      accepted; prints nothing more\n"
    "  -h, --help    this text\n";

// A repeated option overwrites the earlier value.
Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        // Help ends parsing at once, so later arguments go unchecked, while an error before it
        // still throws.
        if (a == "-h" || a == "--help") {
            o.help = true;
            return o;
        }
        // Refuses plain words, the empty argument and a lone dash, so a[1] below exists.
        if (a.size() < 2 || a[0] != '-')
            throw std::invalid_argument("unexpected argument '" + a + "'");
        const char letter = a[1];
        const std::string option = a.substr(0, 2);
        // Accepts both "-c25" and "-c 25". In the second form it advances k so that the loop skips
        // the value, which means it may be called only once per option. The next argument is taken
        // even if it starts with a dash: "-f -u" sets the stem to "-u".
        auto value = [&]() -> std::string {
            if (a.size() > 2) return a.substr(2);
            if (k + 1 >= args.size())
                throw std::invalid_argument("option " + option + " needs a value");
            return args[++k];
        };
        switch (letter) {
            case 'f':
                o.stem = value();
                // Reached when the stem is passed as a separate, empty argument.
                if (o.stem.empty()) throw std::invalid_argument("option -f needs a file stem");
                break;
            case 'u':
                // Flags cannot be bundled: "-ua" is refused instead of being read as -u and -a.
                if (a.size() > 2) throw std::invalid_argument("unknown option '" + a + "'");
                o.testUnseen = true;
                break;
            case 'a':
                if (a.size() > 2) throw std::invalid_argument("unknown option '" + a + "'");
                o.annealing = true;
                break;
            case 'c':
                o.cf = static_cast<float>(number(option, value(), 1e-6, 100));
                break;
            case 'F':
                o.significance = number(option, value(), 0, 100);
                break;
            case 'r':
                // The lower bound keeps this above zero, since CodingCost divides by it.
                o.redundancy = number(option, value(), 1e-6, 1e6);
                break;
            case 'v':
                // The fraction is dropped, so 2.7 becomes 2.
                o.verbosity = static_cast<int>(number(option, value(), 0, 9));
                break;
            default:
                throw std::invalid_argument("unknown option '" + a + "'");
        }
    }
    return o;
}

std::string describeOptions(const Options& o) {
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "    Options:\n\tFile stem <%s>\n", o.stem.c_str());
    out += line;
    if (o.testUnseen) out += "\tAlso evaluated on unseen cases (" + o.stem + ".test)\n";
    if (o.annealing) out += "\tSimulated annealing for selecting rules\n";
    // 25 is exact in a float, so the comparison is reliable, and "-c 25" prints no line, just as
    // if it had not been given.
    if (o.cf != 25) {
        std::snprintf(line, sizeof line, "\tPruning confidence level %g%%\n",
                      static_cast<double>(o.cf));
        out += line;
    }
    // Zero is a level the user may ask for, so it is printed. Parsing stores only 0 to 100, so a
    // negative value means that -F was not given.
    if (o.significance >= 0) {
        std::snprintf(line, sizeof line, "\tSignificance test in rule pruning, threshold %g%%\n",
                      o.significance);
        out += line;
    }
    if (o.redundancy != 1.0) {
        std::snprintf(line, sizeof line, "\tRedundancy factor %g\n", o.redundancy);
        out += line;
    }
    return out;
}

}  // namespace zemri::learner::rules
