// The platform's way of running an outside console program and capturing its
// standard output (POSIX, with Linux's process descriptors where present).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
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
        words.push_back(
            commandLine.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? commandLine.size() : end;
    }
    return words;
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

// The program's file: in programDir first, then in each absolute folder of
// PATH; in each folder by the name as given and, for a name ending in ".exe",
// also without it. Empty and relative PATH entries would mean the working
// directory, which is never searched implicitly.
std::string FindProgram(const std::string& name, const std::string& programDir) {
    if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
    std::vector<std::string> names{name};
    constexpr std::string_view kExe = ".exe";
    if (name.size() > kExe.size() &&
        name.compare(name.size() - kExe.size(), kExe.size(), kExe) == 0)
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

// A child in a process group of its own, read through a non-blocking pipe,
// watched through a process file descriptor where the kernel offers one.
class RunningProgram {
public:
    RunningProgram(pid_t child, int output) : child_(child), output_(output) {
        const long fd = ::syscall(SYS_pidfd_open, child, 0);
        process_ = fd < 0 ? -1 : static_cast<int>(fd);
        ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram() {
        EndGroup();
        while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {}
        if (output_ >= 0) ::close(output_);
        if (process_ >= 0) ::close(process_);
    }

    ProgramRun::Outcome Watch(const ProgramLimits& limits, std::string& text) {
        using Clock = std::chrono::steady_clock;
        constexpr auto kTick = std::chrono::milliseconds(50);
        const auto start = Clock::now();
        const auto deadline =
            start + std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double>(std::max(0.0, limits.timeLimitSeconds)));
        auto nextTick = start + kTick;
        for (;;) {
            const auto now = Clock::now();
            const auto until = std::min(nextTick, deadline);
            const long long wait =
                until <= now ? 0
                             : std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
            WaitForChange(static_cast<int>(std::min<long long>(wait, 1000)));

            if (!ReadAvailable(limits.outputLimitBytes, text))
                return ProgramRun::Outcome::TooMuchOutput;
            if (Ended()) {
                // What it left running goes; what is in the pipe is kept.
                EndGroup();
                return ReadAvailable(limits.outputLimitBytes, text)
                           ? ProgramRun::Outcome::Ended
                           : ProgramRun::Outcome::TooMuchOutput;
            }
            const auto after = Clock::now();
            if (after >= deadline) return ProgramRun::Outcome::TimedOut;
            if (after >= nextTick) {
                nextTick = after + kTick;
                const double elapsed = std::chrono::duration<double>(after - start).count();
                if (limits.waiting && !limits.waiting(elapsed)) return ProgramRun::Outcome::Stopped;
            }
        }
    }

private:
    // Sleeps until output arrives, the child ends, or timeoutMs pass. Without
    // a process descriptor the end of a child that left its output open is
    // noticed within a few milliseconds.
    void WaitForChange(int timeoutMs) {
        pollfd fds[2];
        nfds_t count = 0;
        if (output_ >= 0) fds[count++] = {output_, POLLIN, 0};
        if (process_ >= 0) {
            fds[count++] = {process_, POLLIN, 0};
        } else if (output_ < 0) {
            timeoutMs = std::min(timeoutMs, 5);
        }
        ::poll(fds, count, timeoutMs);
    }

    // Reads what the pipe holds now; false when that passes the limit (text
    // then holds the output up to the limit).
    bool ReadAvailable(size_t limit, std::string& text) {
        char buffer[65536];
        while (output_ >= 0) {
            const ssize_t n = ::read(output_, buffer, sizeof buffer);
            if (n > 0) {
                const size_t room = limit - std::min(limit, text.size());
                text.append(buffer, std::min(room, static_cast<size_t>(n)));
                if (static_cast<size_t>(n) > room) return false;
            } else if (n == 0) {
                ::close(output_);
                output_ = -1;
            } else if (errno != EINTR) {
                if (errno != EAGAIN) {
                    ::close(output_);
                    output_ = -1;
                }
                break;
            }
        }
        return true;
    }

    // Whether the program itself has ended; it stays unreaped, so its process
    // group cannot be taken by another process until the group is ended.
    bool Ended() {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(child_), &info, WEXITED | WNOHANG | WNOWAIT) ==
                   0 &&
               info.si_pid == child_;
    }

    void EndGroup() { ::kill(-child_, SIGKILL); }

    pid_t child_;
    int output_;
    int process_ = -1;
};

class PosixProgramLauncher : public ProgramLauncher {
public:
    std::optional<std::string> Run(const std::string& commandLine,
                                   const std::string& programDir) override {
        ProgramRun run = RunWithin(commandLine, programDir, ProgramLimits());
        if (run.outcome == ProgramRun::Outcome::NotStarted) return std::nullopt;
        return std::move(run.output);
    }

    ProgramRun RunWithin(const std::string& commandLine, const std::string& programDir,
                         const ProgramLimits& limits) override {
        ProgramRun run;
        std::vector<std::string> words = SplitWords(commandLine);
        if (words.empty()) return run;
        const std::string program = FindProgram(words[0], programDir);
        if (program.empty()) return run;

        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return run;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // A group of its own, so that it and whatever it starts can be ended
        // together; the signals our own process ignores are not passed on.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGQUIT);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);

        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        // Our copy of the writing end goes at once, so the pipe reports its
        // end when the child (and whatever it started) has closed its own.
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            return run;
        }
        RunningProgram running(child, fds[0]);
        run.outcome = running.Watch(limits, run.output);
        return run;
    }
};

}  // namespace

ProgramLauncher& SystemProgramLauncher() {
    static PosixProgramLauncher launcher;
    return launcher;
}

}  // namespace zemri
