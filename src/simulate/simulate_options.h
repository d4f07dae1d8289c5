#pragma once
// The command line of zemri-simulate: [OPTIONS] POLICY.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "simulate/operator_run.h"

namespace zemri::simulate {

struct SimulateOptions {
    OperatorPlan plan;
    std::string policyFile;
    std::optional<std::string> thenFile;  // the policy from --drift-at on
};

struct UsageError {
    std::string message;
};
struct HelpWanted {};

using ParseResult = std::variant<SimulateOptions, UsageError, HelpWanted>;

// Each option may be given once; --drift-at and --then come together.
ParseResult ParseSimulateOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace zemri::simulate
