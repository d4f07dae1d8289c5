// Strays, the children of the sweep that RunChild did not start: those that
// ended are reaped and those that run are ended, with the process group they
// lead, while a child of RunChild's own is left for its own wait.
#include "sweep/stray_children.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace zemri::sweep {
namespace {

// Whether id is this process's child still: running, or ended and not reaped.
bool StillAChild(pid_t id) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(id), &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

// Waits (at most a minute) until id has ended, reaped or not.
bool EndsWithinAMinute(pid_t id) {
    for (int wait = 0; wait < 600; ++wait) {
        std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
        std::string line;
        std::getline(stat, line);
        const size_t name = line.rfind(')');
        if (name == std::string::npos || name + 2 >= line.size() || line[name + 2] == 'Z')
            return true;
        usleep(100000);
    }
    return false;
}

class StrayChildrenTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!BecomeSubreaper()) GTEST_SKIP() << "no child subreaper on this platform";
    }
    void TearDown() override { prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0); }

    // Grandchildren orphaned by a child that ends: one that runs in a
    // session of its own, one that runs in this process's group (which is
    // not to be killed with it) and one that ends at once.
    void Orphans(pid_t& leader, pid_t& member, pid_t& ended) {
        int ids[2];
        ASSERT_EQ(pipe(ids), 0);
        const pid_t middle = fork();
        ASSERT_GE(middle, 0);
        if (middle == 0) {
            pid_t three[3];
            three[0] = fork();
            if (three[0] == 0) {
                setsid();
                for (;;) pause();
            }
            three[1] = fork();
            if (three[1] == 0)
                for (;;) pause();
            three[2] = fork();
            if (three[2] == 0) _exit(0);
            [[maybe_unused]] const ssize_t written = write(ids[1], three, sizeof three);
            _exit(0);
        }
        close(ids[1]);
        pid_t three[3] = {-1, -1, -1};
        ASSERT_EQ(read(ids[0], three, sizeof three), static_cast<ssize_t>(sizeof three));
        close(ids[0]);
        ASSERT_EQ(waitpid(middle, nullptr, 0), middle);
        leader = three[0];
        member = three[1];
        ended = three[2];
        ASSERT_TRUE(StillAChild(leader));
        ASSERT_TRUE(StillAChild(member));
        ASSERT_TRUE(EndsWithinAMinute(ended));
    }
};

TEST_F(StrayChildrenTest, StraysAreReapedAndEndedAndOwnChildrenLeftAlone) {
    const pid_t own = ForkOwnChild();
    ASSERT_GE(own, 0);
    if (own == 0) _exit(7);
    ASSERT_TRUE(EndsWithinAMinute(own));
    pid_t leader = -1, member = -1, ended = -1;
    Orphans(leader, member, ended);
    if (HasFatalFailure()) return;

    ReapEndedStrays();
    EXPECT_FALSE(StillAChild(ended)) << "an ended stray was not reaped";
    for (const pid_t running : {leader, member}) {
        EXPECT_TRUE(StillAChild(running)) << "a running stray was reaped";
        EXPECT_EQ(kill(running, 0), 0) << "a running stray was ended";
    }
    EXPECT_TRUE(StillAChild(own)) << "a child of its own was reaped";

    EndStrays();
    for (const pid_t running : {leader, member}) {
        EXPECT_FALSE(StillAChild(running)) << "a running stray was not ended";
        if (StillAChild(running)) {
            kill(running, SIGKILL);
            waitpid(running, nullptr, 0);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(own, &status, 0), own) << "a child of its own was reaped";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
    ForgetOwnChild(own);
}

}  // namespace
}  // namespace zemri::sweep
