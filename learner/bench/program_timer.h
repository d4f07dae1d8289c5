#pragma once
// Running the learner programs for the benchmarks: timed, wall clock, with
// standard output discarded; or once with standard output captured, to be
// compared with what another program prints (capturing costs time of its
// own, so those runs are never timed).
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zemri::learner::bench {

using Clock = std::chrono::steady_clock;

// Seconds from `from` until now.
double seconds(Clock::time_point from);

// Runs `program -f quarto` in folder with standard output discarded; its
// wall seconds, or -1 when it cannot start or does not exit with status 0.
double timeProgram(const std::string& program, const std::string& folder);
// The same for `program -f STEM ARGS...` in folder.
double timeProgram(const std::string& program, const std::string& folder, const std::string& stem,
                   const std::vector<std::string>& args);

// What `program -f STEM ARGS...` run in folder prints on standard output, or
// nothing when it cannot start or does not exit with status 0.
std::optional<std::string> programOutput(const std::string& program, const std::string& folder,
                                         const std::string& stem,
                                         const std::vector<std::string>& args);

}  // namespace zemri::learner::bench
