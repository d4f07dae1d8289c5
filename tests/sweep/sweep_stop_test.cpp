// zemri-sweep stopping its runs, at --timeout and when it is interrupted:
// SIGTERM first, SIGKILL after the grace for a batch tool that ignores it,
// and with the real zemri-batch no learner program left running, nor with
// a batch tool that had to be killed.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "support/hanging_learner.h"
#include "sweep/child_process.h"
#include "sweep_fixture.h"

namespace zemri::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Generous beside the grace, short beside the five minutes the stubborn
// stand-in would take.
constexpr auto kPromptly = std::chrono::seconds(60);

class SweepStopTest : public SweepTest {
protected:
    // Waits (at most a minute) until the stand-in batch tool has begun the
    // run of file.
    void WaitUntilRunStarted(const std::string& file) {
        for (int wait = 0; wait < 600; ++wait) {
            if (ReadBytes(Work("runs.log")).find(file) != std::string::npos) return;
            usleep(100000);
        }
        ADD_FAILURE() << "the run of " << file << " never started";
    }

    // The real zemri-batch in a folder of its own beside the learner given
    // and a rule generator that prints nothing.
    std::string RealBatchBeside(const std::string& learnerScript) {
        const auto bin = folder / "real-bin";
        std::filesystem::create_directories(bin);
        std::filesystem::copy_file(ZEMRI_BATCH_PROGRAM, bin / "zemri-batch");
        WriteBytes(bin / "c4.5", "#!/bin/sh\n" + learnerScript);
        WriteBytes(bin / "c4.5rules", "#!/bin/sh\nexit 0\n");
        for (const char* name : {"c4.5", "c4.5rules"})
            std::filesystem::permissions(bin / name, std::filesystem::perms::owner_all);
        return (bin / "zemri-batch").string();
    }
};

TEST_F(SweepStopTest, ABatchToolThatIgnoresSigtermIsKilledAfterTheGrace) {
    static_assert(sweep::kStopGraceSeconds > 0 && sweep::kStopGraceSeconds < 10);
    EventFile("stubborn.csv", 1, "stubborn\r\n");
    EventFile("one.csv", 2);

    // At the time limit: the row keeps the status of a run that timed out.
    const auto start = Clock::now();
    const Outcome timedOut = Sweep({"--timeout", "1", "--out", "t.csv", "stubborn.csv", "one.csv"});
    EXPECT_LT(Clock::now() - start, kPromptly);
    ASSERT_EQ(timedOut.status, 0) << timedOut.err;
    const auto table = Table("t.csv");
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1][0], "stubborn.csv");
    EXPECT_EQ(table[1][1], "124");
    EXPECT_EQ(table[1][2], "stopped after 1 seconds (--timeout)");
    EXPECT_EQ(table[2][1], "0");

    // Interrupted: the sweep waits for its run only as long as the grace.
    std::filesystem::remove(Work("runs.log"));
    const pid_t sweeping =
        StartProgram(sweep.string(), {"--jobs", "1", "--out", "u.csv", "stubborn.csv"});
    ASSERT_GT(sweeping, 0);
    WaitUntilRunStarted("stubborn.csv");
    const auto interrupted = Clock::now();
    kill(sweeping, SIGINT);
    const Outcome outcome = FinishProgram(sweeping);
    EXPECT_LT(Clock::now() - interrupted, kPromptly);
    EXPECT_EQ(outcome.status, 130);
    EXPECT_NE(outcome.err.find("interrupted after 0 of 1 runs"), std::string::npos) << outcome.err;
}

