/*
 * Reads the arguments of the simulator into a SimulateOptions, or gives a request for help or a
 * usage error instead. The shared command line reader calls back for each option with its value,
 * and the callback checks the value and stores it in the plan. Checks that involve several
 * arguments wait until the reader is done, because options may come in any order. Options not
 * given keep the defaults of OperatorPlan.
 */
#include "simulate/simulate_options.h"

#include "cli/command_line.h"
#include "cli/numbers.h"

namespace zemri::simulate {

// The defaults quoted here repeat the initialisers of OperatorPlan and must be changed along with
// them. The extern declaration in the header gives this constant external linkage, which a const
// at namespace scope would otherwise lack.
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

// Small enough for the casts to int below; the refusal text for the counts spells the number out
// and has to follow any change.
constexpr long long kMaxCount = 100000000;

// Accepts "N" or "LO-HI": "2-5" gives 2 and 5, while "4" has no dash, so the whole text is read as
// lo and hi copies it. "5-2" is refused. The plan is written only once both ends have passed.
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
    // An option added here also needs a branch in the callback, which otherwise returns nullopt
    // and drops the value without a word.
    static const cli::OptionNames kNames = {{"--presses", "--clicks-per-press", "--noise",
                                             "--hands-off-from", "--drift-at", "--then", "--seed"},
                                            {},
                                            {}};
    SimulateOptions options;
    OperatorPlan& plan = options.plan;
    const cli::CommandLine line = cli::ReadCommandLine(
        args, kNames,
        [&](const std::string& arg, const std::string& value) -> std::optional<std::string> {
            // The three counts share one check, and the conditional expression below picks the
            // field to assign. The lower bound of 1 matters for two of them, because 0 in
            // handsOffFrom or driftAt means never.
            if (arg == "--presses" || arg == "--hands-off-from" || arg == "--drift-at") {
                const auto n = cli::ParseInteger(value, 1, kMaxCount);
                if (!n) return arg + ": not a whole number from 1 to 100000000: " + value;
                (arg == "--presses"          ? plan.presses
                 : arg == "--hands-off-from" ? plan.handsOffFrom
                                             : plan.driftAt) = static_cast<int>(*n);
            } else if (arg == "--clicks-per-press") {
                if (!ParseClicks(value, plan))
                    return "--clicks-per-press: not N or LO-HI (0 to 1000): " + value;
            } else if (arg == "--noise") {
                const auto p = cli::ParseShare(value);
                if (!p) return "--noise: not a share from 0 to 1: " + value;
                plan.noise = *p;
            } else if (arg == "--seed") {
                const auto s = cli::ParseUnsigned(value);
                if (!s) return "--seed: not a whole number from 0 up: " + value;
                plan.seed = *s;
            } else if (arg == "--then") {
                options.thenFile = value;
            }
            return std::nullopt;
        });
    // Help and refusals are answered first, so a request for help is not met with a complaint
    // about a missing POLICY.
    if (line.end == cli::CommandLine::End::HelpWanted) return HelpWanted{};
    if (line.end == cli::CommandLine::End::Refused) return UsageError{line.problem};
    // One without the other would have no effect: OperatorRun switches only when it has both a
    // second policy and a driftAt above 0.
    if (line.given.count("--drift-at") != line.given.count("--then"))
        return UsageError{"--drift-at and --then go together"};
    if (line.operands.empty()) return UsageError{"no POLICY given"};
    if (line.operands.size() > 1) return UsageError{"more than one POLICY given"};
    options.policyFile = line.operands.front();
    return options;
}

}  // namespace zemri::simulate
