#pragma once
// One outside program run to its end in a folder of its own, with its
// standard output and error in files, stopped when it takes too long.
#include <atomic>
#include <string>
#include <vector>

namespace zemri::sweep {

struct ChildOutcome {
    bool started = false;
    std::string startError;  // why it could not be started
    int status = 0;          // the exit status; 128 + signal when a signal ended it
    int signal = 0;          // the signal that ended it, or 0
    bool timedOut = false;   // stopped at the time limit (status 124)
    bool cancelled = false;  // stopped because cancel was set
    bool killed = false;     // sent SIGKILL, the grace after SIGTERM having passed
    double seconds = 0;      // wall-clock time from start to end
};

// Seconds a program sent SIGTERM has to end before it is sent SIGKILL.
inline constexpr int kStopGraceSeconds = 2;

// Runs program with args (args[0] is the program's name as it sees it) in
// folder; standard input is /dev/null. timeoutSeconds 0: no limit. Past the
// limit, or when cancel becomes true, the program is sent SIGTERM, and
// SIGKILL if it is still running kStopGraceSeconds later; either way this
// returns only once it has ended. Safe to call from several threads at once;
// the program is one of this process's own children, never a stray.
ChildOutcome RunChild(const std::string& program, const std::vector<std::string>& args,
                      const std::string& folder, const std::string& outFile,
                      const std::string& errFile, int timeoutSeconds,
                      const std::atomic<bool>* cancel = nullptr);

}  // namespace zemri::sweep
