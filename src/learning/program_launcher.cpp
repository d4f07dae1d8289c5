/*
 * Turns the optional output of Run into a ProgramRun, applying none of the limits.
 */
#include "learning/program_launcher.h"

namespace zemri {

ProgramRun ProgramLauncher::RunWithin(const std::string& commandLine, const std::string& programDir,
                                      const ProgramLimits&) {
    ProgramRun run;
    // An empty string still counts as Ended; only nullopt leaves NotStarted.
    if (std::optional<std::string> output = Run(commandLine, programDir)) {
        run.outcome = ProgramRun::Outcome::Ended;
        run.output = std::move(*output);
    }
    return run;
}

}  // namespace zemri
