#pragma once
// Starts an outside console program and captures what it writes to its
// standard output. The window's learning run uses the real one; tests and
// fuzz targets put a stand-in in its place.
#include <optional>
#include <string>

namespace zemri {

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Runs the command line (program name first, arguments after it, split at
    // blanks) in the working directory and returns its whole standard output,
    // or nothing when the program is missing or cannot be started. programDir
    // is searched first, then PATH; never the working directory implicitly.
    virtual std::optional<std::string> Run(const std::string& commandLine,
                                           const std::string& programDir) = 0;
};

// The platform's launcher: fork and exec with standard input from the null
// device, standard error left alone, standard output read to its end, then
// the child waited for.
ProgramLauncher& SystemProgramLauncher();

}  // namespace zemri
