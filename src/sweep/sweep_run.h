#pragma once
// A sweep run to its end: the plan checked, the runs not yet done run by
// --jobs workers, each in a folder of its own, their rows written as they
// end; or the command lines printed; or the rows of a distributed sweep
// merged.
#include <ostream>
#include <string>

#include "sweep/sweep_options.h"

namespace zemri::sweep {

struct SweepContext {
    std::string programFolder;  // where zemri-sweep lives; zemri-batch is looked for here
    std::string sweepProgram;   // zemri-sweep itself, for the printed command lines
    bool errorsIsTerminal = false;
};

// The exit status: 0 done; 1 a failure of the sweep, told on errors; 2 a
// usage error found only once the plan is known. A run that fails is a row,
// not a failure of the sweep.
int RunSweep(const SweepOptions& options, const SweepContext& context, std::ostream& out,
             std::ostream& errors);

}  // namespace zemri::sweep
