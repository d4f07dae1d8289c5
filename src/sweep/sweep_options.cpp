/*
 * Turns the arguments of zemri-sweep into SweepOptions, a usage error or a request for help.
 * cli::ReadCommandLine hands each option to a callback, which checks its value alone and stores it
 * in one SweepOptions held by reference. Only after that are the options checked against each
 * other and the mode settled. AddAxis appends to the axes as the options come, so the order of
 * --grid and --set on the command line is the order in which ExpandPlan varies them.
 */
#include "sweep/sweep_options.h"

#include <algorithm>

#include "cli/command_line.h"
#include "cli/numbers.h"

namespace zemri::sweep {

// The defaults named in this text, 3600 seconds and one job per core, are those of SweepOptions
// and must be changed in both places.
const char* const kUsage =
    "usage: zemri-sweep [OPTIONS] --out TABLE.csv EVENTFILE...\n"
    "       zemri-sweep [OPTIONS] --print-commands --results DIR EVENTFILE...\n"
    "       zemri-sweep --merge DIR --out TABLE.csv\n"
    "Replays every EVENTFILE with zemri-batch under every combination of the\n"
    "settings, each run in a folder of its own, and writes one row per run. A\n"
    "table that exists already is resumed: the runs it holds are not run again.\n"
    "\n"
    "  --grid L=V1,V2,...  setting L (Y, Z, Q, T, K, J, W, R.1, R.2) takes each\n"
    "                      value in turn; may repeat with other letters\n"
    "  --set L=TEXT        setting L holds TEXT in every run\n"
    "  --trace             trace switch on; the trace log is kept with --keep\n"
    "  --policy FILE       the policy the files were made from: adds the share\n"
    "                      of sensor states where the rules choose its action\n"
    "  --jobs N            runs at the same time (default: one per core)\n"
    "  --out TABLE.csv     the table (UTF-8, LF)\n"
    "  --keep DIR          keep each run's folder (dump, figures, trace log)\n"
    "                      in DIR\n"
    "  --batch PROGRAM     the zemri-batch to run (default: the one beside\n"
    "                      zemri-sweep)\n"
    "  --timeout S         stop a run after S seconds (default 3600, 0: never):\n"
    "                      SIGTERM, and SIGKILL if it still runs 2 s later\n"
    "  --print-commands    print one command line per run, for GNU parallel or\n"
    "                      a Slurm job array, instead of running them\n"
    "  --results DIR       each run writes its row into DIR\n"
    "  --row-number N      the place of the row of a single run (printed\n"
    "                      commands give it)\n"
    "  --merge DIR         join the rows in DIR into the table of --out; exit 1\n"
    "                      when the plan printed into DIR has rows missing\n"
    "\n"
    "Ctrl-C or SIGTERM stops the runs under way as --timeout does, puts the table\n"
    "in order and exits with 130; the same command resumes the sweep.\n";

namespace {

// Appends one axis for a --grid or --set value, or returns the error and leaves axes as it was.
// The axis is built apart and moved in only after the last check.
std::optional<UsageError> AddAxis(const std::string& option, const std::string& value,
                                  std::vector<SettingAxis>& axes) {
    // Only the first equals sign splits, so the text may hold more of them: R.1=a=b gives the
    // letter R.1 and the text a=b.
    const size_t equals = value.find('=');
    if (equals == std::string::npos)
        return UsageError{option + " needs L=" + (option == "--grid" ? "V1,V2,..." : "TEXT")};
    SettingAxis axis;
    axis.letter = value.substr(0, equals);
    if (!IsSettingLetter(axis.letter)) return UsageError{option + ": no setting " + axis.letter};
    // A letter gets one axis, be it from --grid or --set; with two, ExpandPlan would put the
    // setting twice into each run.
    for (const SettingAxis& other : axes)
        if (other.letter == axis.letter)
            return UsageError{"setting " + axis.letter + " given twice"};
    const std::string text = value.substr(equals + 1);
    // The text of --set is taken whole, commas included, so this is the way to give a value that
    // holds a comma.
    if (option == "--set") {
        axis.values.push_back(text);
    } else {
        size_t at = 0;
        // The piece after the last comma is added before the loop ends: "5" gives one value, and
        // "1,,2" or "1," gives an empty one, which SettingValueProblem refuses below.
        while (true) {
            const size_t comma = text.find(',', at);
            axis.values.push_back(text.substr(at, comma == std::string::npos ? comma : comma - at));
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
    }
    for (size_t i = 0; i < axis.values.size(); ++i) {
        const std::string problem = SettingValueProblem(axis.letter, axis.values[i]);
        if (!problem.empty())
            return UsageError{option + " " + axis.letter + ": " + problem + " in '" + value + "'"};
        // Looks only among the values before this one. A repeated value would make two runs with
        // the same file and settings, which the table cannot tell apart. Texts are compared, not
        // numbers, so 1 and 01 differ here.
        if (std::find(axis.values.begin(), axis.values.begin() + static_cast<long>(i),
                      axis.values[i]) != axis.values.begin() + static_cast<long>(i))
            return UsageError{option + " " + axis.letter + ": " + axis.values[i] + " given twice"};
    }
    axes.push_back(std::move(axis));
    return std::nullopt;
}

}  // namespace

ParseResult ParseSweepOptions(const std::vector<std::string>& args) {
    // An option added to these lists needs a branch in the callback too, because the last branch
    // there stores the value of a name it does not know as that of --merge.
    static const cli::OptionNames kNames = {
        {"--grid", "--set", "--policy", "--jobs", "--out", "--keep", "--batch", "--timeout",
         "--results", "--row-number", "--merge"},
        {"--trace", "--print-commands"},
        {"--grid", "--set"}};
    SweepOptions options;
    bool printCommands = false;
    const cli::CommandLine line = cli::ReadCommandLine(
        args, kNames,
        [&](const std::string& arg, const std::string& value) -> std::optional<std::string> {
            // Handled ahead of the test for an empty value, so that an empty --grid or --set gets
            // the message of AddAxis, which shows the form it needs.
            if (arg == "--grid" || arg == "--set") {
                if (auto error = AddAxis(arg, value, options.axes)) return error->message;
                return std::nullopt;
            }
            // From here on an option that takes a value has a non-empty one, so the optional paths
            // that are set below never hold "".
            if (kNames.valued.count(arg) > 0 && value.empty()) return arg + " needs a value";
            if (arg == "--trace") {
                options.trace = true;
            } else if (arg == "--print-commands") {
                printCommands = true;
            } else if (arg == "--policy") {
                options.policyFile = value;
            } else if (arg == "--jobs") {
                // Zero is refused because jobs = 0 already stands for one per core. The upper
                // bounds here and below also keep the casts to int within range.
                const auto n = cli::ParseInteger(value, 1, 4096);
                if (!n) return "--jobs: not a whole number from 1 to 4096: " + value;
                options.jobs = static_cast<int>(*n);
            } else if (arg == "--timeout") {
                const auto n = cli::ParseInteger(value, 0, 10000000);
                if (!n) return "--timeout: not a whole number of seconds: " + value;
                options.timeout = static_cast<int>(*n);
            } else if (arg == "--row-number") {
                const auto n = cli::ParseInteger(value, 0, 100000000);
                if (!n) return "--row-number: not a whole number from 0 up: " + value;
                options.rowNumber = static_cast<int>(*n);
            } else {
                (arg == "--out"       ? options.out
                 : arg == "--keep"    ? options.keep
                 : arg == "--batch"   ? options.batch
                 : arg == "--results" ? options.results
                                      : options.merge) = value;
            }
            return std::nullopt;
        });
    // Help and refused options return before the checks on the whole, so asking for help needs no
    // EVENTFILE.
    if (line.end == cli::CommandLine::End::HelpWanted) return HelpWanted{};
    if (line.end == cli::CommandLine::End::Refused) return UsageError{line.problem};
    options.files = line.operands;

    // Settled first, because a merge takes no EVENTFILE and the checks below demand one.
    if (options.merge) {
        options.mode = SweepMode::Merge;
        if (!options.files.empty() || !options.axes.empty() || printCommands || options.results ||
            options.rowNumber)
            return UsageError{"--merge takes only --out"};
        if (!options.out) return UsageError{"--merge needs --out TABLE.csv"};
        return options;
    }
    if (options.files.empty()) return UsageError{"no EVENTFILE given"};
    // Names are compared as given. The same name twice would give pairs of runs with the same key.
    for (size_t i = 0; i < options.files.size(); ++i)
        if (std::find(options.files.begin(), options.files.begin() + static_cast<long>(i),
                      options.files[i]) != options.files.begin() + static_cast<long>(i))
            return UsageError{"EVENTFILE " + options.files[i] + " given twice"};
    // Tested before --results alone, since printing commands needs --results as well. If neither
    // is given, the mode stays Local.
    if (printCommands) {
        options.mode = SweepMode::PrintCommands;
        if (!options.results) return UsageError{"--print-commands needs --results DIR"};
        if (options.rowNumber) return UsageError{"--print-commands numbers the rows itself"};
    } else if (options.results) {
        options.mode = SweepMode::Results;
    } else if (options.rowNumber) {
        return UsageError{"--row-number needs --results DIR"};
    }
    // Merge has returned by now, so this refuses --out when printing commands or writing row
    // files.
    if (options.out && options.mode != SweepMode::Local)
        return UsageError{"--out is for a local sweep or --merge; the rows go into --results"};
    if (options.mode == SweepMode::Local && !options.out)
        return UsageError{"no --out TABLE.csv given"};
    return options;
}

}  // namespace zemri::sweep
