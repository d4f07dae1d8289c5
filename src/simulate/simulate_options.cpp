#include "simulate/simulate_options.h"

#include <set>

#include "cli/numbers.h"

namespace zemri::simulate {

const char* const kUsage =
    "usage: zemri-simulate [OPTIONS] POLICY > EVENTFILE\n"
    "Writes the event file (CR LF) of an operator who follows POLICY: one rule a\n"
    "line, 'Sensor_1=A, Sensor_3=C -> B_', the first rule that holds decides, and\n"
    "a last line '-> A_' gives the action when none does.\n"
    "\n"
    "  --presses N            execute presses (default 240)\n"
    "  --clicks-per-press N   sensor clicks before each press, at random sensors\n"
    "                         and values; N or LO-HI for a random count\n"
    "                         (default 1-3)\n"
    "  --noise P              share of presses with a wrong actuator value,\n"
    "                         0 to 1 (default 0)\n"
    "  --hands-off-from N     from press N on no actuator clicks: the rules must\n"
    "                         set it (default: never)\n"
    "  --drift-at N           from press N on follow the policy of --then\n"
    "  --then POLICY2         the policy followed from --drift-at on\n"
    "  --seed S               the same seed gives the same file (default 1)\n";

namespace {

constexpr long long kMaxCount = 100000000;

bool ParseClicks(const std::string& value, OperatorPlan& plan) {
    const size_t dash = value.find('-');
    const auto lo = cli::ParseInteger(value.substr(0, dash), 0, 1000);
    const auto hi =
        dash == std::string::npos ? lo : cli::ParseInteger(value.substr(dash + 1), 0, 1000);
    if (!lo || !hi || *lo > *hi) return false;
    plan.clicksMin = static_cast<int>(*lo);
    plan.clicksMax = static_cast<int>(*hi);
    return true;
}

}  // namespace

ParseResult ParseSimulateOptions(const std::vector<std::string>& args) {
    SimulateOptions options;
    std::set<std::string> seen;
    std::vector<std::string> files;
    bool optionsEnded = false;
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
        static const std::set<std::string> kValued = {"--presses",  "--clicks-per-press",
                                                      "--noise",    "--hands-off-from",
                                                      "--drift-at", "--then",
                                                      "--seed"};
        if (!kValued.count(arg)) return UsageError{"unknown option " + arg};
        if (i + 1 == args.size()) return UsageError{arg + " needs a value"};
        if (!seen.insert(arg).second) return UsageError{arg + " given twice"};
        const std::string& value = args[++i];
        OperatorPlan& plan = options.plan;
        if (arg == "--presses" || arg == "--hands-off-from" || arg == "--drift-at") {
            const auto n = cli::ParseInteger(value, 1, kMaxCount);
            if (!n) return UsageError{arg + ": not a whole number from 1 to 100000000: " + value};
            (arg == "--presses"          ? plan.presses
             : arg == "--hands-off-from" ? plan.handsOffFrom
                                         : plan.driftAt) = static_cast<int>(*n);
        } else if (arg == "--clicks-per-press") {
            if (!ParseClicks(value, plan))
                return UsageError{"--clicks-per-press: not N or LO-HI (0 to 1000): " + value};
        } else if (arg == "--noise") {
            const auto p = cli::ParseShare(value);
            if (!p) return UsageError{"--noise: not a share from 0 to 1: " + value};
            plan.noise = *p;
        } else if (arg == "--seed") {
            const auto s = cli::ParseUnsigned(value);
            if (!s) return UsageError{"--seed: not a whole number from 0 up: " + value};
            plan.seed = *s;
        } else if (arg == "--then") {
            options.thenFile = value;
        }
    }
    if (seen.count("--drift-at") != seen.count("--then"))
        return UsageError{"--drift-at and --then go together"};
    if (files.empty()) return UsageError{"no POLICY given"};
    if (files.size() > 1) return UsageError{"more than one POLICY given"};
    options.policyFile = files.front();
    return options;
}

}  // namespace zemri::simulate
