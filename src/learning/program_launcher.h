#pragma once
// Starts an outside console program and captures what it writes to its
// standard output. The window's learning run uses the real one; tests and
// fuzz targets put a stand-in in its place.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace zemri {

// What a program may take before it is ended.
struct ProgramLimits {
    static constexpr size_t kDefaultOutputBytes = size_t{64} << 20;  // 64 MiB

    double timeLimitSeconds = 600;
    size_t outputLimitBytes = kDefaultOutputBytes;
    // Called about every 50 ms while the program runs, with the seconds since
    // it started; returning false stops it. Not called for a program that
    // ends at once.
    std::function<bool(double elapsedSeconds)> waiting;
};

struct ProgramRun {
    enum class Outcome {
        NotStarted,     // missing, or it could not be started
        Ended,          // it ended by itself; output holds all it printed
        TimedOut,       // ended by the runner at the time limit
        TooMuchOutput,  // ended by the runner past the output limit
        Stopped,        // ended by the runner because waiting returned false
    };
    Outcome outcome = Outcome::NotStarted;
    // What was read from its standard output; past the output limit, what
    // was read up to it.
    std::string output;
};

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Runs the command line (program name first, arguments after it, split at
    // blanks) in the working directory and returns its whole standard output,
    // or nothing when the program is missing or cannot be started. programDir
    // is searched first, then PATH; never the working directory implicitly.
    virtual std::optional<std::string> Run(const std::string& commandLine,
                                           const std::string& programDir) = 0;
    // The same within limits. A stand-in that only knows Run gets this one:
    // its programs always end by themselves.
    virtual ProgramRun RunWithin(const std::string& commandLine, const std::string& programDir,
                                 const ProgramLimits& limits);
};

// The platform's launcher. The program runs in a process group of its own,
// with standard input and standard error on the null device. Its output is
// read until it has ended and the pipe holds nothing more; whatever it left
// running in its group is ended then. At the time limit, past the output
// limit or when told to stop, the whole group is ended at once.
ProgramLauncher& SystemProgramLauncher();

}  // namespace zemri