TEST_F(SweepStopTest, TheLearnerOfABatchToolThatHadToBeKilledIsEnded) {
    EventFile("stubborn.csv", 1, "stubborn\r\n");
    EventFile("one.csv", 2);
    for (const bool byTimeout : {true, false}) {
        SCOPED_TRACE(byTimeout ? "--timeout" : "SIGINT to the sweep");
        HangingLearner learner(folder / "learner.pid");
        std::filesystem::remove(folder / "learner.pid");
        WriteBytes(folder / "bin" / "c4.5", "#!/bin/sh\n" + learner.Script());
        std::filesystem::permissions(folder / "bin" / "c4.5", std::filesystem::perms::owner_all);
        // At the time limit another run goes on beside it, and ends as usual.
        std::vector<std::string> args{"--jobs", "2", "--out", "t.csv", "stubborn.csv"};
        if (byTimeout) args.insert(args.end(), {"--timeout", "1", "one.csv"});
        const pid_t sweeping = StartProgram(sweep.string(), args);
        ASSERT_GT(sweeping, 0);
        const pid_t hanging = learner.WaitUntilStarted();
        ASSERT_GT(hanging, 0) << "the learner never started";
        if (!byTimeout) kill(sweeping, SIGINT);
        const Outcome outcome = FinishProgram(sweeping);
        EXPECT_TRUE(learner.GoneWithinAMinute()) << "learner " << hanging << " still runs";
        if (byTimeout) {
            ASSERT_EQ(outcome.status, 0) << outcome.err;
            const auto table = Table("t.csv");
            ASSERT_EQ(table.size(), 3u);
            EXPECT_EQ(table[1][1], "124");
            EXPECT_EQ(table[2][0], "one.csv");
            EXPECT_EQ(table[2][1], "0");
        } else {
            EXPECT_EQ(outcome.status, 130) << outcome.err;
        }
        std::filesystem::remove(Work("t.csv"));
    }
}

TEST_F(SweepStopTest, NoLearnerProgramIsLeftAfterATimeoutOrAnInterrupt) {
    EventFile("one.csv", 1);
    for (const bool byTimeout : {true, false}) {
        SCOPED_TRACE(byTimeout ? "--timeout" : "SIGTERM to the sweep");
        HangingLearner learner(folder / "learner.pid");
        std::filesystem::remove(folder / "learner.pid");
        const std::string batch = RealBatchBeside(learner.Script());
        // A learning run at the first press; the learner never ends by itself
        // within the batch tool's own limit of ten minutes.
        std::vector<std::string> args{"--batch", batch,  "--set", "Y=1",
                                      "--keep",  "runs", "--out", "t.csv"};
        if (byTimeout) args.insert(args.end(), {"--timeout", "5"});
        args.push_back("one.csv");
        const pid_t sweeping = StartProgram(sweep.string(), args);
        ASSERT_GT(sweeping, 0);
        const pid_t hanging = learner.WaitUntilStarted();
        ASSERT_GT(hanging, 0) << "the learner never started";
        if (!byTimeout) kill(sweeping, SIGTERM);
        const Outcome outcome = FinishProgram(sweeping);
        EXPECT_TRUE(learner.GoneWithinAMinute()) << "learner " << hanging << " still runs";
        if (byTimeout) {
            ASSERT_EQ(outcome.status, 0) << outcome.err;
            const auto table = Table("t.csv");
            ASSERT_EQ(table.size(), 2u);
            EXPECT_EQ(table[1][2], "124");
            EXPECT_EQ(table[1][3], "stopped after 5 seconds (--timeout)");
        } else {
            EXPECT_EQ(outcome.status, 130) << outcome.err;
            EXPECT_EQ(Table("t.csv").size(), 1u) << "the stopped run left no row";
        }
        // The batch tool stopped the learner and wrote what a failed run writes.
        const auto kept = folder / "work" / "runs";
        std::string errors;
        for (const auto& run : std::filesystem::directory_iterator(kept))
            errors = ReadBytes(run.path() / "errors.txt");
        EXPECT_EQ(errors, "zemri-batch: stopped by SIGTERM\nZemri+: c4.5.exe was stopped.\n");
        std::filesystem::remove_all(kept);
        std::filesystem::remove(Work("t.csv"));
        std::filesystem::remove_all(folder / "real-bin");
    }
}

}  // namespace
}  // namespace zemri::testing
