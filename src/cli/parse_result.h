#pragma once
// What reading a tool's command line ends in, the same for every tool: its
// options, a refusal with the problem to say, or a request for the usage.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zemri::cli {

struct UsageError {
    std::string message;
};
struct HelpWanted {};

template <class Options>
using ParseResult = std::variant<Options, UsageError, HelpWanted>;

// The exit status when the command line asked for the usage (0, or 1 when it
// cannot be written) or was refused (2, the problem and the usage on
// standard error); nothing when the tool is to run.
template <class Options>
std::optional<int> AnswerHelpOrRefusal(const ParseResult<Options>& parsed, std::string_view tool,
                                       std::string_view usage) {
    if (std::holds_alternative<HelpWanted>(parsed)) {
        if (!(std::cout << usage << std::flush)) {
            std::cerr << tool << ": cannot write the usage\n";
            return 1;
        }
        return 0;
    }
    if (const auto* refused = std::get_if<UsageError>(&parsed)) {
        std::cerr << tool << ": " << refused->message << "\n" << usage;
        return 2;
    }
    return std::nullopt;
}

}  // namespace zemri::cli
