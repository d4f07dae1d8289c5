// Our learner programs when their standard output cannot be written: a full
// device or a pipe whose reader has gone is a failed run, not a success.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

extern char** environ;

namespace zemri::testing {
namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;  // exit status, or 128 + the signal that ended it
    std::string err;
};

// Runs program -f quarto in the working directory with its standard output on
// output and its standard error in a file.
Ran RunLearner(const fs::path& program, int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string name = program.string(), flag = "-f", stem = "quarto";
    char* argv[] = {name.data(), flag.data(), stem.data(), nullptr};
    pid_t child = 0;
    Ran ran;
    const int spawned = posix_spawn(&child, name.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return ran;
    int status = 0;
    waitpid(child, &status, 0);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ran.err = ReadBytes("err.txt");
    return ran;
}

TEST(LearnerOutput, AnOutputThatCannotBeWrittenFailsTheRun) {
    const fs::path bin = ZEMRI_BIN_DIR;
    if (!fs::exists(bin / "c4.5") || !fs::exists(bin / "c4.5rules"))
        GTEST_SKIP() << "the learner programs are not built";
    ScratchDir scratch;
    const fs::path cases = fs::path(ZEMRI_CASES_DIR) / "plant-005";
    fs::copy_file(cases / "quarto.names", "quarto.names");
    fs::copy_file(cases / "quarto.data", "quarto.data");
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(null, 0);
    ASSERT_EQ(RunLearner(bin / "c4.5", null).status, 0);  // the trees for c4.5rules
    ASSERT_EQ(RunLearner(bin / "c4.5rules", null).status, 0);
    close(null);

    for (const char* program : {"c4.5", "c4.5rules"}) {
        if (fs::exists("/dev/full")) {
            const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
            ASSERT_GE(full, 0);
            const Ran ran = RunLearner(bin / program, full);
            close(full);
            EXPECT_EQ(ran.status, 1) << program;
            EXPECT_EQ(ran.err, std::string(program) + ": cannot write standard output\n");
        }
        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        close(fds[0]);
        const Ran ran = RunLearner(bin / program, fds[1]);
        close(fds[1]);
        EXPECT_NE(ran.status, 0) << program << " with a closed pipe";
    }
}

}  // namespace
}  // namespace zemri::testing
