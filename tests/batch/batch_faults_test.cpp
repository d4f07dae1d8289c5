// zemri-batch when things go wrong around it: learner programs that hang,
// flood, leave children behind or write to their error stream, a standard
// output that cannot be written, and an event file that is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "batch/batch_run.h"
#include "batch_fixture.h"
#include "learning/program_launcher.h"
#include "support/hanging_learner.h"
#include "support/scratch_dir.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

// The shortest useful batch: one sensor value and one actuator press. With Y set to 1 that press
// is enough to start a learning run.
const std::string kOnePress = CrLf({"Sensor_1;A", "Atuador;Ex"});

class BatchFaultTest : public BatchTest {
protected:
    // The stand-in learner programs, with c4.5 replaced by script.
    void InstallLearner(const std::string& script) {
        // The order matters: the stub programs are installed first and then c4.5 alone is
        // overwritten, so the rule generator still answers with RuleOutput.
        InstallWithStubLearner(RuleOutput());
        WriteBytes(folder / "bin" / "c4.5", "#!/bin/sh\n" + script);
        WriteBytes(Work("run.csv"), kOnePress);
    }
    // One rule in the generator's print format. Read back, it appears in Memo7 as " Sensor_1=A,
    // A_, ok 0, nok 0".
    static std::string RuleOutput() {
        return "Rule 1:\n    \tSensor_1 = A\n\t->  class A_  [70.7%]\n\n";
    }

    // Runs the program with its standard output on fd, made by makeOutput
    // (which may close what the child must not hold); standard error is kept.
    Outcome RunWithOutput(const std::vector<std::string>& args, int output) {
        // Standard error goes to a file, which is read only after the child has ended. The caller
        // keeps output and closes it after this call.
        const std::string err = (folder / "stderr").string();
        const pid_t child = StartChild(Work(), program.string(), args, {}, output, err);
        Outcome outcome;
        if (child < 0) return outcome;
        outcome.status = WaitForChild(child);
        outcome.err = ReadBytes(err);
        return outcome;
    }
};

TEST_F(BatchFaultTest, LearnerProgramsThatMisbehave) {
    const struct {
        const char* name;
        std::string learner;
        int status;
        std::string err;
    } cases[] = {
        {"never ends", "echo x\nexec sleep 1000\n", 1,
         "Zemri+: c4.5.exe did not finish within 1 s.\n"},
        {"prints without end", "exec yes endless\n", 1,
         "Zemri+: c4.5.exe printed more than 64 MiB.\n"},
        {"leaves a child behind", "echo x\nsleep 30 &\n", 0, ""},
        {"writes to its error stream", "echo 'c4.5: something' >&2\n", 0, ""},
    };
    for (const auto& c : cases) {
        InstallLearner(c.learner);
        const auto start = std::chrono::steady_clock::now();
        const Outcome outcome =
            Run({"--set", "Y=1", "--program-timeout", "1", "--dump", "d", "run.csv"});
        // The limit lies well above the 1 s timeout but below the 30 s of the child left behind
        // and the 1000 s of the hanging learner, so passing shows that the run waited for neither.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << c.name;
        EXPECT_EQ(outcome.status, c.status) << c.name;
        EXPECT_EQ(outcome.err, c.err) << c.name;
        // A failed run stops before the rule generator; the batch stays.
        const std::string embryonic = ReadBytes(Work("d/Memo7.txt"));
        const std::string store = ReadBytes(Work("d/Memo3.txt"));
        // After a successful run the stored row has become a rule and the store is empty. After a
        // failed one the row stays: A from Sensor_1, B in the five columns that had no event, then
        // the class A_.
        if (c.status == 0) {
            EXPECT_EQ(embryonic, CrLf({" Sensor_1=A, A_, ok 0, nok 0"})) << c.name;
            EXPECT_EQ(store, "") << c.name;
        } else {
            EXPECT_EQ(outcome.out, "") << c.name << ": no report";
            EXPECT_EQ(embryonic, "") << c.name;
            EXPECT_EQ(store, CrLf({"A, B, B, B, B, B, A_"})) << c.name;
        }
        // Puts the program and its bin folder back as they were, so that the next case installs
        // its own learner from the same start.
        std::filesystem::remove_all(folder / "bin");
        program = ZEMRI_BATCH_PROGRAM;
    }
}

