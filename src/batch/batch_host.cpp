#include "batch/batch_host.h"

#include "text/cp1252.h"

namespace zemri::batch {

std::optional<std::string> BatchHost::OpenFileDialog() { return options_.eventFile; }

std::optional<std::string> BatchHost::SaveFileDialog(const Text& defaultExt) {
    if (defaultExt == "log") return options_.traceLog;
    if (defaultExt == "fim") return options_.reportFile;
    return std::nullopt;
}

void BatchHost::ShowMessage(const Text& title, const Text& text) {
    failed_ = true;
    errors_ << Cp1252ToUtf8(title + ": " + text) << '\n' << std::flush;
}

}  // namespace zemri::batch
