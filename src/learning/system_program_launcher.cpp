// The platform's way of running an outside console program and capturing its
// standard output (POSIX).
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "learning/program_launcher.h"

extern char** environ;

namespace zemri {

namespace {

std::vector<std::string> SplitWords(const std::string& commandLine) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < commandLine.size()) {
        while (at < commandLine.size() && commandLine[at] == ' ') ++at;
        if (at == commandLine.size()) break;
        const size_t end = commandLine.find(' ', at);
        words.push_back(commandLine.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? commandLine.size() : end;
    }
    return words;
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The program's file: in programDir first, then in each absolute folder of
// PATH; in each folder by the name as given and, for a name ending in ".exe",
// also without it. Empty and relative PATH entries would mean the working
// directory, which is never searched implicitly.
std::string FindProgram(const std::string& name, const std::string& programDir) {
    if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
    std::vector<std::string> names{name};
    constexpr std::string_view kExe = ".exe";
    if (name.size() > kExe.size() && name.compare(name.size() - kExe.size(), kExe.size(), kExe) == 0)
        names.push_back(name.substr(0, name.size() - kExe.size()));

    std::vector<std::string> folders;
    if (!programDir.empty() && programDir[0] == '/') folders.push_back(programDir);
    if (const char* path = std::getenv("PATH")) {
        std::string_view rest(path);
        while (true) {
            const size_t colon = rest.find(':');
            const std::string_view folder = rest.substr(0, colon);
            if (!folder.empty() && folder[0] == '/') folders.emplace_back(folder);
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    for (const auto& folder : folders)
        for (const auto& candidate : names) {
            const std::string full = folder + "/" + candidate;
            if (IsExecutableFile(full)) return full;
        }
    return {};
}

class PosixProgramLauncher : public ProgramLauncher {
public:
    std::optional<std::string> Run(const std::string& commandLine,
                                   const std::string& programDir) override {
        std::vector<std::string> words = SplitWords(commandLine);
        if (words.empty()) return std::nullopt;
        const std::string program = FindProgram(words[0], programDir);
        if (program.empty()) return std::nullopt;

        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);

        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Our copy of the writing end goes at once, so the read below ends
        // when the child (and whatever it started) has closed its own.
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            return std::nullopt;
        }

        std::string output;
        char buffer[65536];
        for (;;) {
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n > 0) {
                output.append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
        close(fds[0]);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return output;
    }
};

}  // namespace

ProgramLauncher& SystemProgramLauncher() {
    static PosixProgramLauncher launcher;
    return launcher;
}

}  // namespace zemri