TEST_F(BatchFaultTest, AStopSignalEndsTheHangingLearnerAndTheRunAsAFailure) {
    // The expected status is 128 plus the signal's number: 15 gives 143 for SIGTERM, 2 gives 130
    // for SIGINT.
    const struct {
        int signal;
        int status;
        const char* name;
    } cases[] = {{SIGTERM, 143, "SIGTERM"}, {SIGINT, 130, "SIGINT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HangingLearner learner(folder / "learner.pid");
        InstallLearner(learner.Script());
        // A pid file left by the previous signal's case could be taken for a learner that has
        // already started.
        std::filesystem::remove(folder / "learner.pid");
        const std::string err = (folder / "stderr").string();
        const pid_t batch =
            StartChild(Work(), program.string(),
                       {"--set", "Y=1", "--dump", "d", "--metrics", "m.csv", "run.csv"},
                       (folder / "stdout").string(), -1, err);
        ASSERT_GT(batch, 0);
        // The signal must not be sent before the learner runs; a stop between programs ends the
        // replay with another message, as the next test shows.
        const pid_t hanging = learner.WaitUntilStarted();
        ASSERT_GT(hanging, 0) << "the learner never started";
        // Only the batch program gets the signal, so the learner's end, checked below, has to be
        // the batch program's doing.
        kill(batch, c.signal);
        EXPECT_EQ(WaitForChild(batch), c.status);
        EXPECT_EQ(ReadBytes(err), "zemri-batch: stopped by " + std::string(c.name) +
                                      "\nZemri+: c4.5.exe was stopped.\n");
        EXPECT_TRUE(learner.GoneWithinAMinute()) << "learner " << hanging << " still runs";
        // What a failed run writes.
        EXPECT_EQ(ReadBytes(Work("d/Memo3.txt")), CrLf({"A, B, B, B, B, B, A_"}));
        EXPECT_NE(ReadBytes(Work("m.csv")).find("press,"), std::string::npos);
        std::filesystem::remove_all(folder / "bin");
        // Without this the next case could find the dump of this one and pass on it.
        std::filesystem::remove_all(Work("d"));
        program = ZEMRI_BATCH_PROGRAM;
    }
}

// A stop that comes while no outside program runs (here: right after the
// stand-in learner of the first press ended at once) ends the replay after
// the event under way.
TEST(BatchStop, AStopBetweenProgramsEndsTheReplayAfterThatEvent) {
    class StoppingLauncher : public ProgramLauncher {
    public:
        int stopSignal = 0;
        std::optional<std::string> Run(const std::string& commandLine,
                                       const std::string&) override {
            // Set from the first call on, yet the rule generator's call must still follow: the
            // rule expected in Memo7 comes from its output.
            stopSignal = SIGTERM;
            // Tests for the prefix "c4.5rules"; looking for "c4.5" would match the learner's
            // command as well.
            if (commandLine.rfind("c4.5rules", 0) == 0)
                return "Rule 1:\n    \tSensor_1 = A\n\t->  class A_  [70.7%]\n\n";
            // An empty text is still a value in the optional, unlike nullopt.
            return std::string();
        }
    } launcher;
    ScratchDir scratch;
    // Two presses, of which only the first may be replayed: the expected ListBox1 ends after the
    // second of these four events.
    WriteBytes("run.csv", CrLf({"Sensor_1;A", "Atuador;Ex", "Sensor_1;B", "Atuador;Ex"}));
    batch::BatchOptions options;
    options.eventFile = "run.csv";
    options.settings = {{"Y", "1"}};
    options.dumpDir = "d";
    options.metricsFile = "m.csv";
    std::ostringstream out, errors;
    const int status = batch::RunBatch(options, scratch.path().string(), out, errors, &launcher,
                                       [&] { return launcher.stopSignal; });
    EXPECT_EQ(status, 143);
    EXPECT_EQ(errors.str(), "zemri-batch: stopped by SIGTERM\nZemri+: The replay was stopped.\n");
    EXPECT_EQ(ReadBytes("d/ListBox1.txt"), CrLf({"Sensor_1, A", "Atuador, Ex"}));
    EXPECT_EQ(ReadBytes("d/Memo7.txt"), CrLf({" Sensor_1=A, A_, ok 0, nok 0"}))
        << "the learning run of the first press is whole";
    const std::string figures = ReadBytes("m.csv");
    EXPECT_EQ(std::count(figures.begin(), figures.end(), '\n'), 2) << figures;
}

TEST_F(BatchFaultTest, ProgramTimeoutMustBeSecondsAboveZero) {
    WriteBytes(Work("run.csv"), kOnePress);
    // Some of these do parse as numbers: "nan", "inf" and "1e99" are refused for their value, "1s"
    // and " 5" for the extra characters. Status 2 sets a bad command line apart from a failed run,
    // which gives 1.
    for (const char* value : {"0", "-1", "abc", "", "1s", "nan", "inf", " 5", "1e99"}) {
        const Outcome outcome = Run({"--program-timeout", value, "run.csv"});
        EXPECT_EQ(outcome.status, 2) << value;
        EXPECT_NE(outcome.err.find("--program-timeout"), std::string::npos) << value;
    }
    EXPECT_EQ(Run({"--program-timeout", "0.5", "run.csv"}).status, 0);
    // Both values are valid alone; giving the option twice is what is refused.
    EXPECT_EQ(Run({"--program-timeout", "1", "--program-timeout", "2", "run.csv"}).status, 2);
}

TEST_F(BatchFaultTest, AStandardOutputThatCannotBeWrittenIsAFailure) {
    WriteBytes(Work("run.csv"), kOnePress);
    // A device that is always full.
    if (std::filesystem::exists("/dev/full")) {
        // Close-on-exec keeps this descriptor itself from being inherited by the started program,
        // which should hold the device only as its standard output.
        const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(full, 0);
        const Outcome outcome = RunWithOutput({"--dump", "d", "run.csv"}, full);
        close(full);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "Zemri+: Cannot write the standard output.\n");
        EXPECT_TRUE(std::filesystem::exists(Work("d/state.txt"))) << "the dump is still written";
    }
    // A pipe whose reader has gone.
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    // With the read end closed before the child starts, its writes fail with EPIPE and raise
    // SIGPIPE, which by default kills a process. The expected status and message require the
    // program to outlive that signal.
    close(fds[0]);
    const Outcome outcome = RunWithOutput({"run.csv"}, fds[1]);
    close(fds[1]);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "Zemri+: Cannot write the standard output.\n");
}

TEST_F(BatchFaultTest, AMissingEventFileLeavesTheStartStateInTheDump) {
    const Outcome outcome = Run({"--dump", "d", "missing.csv"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "Zemri+: Cannot open file missing.csv.\n");
    // No event was read, so this entry and the count of 1 below belong to the start state.
    EXPECT_EQ(ReadBytes(Work("d/ListBox1.txt")), CrLf({"Atuador, A_"}));
    const std::string state = ReadBytes(Work("d/state.txt"));
    // The line end is part of the search, so that a count such as 10 does not match.
    EXPECT_NE(state.find("StatusBar1=Eventos = 1\r\n"), std::string::npos) << state;
    EXPECT_NE(state.find("Panel2=1\r\n"), std::string::npos) << state;
}

}  // namespace
}  // namespace zemri::testing
