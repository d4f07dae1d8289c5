#pragma once
// The words of a command line, read in the one way every tool reads them:
// a word that does not start with "-", a lone "-" and every word after "--"
// is an operand; "--help" or "-h" asks for the usage text; any other word is
// an option, known to the tool or refused, and given once unless it may
// repeat. The first problem met, from the left, is the one reported.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zemri::cli {

// The options a tool knows.
struct OptionNames {
    std::set<std::string> valued;      // each takes the next word as its value
    std::set<std::string> flags;       // on their own
    std::set<std::string> repeatable;  // may be given more than once
};

struct CommandLine {
    enum class End { Read, HelpWanted, Refused };
    End end = End::Read;
    std::string problem;                // when Refused
    std::vector<std::string> operands;  // in their order
    std::set<std::string> given;        // the options met
};

// Told each option in turn, with its value ("" for a flag); a message refuses
// the command line.
using OptionReader =
    std::function<std::optional<std::string>(const std::string& option, const std::string& value)>;

inline CommandLine ReadCommandLine(const std::vector<std::string>& args, const OptionNames& names,
                                   const OptionReader& read) {
    CommandLine line;
    const auto refuse = [&line](std::string problem) {
        line.end = CommandLine::End::Refused;
        line.problem = std::move(problem);
        return line;
    };
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            line.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            line.end = CommandLine::End::HelpWanted;
            return line;
        }
        const bool valued = names.valued.count(arg) > 0;
        if (!valued && names.flags.count(arg) == 0) return refuse("unknown option " + arg);
        if (valued && i + 1 == args.size()) return refuse(arg + " needs a value");
        const std::string value = valued ? args[++i] : std::string();
        if (!line.given.insert(arg).second && names.repeatable.count(arg) == 0)
            return refuse(arg + " given twice");
        if (auto problem = read(arg, value)) return refuse(std::move(*problem));
    }
    return line;
}

}  // namespace zemri::cli
