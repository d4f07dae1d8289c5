// zemri-simulate [OPTIONS] POLICY: writes the event file of a simulated
// operator who follows POLICY to standard output.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "simulate/operator_run.h"
#include "simulate/policy.h"
#include "simulate/simulate_options.h"

int main(int argc, char** argv) {
    using namespace zemri::simulate;
    // A reader that goes away makes the write fail, as a full device does.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseSimulateOptions(args);
    if (const auto status = zemri::cli::AnswerHelpOrRefusal(parsed, "zemri-simulate", kUsage))
        return *status;
    const auto& options = std::get<SimulateOptions>(parsed);
    try {
        const Policy policy = ReadPolicyFile(options.policyFile);
        Policy then;
        if (options.thenFile) then = ReadPolicyFile(*options.thenFile);
        // Written as it is made: a long run needs no more memory than a short one.
        const bool written = OperatorRun(
            options.plan, policy, options.thenFile ? &then : nullptr, [](const std::string& line) {
                return std::fwrite(line.data(), 1, line.size(), stdout) == line.size() &&
                       std::fwrite("\r\n", 1, 2, stdout) == 2;
            });
        if (!written || std::fflush(stdout) != 0) {
            std::cerr << "zemri-simulate: cannot write the event file\n";
            return 1;
        }
        return 0;
    } catch (const std::bad_alloc&) {
        std::cerr << "zemri-simulate: out of memory\n";
        return 1;
    } catch (const std::exception& failure) {
        std::cerr << "zemri-simulate: " << failure.what() << "\n";
        return 1;
    }
}
