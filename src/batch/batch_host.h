#pragma once
// The FormHost of zemri-batch: the open dialog answers the event file, the
// save dialogs answer the files the options name (or are cancelled), and a
// message box goes to standard error as "Zemri+: " and its text, in UTF-8.
// When told to stop (a signal), it stops the outside program that runs and
// the replay at the next event, and says so once on standard error.
#include <functional>
#include <ostream>

#include "batch/batch_options.h"
#include "form/form_host.h"

namespace zemri::batch {

class BatchHost : public FormHost {
public:
    // stopSignal gives the signal that asked the run to stop, or 0; none
    // given: never.
    BatchHost(const BatchOptions& options, std::ostream& errors,
              std::function<int()> stopSignal = {})
        : options_(options), errors_(errors), stopSignal_(std::move(stopSignal)) {}

    std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
    void ShowMessage(const Text& title, const Text& text) override;
    bool ProgramWaiting(const Text& program, double elapsedSeconds) override;
    bool ReplayMustStop() override;

    bool Failed() const { return failed_; }
    // The signal that asked to stop, looked up now, or 0.
    int StoppedBy();

private:
    const BatchOptions& options_;
    std::ostream& errors_;
    std::function<int()> stopSignal_;
    bool failed_ = false;
    int stoppedBy_ = 0;
};

}  // namespace zemri::batch
