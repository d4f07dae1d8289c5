#pragma once
// A body run in a forked child whose files cannot grow past a size: a write
// beyond it fails with EFBIG (SIGXFSZ is ignored), the way a write to a device
// that fills up fails with ENOSPC, and it takes neither root nor a small file
// system. The child works on a copy of the caller's state, so whatever the body
// changes in memory is gone afterwards; what it wrote to files stays. Its
// answer comes back through a pipe, which the limit does not touch.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <exception>
#include <functional>
#include <string>

namespace zemri::testing {

struct LimitedRun {
    bool returned = false;  // the body returned; otherwise answer says why not
    std::string answer;     // what the body returned
};

// Runs body in a child whose files may hold at most limitBytes bytes. An
// exception out of the body, a crash or a limit that cannot be set is told
// in answer with returned false.
inline LimitedRun RunWithFileSizeLimit(size_t limitBytes,
                                       const std::function<std::string()>& body) {
    int channel[2];
    if (pipe(channel) != 0) return {false, "no pipe"};
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return {false, "no child"};
    }
    if (child == 0) {
        close(channel[0]);
        std::string answer;
        int status = 0;
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(limitBytes);
        if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            answer = "the file size limit cannot be set";
            status = 3;
        } else {
            try {
                answer = body();
            } catch (const std::exception& failure) {
                answer = std::string("exception: ") + failure.what();
                status = 1;
            } catch (...) {
                answer = "an exception that is no std::exception";
                status = 2;
            }
        }
        const char* data = answer.data();
        size_t left = answer.size();
        while (left > 0) {
            const ssize_t n = write(channel[1], data, left);
            if (n <= 0) break;
            data += n;
            left -= static_cast<size_t>(n);
        }
        _exit(status);  // no destructors, no exit handlers of the copied test
    }
    close(channel[1]);
    LimitedRun run;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        run.answer.append(buffer, static_cast<size_t>(n));
    }
    close(channel[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    run.returned = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (WIFSIGNALED(status)) run.answer += "ended by signal " + std::to_string(WTERMSIG(status));
    return run;
}

}  // namespace zemri::testing
