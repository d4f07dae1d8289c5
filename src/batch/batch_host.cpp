#include "batch/batch_host.h"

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

}  // namespace zemri::batch
