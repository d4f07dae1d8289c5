/*
 * Answers the form's dialogs from the command line options and turns its messages into error
 * output plus a failure flag. Both stop queries go through StoppedBy, so whichever asks first
 * after a signal reports it.
 */
#include "batch/batch_host.h"

#include "batch/stop_signals.h"
#include "text/cp1252.h"

namespace zemri::batch {

std::optional<std::string> BatchHost::OpenFileDialog(const FileDialogRequest&) {
    return options_.eventFile;
}

std::optional<std::string> BatchHost::SaveFileDialog(const FileDialogRequest& request) {
    if (request.defaultExt == "log") return options_.traceLog;
    if (request.defaultExt == "fim") return options_.reportFile;
    return std::nullopt;
}

void BatchHost::ShowMessage(const Text& title, const Text& text) {
    failed_ = true;
    errors_ << Cp1252ToUtf8(title + ": " + text) << '\n' << std::flush;
}

bool BatchHost::ProgramWaiting(const Text&, double) { return StoppedBy() == 0; }

bool BatchHost::ReplayMustStop() { return StoppedBy() != 0; }

// The first non-zero answer is kept and stopSignal_ is not asked again, so the message appears
// once and the exit status cannot change to a later signal.
int BatchHost::StoppedBy() {
    if (stoppedBy_ == 0 && stopSignal_) {
        stoppedBy_ = stopSignal_();
        if (stoppedBy_ != 0)
            errors_ << "zemri-batch: stopped by " << StopSignalName(stoppedBy_) << '\n'
                    << std::flush;
    }
    return stoppedBy_;
}

}  // namespace zemri::batch
