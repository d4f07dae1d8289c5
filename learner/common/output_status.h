// The end of a program's run: what it printed must have reached its
// standard output, or the run failed.
#pragma once

namespace zemri::learner {

// Makes a write to a pipe whose reader is gone fail as any other write does,
// instead of ending the program by a signal, so that finishOutput can say so.
void failWritesToClosedPipes();

// Flushes standard output. When that or an earlier write to it failed (a
// full device, a closed pipe), says so on standard error as "<program>:
// cannot write standard output" and gives 1; otherwise gives status.
int finishOutput(const char* program, int status);

}  // namespace zemri::learner
