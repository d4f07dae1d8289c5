#pragma once
// The command line of zemri-simulate: [OPTIONS] POLICY.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/parse_result.h"
#include "simulate/operator_run.h"

namespace zemri::simulate {

struct SimulateOptions {
    OperatorPlan plan;
    std::string policyFile;
    std::optional<std::string> thenFile;  // the policy from --drift-at on
};

using cli::HelpWanted;
using cli::UsageError;
using ParseResult = cli::ParseResult<SimulateOptions>;

// Each option may be given once; --drift-at and --then come together.
ParseResult ParseSimulateOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace zemri::simulate
