#pragma once
// SIGTERM and SIGINT ask zemri-batch to stop: the handler only notes which
// signal came; the run looks at the note while an outside program runs and
// after each replayed event.
namespace zemri::batch {

// Catches SIGTERM and SIGINT from now on.
void CatchStopSignals();

// The first of them that came, or 0.
int StopSignal();

// "SIGTERM", "SIGINT", or "a signal" for any other.
const char* StopSignalName(int signal);

}  // namespace zemri::batch
