#pragma once
// The command lines of a distributed sweep: one per run, each a whole shell
// command that runs it on any machine that sees the same files and writes its
// row into the results folder.
#include <string>
#include <vector>

#include "sweep/sweep_options.h"
#include "sweep/sweep_plan.h"

namespace zemri::sweep {

// word as the shell reads it back: as it is when it holds only safe
// characters, else in single quotes.
std::string ShellWord(const std::string& word);

// "cd CWD && SWEEP --results DIR --row-number N ... --set L=V ... FILE".
std::string RunCommand(const SweepOptions& options, const SweepRun& run,
                       const std::string& sweepProgram, const std::string& workingDir);

}  // namespace zemri::sweep
