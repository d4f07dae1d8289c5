#include "c45rules/options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace zemri::learner::rules {

namespace {

double number(const std::string& option, const std::string& text, double low, double high) {
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(v) || v < low || v > high) {
        char range[96];
        std::snprintf(range, sizeof range, "%g and %g", low, high);
        throw std::invalid_argument("option " + option + " needs a number between " + range +
                                    ", not '" + text + "'");
    }
    return v;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (a.size() < 2 || a[0] != '-')
            throw std::invalid_argument("unexpected argument '" + a + "'");
        const char letter = a[1];
        const std::string option = a.substr(0, 2);
        auto value = [&]() -> std::string {
            if (a.size() > 2) return a.substr(2);
            if (k + 1 >= args.size())
                throw std::invalid_argument("option " + option + " needs a value");
            return args[++k];
        };
        switch (letter) {
            case 'f':
                o.stem = value();
                if (o.stem.empty()) throw std::invalid_argument("option -f needs a file stem");
                break;
            case 'u':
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
                o.redundancy = number(option, value(), 1e-6, 1e6);
                break;
            case 'v':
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
    if (o.cf != 25) {
        std::snprintf(line, sizeof line, "\tPruning confidence level %g%%\n",
                      static_cast<double>(o.cf));
        out += line;
    }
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
