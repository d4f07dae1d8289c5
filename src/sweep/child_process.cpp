/*
 * Forks a child that redirects its standard streams and execs the program, then polls in the
 * parent until it has ended and turns the wait status into a ChildOutcome. A failure before or in
 * exec travels back as an errno value through a close-on-exec pipe: the parent reads a whole int
 * when the start failed and end of file when exec succeeded. ForkOwnChild opens the child's life
 * and ForgetOwnChild closes it, after the last waitpid.
 */
#include "sweep/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "sweep/stray_children.h"

namespace zemri::sweep {

namespace {

// In the child between fork and exec only async-signal-safe calls are made.
[[noreturn]] void StartInChild(const char* program, char* const* argv, const char* folder,
                               const char* outFile, const char* errFile, int report) {
    int error = 0;
    const int in = open("/dev/null", O_RDONLY);
    if (in < 0 || chdir(folder) != 0) error = errno;
    const int out = error ? -1 : open(outFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!error && out < 0) error = errno;
    const int err = error ? -1 : open(errFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!error && err < 0) error = errno;
    if (!error && (dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)) error = errno;
    if (!error) {
        execv(program, argv);
        error = errno;
    }
    // The parent takes a whole int as a failed start, so nothing is written unless execution falls
    // through to here. The 127 is not reported, since the parent returns startError first.
    [[maybe_unused]] const ssize_t written = write(report, &error, sizeof error);
    _exit(127);
}

}  // namespace

ChildOutcome RunChild(const std::string& program, const std::vector<std::string>& args,
                      const std::string& folder, const std::string& outFile,
                      const std::string& errFile, int timeoutSeconds,
                      const std::atomic<bool>* cancel) {
    ChildOutcome outcome;
    // execv wants writable strings, so argv points into this copy, which must stay unchanged until
    // the fork. It is built before the fork because allocating is not async-signal-safe.
    std::vector<std::string> words = args;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // The child reports a failure to start through a pipe that exec closes.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        outcome.startError = std::strerror(errno);
        return outcome;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ForkOwnChild();
    if (child < 0) {
        outcome.startError = std::strerror(errno);
        close(report[0]);
        close(report[1]);
        return outcome;
    }
    if (child == 0)
        StartInChild(program.c_str(), argv.data(), folder.c_str(), outFile.c_str(), errFile.c_str(),
                     report[1]);
    // The parent's own write end has to go first; while it stayed open, the read below would never
    // see end of file after a successful exec.
    close(report[1]);
    int error = 0;
    ssize_t got;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);

    int status = 0;
    const auto deadline = start + std::chrono::seconds(timeoutSeconds);
    std::optional<std::chrono::steady_clock::time_point> killAt;
    while (true) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) break;
        const auto now = std::chrono::steady_clock::now();
        if (!killAt) {
            // Cancel is tested before the limit, so a run that meets both in one pass counts as
            // cancelled, not as timed out.
            if (cancel && *cancel)
                outcome.cancelled = true;
            else if (timeoutSeconds > 0 && now >= deadline)
                outcome.timedOut = true;
            if (outcome.cancelled || outcome.timedOut) {
                // Time to stop what it runs and write what it has; then no more.
                kill(child, SIGTERM);
                // Setting killAt also keeps this branch from running again, so SIGTERM is sent
                // once. With a limit of 10 seconds, SIGTERM goes out at about 10 and SIGKILL at
                // about 12.
                killAt = now + std::chrono::seconds(kStopGraceSeconds);
            }
        } else if (!outcome.killed && now >= *killAt) {
            kill(child, SIGKILL);
            outcome.killed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ForgetOwnChild(child);
    outcome.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Tested only after the wait, so that a child that failed to start is reaped too.
    if (got == static_cast<ssize_t>(sizeof error)) {
        outcome.startError = std::strerror(error);
        return outcome;
    }
    outcome.started = true;
    // The time limit outranks how the program ended: one that exits with 0 after SIGTERM still
    // gets 124. A cancelled run keeps its real status, such as 143 (128 + 15) when SIGTERM ended
    // it.
    if (outcome.timedOut) {
        outcome.status = 124;
    } else if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
        outcome.status = 128 + outcome.signal;
    } else {
        outcome.status = WEXITSTATUS(status);
    }
    return outcome;
}

}  // namespace zemri::sweep
