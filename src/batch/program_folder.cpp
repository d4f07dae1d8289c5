/*
 * Finds the running program's folder by reading Linux's /proc/self/exe link.
 */
#include "batch/program_folder.h"

#include <filesystem>
#include <system_error>

namespace zemri::batch {

std::string ProgramFolder() {
    std::error_code error;
    // Passing error keeps a failed read from throwing, so it ends in the empty result.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return exe.parent_path().string();
}

}  // namespace zemri::batch
