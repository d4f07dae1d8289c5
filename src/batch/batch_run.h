#pragma once
// One run of zemri-batch: the window's logic built as at program start, the
// options applied, the file panel shown, the load command run; then the
// report view printed and the state dumped.
#include <ostream>
#include <string>

#include "batch/batch_options.h"

namespace zemri {
class ProgramLauncher;
}

namespace zemri::batch {

// The exit status: 0, or 1 when a failure was reported on errors (a failed
// write to out among them).
// launcher replaces the learner programs when given.
int RunBatch(const BatchOptions& options, const std::string& programFolder, std::ostream& out,
             std::ostream& errors, ProgramLauncher* launcher = nullptr);

}  // namespace zemri::batch
