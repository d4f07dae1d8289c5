#pragma once
// The FormHost of zemri-batch: the open dialog answers the event file, the
// save dialogs answer the files the options name (or are cancelled), and a
// message box goes to standard error as "Zemri+: " and its text, in UTF-8.
#include <ostream>

#include "batch/batch_options.h"
#include "form/form_host.h"

namespace zemri::batch {

class BatchHost : public FormHost {
public:
    BatchHost(const BatchOptions& options, std::ostream& errors)
        : options_(options), errors_(errors) {}

    std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
    void ShowMessage(const Text& title, const Text& text) override;

    bool Failed() const { return failed_; }

private:
    const BatchOptions& options_;
    std::ostream& errors_;
    bool failed_ = false;
};

}  // namespace zemri::batch
