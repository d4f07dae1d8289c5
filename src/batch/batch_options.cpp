/*
 * Turns the argument list into BatchOptions, a request for help or a usage error.
 * cli::ReadCommandLine walks the arguments and calls back for the options, and the callback fills
 * the options or returns a complaint. Rules that involve two options are checked only after the
 * walk, so the order in which options are given does not matter to them.
 */
#include "batch/batch_options.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

#include "cli/command_line.h"
#include "settings/setting_table.h"
#include "text/cp1252.h"

namespace zemri::batch {

// The option names here repeat those in ParseBatchOptions, and the exit statuses follow from the
// 128 + signal that RunBatch returns; a change there has to be made here too.
const char* const kUsage =
    "usage: zemri-batch [OPTIONS] EVENTFILE\n"
    "Replays EVENTFILE as the file panel's load command does, in the current\n"
    "directory, and prints the report view.\n"
    "\n"
    "  --set L=TEXT        setting L (Y, Z, Q, T, K, J, W, R.1, R.2) holds TEXT\n"
    "  --trace             trace switch on\n"
    "  --trace-log FILE    save the trace log to FILE (needs --trace)\n"
    "  --sections LIST     report sections, a comma-separated subset of\n"
    "                      embryonic,active,events,store\n"
    "  --report-file FILE  save the report to FILE (not with --no-report)\n"
    "  --no-report         no report after the replay\n"
    "  --dump DIR          write every list and state.txt into DIR\n"
    "  --metrics FILE      write the per-press figures to FILE (CSV)\n"
    "  --rules FILE        write the table of every rule seen to FILE (CSV)\n"
    "  --program-timeout SECONDS\n"
    "                      end a learner program still running after SECONDS\n"
    "                      (a number above 0; 600 unless given)\n"
    "\n"
    "SIGTERM or SIGINT stops the run: a learner program that runs is ended with\n"
    "what it started, otherwise the replay ends after the event under way; the\n"
    "command fails there, what a failed run writes is written, and the exit\n"
    "status is 128 + the signal (143, 130).\n";

namespace {

// Uses the same lookup as ApplyOptions, so that a letter accepted here finds its field there.
bool IsLetter(const std::string& letter) { return FindSettingField(letter.c_str()) != nullptr; }

// Sets which to the sections named in list; false on an unknown name.
bool ParseSections(const std::string& list, BatchOptions& options) {
    size_t at = 0;
    // The bound includes list.size() so that a trailing comma is noticed: "active," leaves at == 7
    // == size, and one more round sees an empty name and refuses it.
    while (at <= list.size()) {
        const size_t comma = list.find(',', at);
        const std::string name =
            list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        if (name == "embryonic") {
            options.embryonic = true;
        } else if (name == "active") {
            options.active = true;
        } else if (name == "events") {
            options.events = true;
        } else if (name == "store") {
            // An empty name passes only when the whole list is empty, which selects no section;
            // "active,,store" is refused. Names before a bad one have already set their flags by
            // then.
            options.store = true;
        } else if (!(name.empty() && list.empty())) {
            return false;
        }
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return true;
}

// A number of seconds above 0, as "90" or "0.5"; nothing otherwise.
std::optional<double> ParseSeconds(const std::string& text) {
    // strtod would also take leading blanks, a sign, "inf" and "nan"; requiring a digit or a point
    // first keeps them out.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.'))
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double seconds = std::strtod(text.c_str(), &end);
    // A rest after the number, as in "90s", leaves end short of the terminator, and so does a lone
    // ".", where nothing is converted. errno catches values out of double's range, and the last
    // test caps the limit at 1e9 seconds.
    if (errno != 0 || *end != '\0' || !std::isfinite(seconds) || seconds <= 0 || seconds > 1e9)
        return std::nullopt;
    return seconds;
}

}  // namespace

ParseResult ParseBatchOptions(const std::vector<std::string>& args) {
    // The options of the first list have their value read in the callback below, while those of
    // the second only set a flag. "--set" is in the third as well because it may be repeated.
    static const cli::OptionNames kNames = {{"--set", "--trace-log", "--sections", "--report-file",
                                             "--dump", "--program-timeout", "--metrics", "--rules"},
                                            {"--trace", "--no-report"},
                                            {"--set"}};
    BatchOptions options;
    std::set<std::string> lettersSet;
    const cli::CommandLine line = cli::ReadCommandLine(
        args, kNames,
        [&](const std::string& arg, const std::string& value) -> std::optional<std::string> {
            if (arg == "--set") {
                // Only the first '=' separates, so the text may hold more of them: "Y=a=b" sets Y
                // to "a=b", and "Y=" sets it to an empty text.
                const size_t equals = value.find('=');
                if (equals == std::string::npos) return "--set needs L=TEXT";
                const std::string letter = value.substr(0, equals);
                if (!IsLetter(letter)) return "--set: no setting " + letter;
                // insert reports false in second when the letter is already there, so a repeated
                // letter is refused instead of the later text silently winning.
                if (!lettersSet.insert(letter).second) return "--set " + letter + " given twice";
                options.settings.emplace_back(letter, Utf8ToCp1252(value.substr(equals + 1)));
            } else if (arg == "--trace") {
                options.trace = true;
            } else if (arg == "--no-report") {
                options.noReport = true;
            } else if (arg == "--trace-log") {
                options.traceLog = value;
            } else if (arg == "--report-file") {
                options.reportFile = value;
            } else if (arg == "--dump") {
                options.dumpDir = value;
            } else if (arg == "--program-timeout") {
                // An unreadable value leaves the optional empty, the same state as an option not
                // given, so it has to be refused at once.
                options.programTimeout = ParseSeconds(value);
                if (!options.programTimeout)
                    return "--program-timeout: not a number of seconds above 0: " + value;
            } else if (arg == "--metrics") {
                options.metricsFile = value;
            } else if (arg == "--rules") {
                options.rulesFile = value;
            } else if (arg == "--sections") {
                if (!ParseSections(value, options))
                    return "--sections: not a subset of embryonic,active,events,store: " + value;
            }
            return std::nullopt;
        });
    // Help and refusal are settled before the operands are looked at, so asking for help does not
    // require an EVENTFILE.
    if (line.end == cli::CommandLine::End::HelpWanted) return HelpWanted{};
    if (line.end == cli::CommandLine::End::Refused) return UsageError{line.problem};
    if (line.operands.empty()) return UsageError{"no EVENTFILE given"};
    if (line.operands.size() > 1) return UsageError{"more than one EVENTFILE given"};
    // Files that the run would never write: refused rather than left unwritten.
    if (options.traceLog && !options.trace) return UsageError{"--trace-log needs --trace"};
    if (options.reportFile && options.noReport)
        return UsageError{"--report-file needs the report: not with --no-report"};
    options.eventFile = line.operands.front();
    return options;
}

}  // namespace zemri::batch
