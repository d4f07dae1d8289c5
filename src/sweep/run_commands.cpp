/*
 * Builds the shell line that repeats one planned run elsewhere, by turning the parsed options back
 * into arguments and quoting each word. The line changes to the working directory first, so
 * relative paths keep their meaning, and its && keeps the run from starting when that fails.
 */
#include "sweep/run_commands.h"

#include <cctype>

namespace zemri::sweep {

std::string ShellWord(const std::string& word) {
    // An empty word needs quotes, or the shell would drop the argument.
    bool safe = !word.empty();
    for (const char c : word)
        if (!(std::isalnum(static_cast<unsigned char>(c)) ||
              std::string("_./=,:+-@%").find(c) != std::string::npos))
            safe = false;
    if (safe) return word;
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote closes them, adds an escaped one and
    // opens them again: it's becomes 'it'\''s'.
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string RunCommand(const SweepOptions& options, const SweepRun& run,
                       const std::string& sweepProgram, const std::string& workingDir) {
    // options.results is read unchecked, so callers must have set it.
    std::vector<std::string> words{sweepProgram, "--results", *options.results, "--row-number",
                                   std::to_string(run.index)};
    if (options.batch) words.insert(words.end(), {"--batch", *options.batch});
    if (options.policyFile) words.insert(words.end(), {"--policy", *options.policyFile});
    if (options.trace) words.push_back("--trace");
    if (options.keep) words.insert(words.end(), {"--keep", *options.keep});
    words.insert(words.end(), {"--timeout", std::to_string(options.timeout)});
    for (const auto& [letter, value] : run.settings)
        words.insert(words.end(), {"--set", letter + "=" + value});
    // Ends the options, so an event file whose name starts with a dash is still taken as a file.
    words.push_back("--");
    words.push_back(run.file);
    std::string line = "cd " + ShellWord(workingDir) + " &&";
    for (const std::string& word : words) line += " " + ShellWord(word);
    return line;
}

}  // namespace zemri::sweep
