/*
 * Keeps the first stop signal in one flag, written by the handler and polled through StopSignal.
 */
#include "batch/stop_signals.h"

#include <signal.h>

#include <csignal>

namespace zemri::batch {

namespace {

// A signal handler may portably write this type; 0 can mean none because no signal has that
// number.
volatile std::sig_atomic_t received = 0;

// Both signals are blocked while it runs, so the first one stays noted.
extern "C" void NoteStopSignal(int signal) {
    if (received == 0) received = signal;
}

}  // namespace

void CatchStopSignals() {
    // Zeroed flags leave SA_RESTART off, so a signal can interrupt a blocking wait.
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int StopSignal() { return received; }

const char* StopSignalName(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        default:
            return "a signal";
    }
}

}  // namespace zemri::batch
