#pragma once
// The children of this process that RunChild did not start. The sweep is a
// child subreaper (Linux), so what a batch tool leaves behind when it is
// killed, a learner program in a process group of its own, becomes the
// sweep's child instead of running on out of its reach: a stray. Strays are
// ended or reaped by process id, so RunChild's own waits are never disturbed.
#include <sys/types.h>

namespace zemri::sweep {

// Makes this process the reaper of the processes orphaned below it; false
// where the platform has no such thing, and strays then stay out of reach
// (the two calls at the bottom do nothing).
bool BecomeSubreaper();

// fork(), with the child recorded as one of RunChild's own before any stray
// is looked for. Safe to call from several threads at once.
pid_t ForkOwnChild();
// Forgets child once it has been reaped.
void ForgetOwnChild(pid_t child);

// Kills each stray, with the process group it leads if it leads one, and
// reaps it, and so on for what those leave behind in turn.
void EndStrays();
// Reaps the strays that have ended, so none is left a zombie; leaves those
// that run.
void ReapEndedStrays();

}  // namespace zemri::sweep
