#pragma once
// One run of zemri-batch: the window's logic built as at program start, the
// options applied, the file panel shown, the load command run; then the
// report view printed and the state dumped.
#include <functional>
#include <ostream>
#include <string>

#include "batch/batch_options.h"

namespace zemri {
class ProgramLauncher;
}

namespace zemri::batch {

// The exit status: 0, or 1 when a failure was reported on errors (a failed
// write to out among them), or 128 + N when signal N asked the run to stop.
// launcher replaces the learner programs when given. stopSignal gives the
// signal that asked to stop, or 0 (see BatchHost); a stopped run fails where
// it stood and writes what a failed one writes.
int RunBatch(const BatchOptions& options, const std::string& programFolder, std::ostream& out,
             std::ostream& errors, ProgramLauncher* launcher = nullptr,
             std::function<int()> stopSignal = {});

}  // namespace zemri::batch
