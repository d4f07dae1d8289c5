#pragma once
// Wall-clock timing for the learner benchmarks: a stage in process, or a
// whole program run on a data set with its output discarded.
#include <chrono>
#include <string>
#include <vector>

namespace zemri::learner::bench {

using Clock = std::chrono::steady_clock;

// Seconds from `from` until now.
double seconds(Clock::time_point from);

// Runs `program -f folder/quarto` with standard output discarded; its wall
// seconds, or -1 when it cannot start or does not exit with status 0.
double timeProgram(const std::string& program, const std::string& folder);
// The same for `program -f folder/STEM ARGS...`.
double timeProgram(const std::string& program, const std::string& folder, const std::string& stem,
                   const std::vector<std::string>& args);

}  // namespace zemri::learner::bench
