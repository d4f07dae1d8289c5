/*
 * Starts learner programs as child processes in a data folder, and either times them or captures
 * what they print. Both ways prepare their own redirection of standard output, hand it to
 * startProgram, which adds the change of folder, and then wait through succeeds. A program that
 * cannot start and one that ends badly look the same to the caller.
 */
#include "bench/program_timer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

extern char** environ;

namespace zemri::learner::bench {

namespace {

// Starts `program -f STEM ARGS...` in folder (as the window runs the learner
// programs, so that what they print names the files alone, not the
// folder) with the file actions given; its process id, or -1.
pid_t startProgram(const std::string& program, const std::string& folder, const std::string& stem,
                   const std::vector<std::string>& args, posix_spawn_file_actions_t& actions) {
    std::error_code error;
    // Made absolute while still in the benchmark's own folder: the child changes folder before the
    // program is loaded, so a relative path would be looked up in the wrong place.
    const std::string path = std::filesystem::absolute(program, error).string();
    if (error || posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) != 0) return -1;
    std::vector<std::string> words{program, "-f", stem};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers refer into words, which must not change or go away before posix_spawn
    // returns.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid;
    return posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

// True when the process ends with exit status 0.
bool succeeds(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // A child killed by a signal has no exit status and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

double seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

double timeProgram(const std::string& program, const std::string& folder) {
    return timeProgram(program, folder, "quarto", {});
}

double timeProgram(const std::string& program, const std::string& folder, const std::string& stem,
                   const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The clock starts before the spawn, so process start-up is part of the measured time.
    const auto start = Clock::now();
    const pid_t pid = startProgram(program, folder, stem, args, actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid < 0) return -1;
    const bool ok = succeeds(pid);
    const double t = seconds(start);
    return ok ? t : -1;
}

std::optional<std::string> programOutput(const std::string& program, const std::string& folder,
                                         const std::string& stem,
                                         const std::vector<std::string>& args) {
    int pipeEnds[2];
    // Close-on-exec keeps the original pipe ends out of the program; the copy that dup2 makes as
    // descriptor 1 does not inherit the flag and stays open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    const pid_t pid = startProgram(program, folder, stem, args, actions);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or the read loop would never see the end of the
    // output.
    close(pipeEnds[1]);
    std::string output;
    if (pid >= 0) {
        char buffer[65536];
        ssize_t got;
        // Reads to the end before waiting for the child: waiting first could hang for good, with
        // the child blocked on a full pipe. An interrupted read is retried, and other errors end
        // the loop.
        while ((got = read(pipeEnds[0], buffer, sizeof buffer)) != 0) {
            if (got > 0)
                output.append(buffer, static_cast<std::size_t>(got));
            else if (errno != EINTR)
                break;
        }
    }
    close(pipeEnds[0]);
    if (pid < 0 || !succeeds(pid)) return std::nullopt;
    return output;
}

}  // namespace zemri::learner::bench
