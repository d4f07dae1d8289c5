// Outside programs that never end, flood their output, leave children behind
// or write to their error stream: the runner ends them and the operator
// action fails with a message; nothing hangs and nothing else is lost.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "support/learning_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

// Whether the process is gone (or only a zombie waiting for its parent),
// waiting up to ten seconds for it to go.
bool ProcessEnds(const std::filesystem::path& pidFile) {
    // The script under test writes this file itself, so a missing file or one without a positive
    // number means it never got that far, and the answer is false rather than "gone".
    std::ifstream in(pidFile);
    long pid = 0;
    if (!(in >> pid) || pid <= 0) return false;
    for (int i = 0; i < 1000; ++i) {
        // The stat file is opened afresh on each pass, since its text is a snapshot. Once the
        // process is gone the open fails and text stays empty.
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The program name stands in parentheses and may itself contain one, so the state letter
        // is looked for after the last ')'.
        const size_t close = text.rfind(')');
        if (text.empty() || (close != std::string::npos && text.compare(close, 4, ") Z ") == 0))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class MisbehavingProgramTest : public LearningTest {
protected:
    // Going through RunOperatorAction turns a failed run into false plus an entry in
    // host.messages, so a test can check both and go on.
    bool Run(const std::string& commandLine, TextList& view) {
        return form.RunOperatorAction([&] { form.RunDosInMemo(commandLine, view); });
    }
};

TEST_F(MisbehavingProgramTest, AProgramThatNeverEndsIsEndedAtTheTimeLimit) {
    // The shell writes its id before exec, and exec keeps that id, so hangs.pid names the sleep
    // that has to be ended and not a shell that is already gone.
    ScratchDir::WriteScript(programs / "hangs", "echo $$ > hangs.pid\necho x\nexec sleep 1000\n");
    form.ProgramTimeLimitSeconds = 1;
    EXPECT_FALSE(Run("hangs -f quarto", form.Memo5));
    // The message names the program alone, without the arguments of the command line.
    EXPECT_EQ(host.messages, Strings{"Zemri+|hangs did not finish within 1 s."});
    EXPECT_EQ(Lines(form.Memo5), Strings{"x"});  // what it printed is shown
    EXPECT_TRUE(ProcessEnds("hangs.pid"));
}

TEST_F(MisbehavingProgramTest, AFractionOfASecondIsShownAsGiven) {
    ScratchDir::WriteScript(programs / "hangs", "exec sleep 1000\n");
    form.ProgramTimeLimitSeconds = 0.25;
    EXPECT_FALSE(Run("hangs", form.Memo5));
    EXPECT_EQ(host.messages, Strings{"Zemri+|hangs did not finish within 0.25 s."});
}

TEST_F(MisbehavingProgramTest, WhatAProgramLeavesRunningIsEndedWhenItEnds) {
    // The left-behind children hold the output open; one of them would still
    // write. Neither is waited for.
    ScratchDir::WriteScript(programs / "forks",
                            "sleep 30 &\necho $! > child.pid\n"
                            "(sleep 0.3; echo late) &\n"
                            "echo early\n");
    // The sleep of 30 s holds the output open, so a runner that waited for the end of the output
    // would need at least that long. The 20 s bound tells the two apart and still leaves room for
    // a slow machine.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Run("forks", form.Memo1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // "late" is due 0.3 s after the script has ended, so its absence shows that the run is over
    // when the script is, not when the output falls silent.
    EXPECT_EQ(Lines(form.Memo1), Strings{"early"});
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(ProcessEnds("child.pid"));
}

TEST_F(MisbehavingProgramTest, AProgramThatPrintsWithoutEndIsEndedPastTheOutputLimit) {
    ScratchDir::WriteScript(programs / "floods", "echo $$ > floods.pid\nexec yes endless\n");
    form.Memo1.Add("before");
    EXPECT_FALSE(Run("floods", form.Memo1));
    EXPECT_EQ(host.messages, Strings{"Zemri+|floods printed more than 64 MiB."});
    // Unlike a run cut off by the time limit, a flooding program leaves none of its output in the
    // view; the earlier line stays.
    EXPECT_EQ(Lines(form.Memo1), Strings{"before"});
    EXPECT_TRUE(ProcessEnds("floods.pid"));
}

TEST_F(MisbehavingProgramTest, OutputUpToTheLimitIsKeptAndOneByteMoreIsTooMuch) {
    // head prints exactly as many NUL bytes as its argument says, which lets the test hit the
    // limit to the byte.
    ScratchDir::WriteScript(programs / "prints", "exec head -c \"$1\" /dev/zero\n");
    // 64 shifted left by 20 is 67,108,864 bytes, the 64 MiB the message speaks of.
    constexpr size_t kLimit = size_t{64} << 20;
    const struct {
        size_t bytes;
        ProgramRun::Outcome outcome;
        size_t kept;
    } cases[] = {
        {kLimit, ProgramRun::Outcome::Ended, kLimit},
        {kLimit + 1, ProgramRun::Outcome::TooMuchOutput, kLimit},
    };
    // With 67,108,864 bytes the run counts as Ended and the output is whole; with 67,108,865 it is
    // TooMuchOutput and the output is cut to the limit, so the extra byte is not kept.
    for (const auto& c : cases) {
        // The launcher is called directly because a view drops NUL bytes, which would hide how
        // much was captured.
        const ProgramRun run = SystemProgramLauncher().RunWithin(
            "prints " + std::to_string(c.bytes), programs.string(), ProgramLimits());
        EXPECT_EQ(run.outcome, c.outcome) << c.bytes;
        EXPECT_EQ(run.output.size(), c.kept) << c.bytes;
    }
}

TEST_F(MisbehavingProgramTest, StandardErrorGoesToTheNullDevice) {
    // The second command prints where the shell's own descriptor 2 points, so the view shows the
    // target itself and not just that the error text is missing.
    ScratchDir::WriteScript(programs / "errors",
                            "echo 'to the error stream' >&2\nreadlink /proc/$$/fd/2\n");
    EXPECT_TRUE(Run("errors", form.Memo1));
    EXPECT_EQ(Lines(form.Memo1), Strings{"/dev/null"});
}

TEST_F(MisbehavingProgramTest, TheProgramRunsInAGroupOfItsOwn) {
    // ps prints the shell's process group, tr strips the padding, and the second line is the
    // shell's process id. The two are equal only when the shell leads its group, which lets one
    // signal to the group reach its children too.
    ScratchDir::WriteScript(programs / "group", "ps -o pgid= -p $$ | tr -d ' '\necho $$\n");
    EXPECT_TRUE(Run("group", form.Memo1));
    ASSERT_EQ(form.Memo1.Count(), 2);
    EXPECT_EQ(form.Memo1.Get(0), form.Memo1.Get(1));
}

// A host that answers "go on" a few times, then "stop".
class StoppingHost : public FakeHost {
public:
    // How many questions are answered with true; with 0 the first one already stops the program.
    int goOn = 0;
    std::vector<std::string> programs;
    std::vector<double> elapsed;
    // The question is recorded before it is counted: with goOn = 3 the sizes 1, 2 and 3 answer
    // true and the fourth call answers false.
    bool ProgramWaiting(const Text& program, double seconds) override {
        programs.push_back(program);
        elapsed.push_back(seconds);
        return static_cast<int>(programs.size()) <= goOn;
    }
};

TEST_F(MisbehavingProgramTest, TheHostIsAskedWhileAProgramRunsAndCanStopIt) {
    ScratchDir::WriteScript(programs / "slow",
                            "echo $$ > slow.pid\necho started\nexec sleep 1000\n");
    StoppingHost stopping;
    stopping.goOn = 3;
    TForm1 watched(stopping, programs.string());
    EXPECT_FALSE(
        watched.RunOperatorAction([&] { watched.RunDosInMemo("slow -f quarto", watched.Memo5); }));
    EXPECT_EQ(stopping.messages, Strings{"Zemri+|slow was stopped."});
    EXPECT_EQ(stopping.programs, Strings(4, "slow"));
    // The seconds passed to the host count from the start of the run, so the pause between two
    // questions is the difference of neighbours.
    for (size_t i = 1; i < stopping.elapsed.size(); ++i) {
        EXPECT_GE(stopping.elapsed[i] - stopping.elapsed[i - 1], 0.045);
    }
    // The first question does not come at once either, which gives a short program time to end
    // unasked.
    EXPECT_GE(stopping.elapsed.front(), 0.045);
    EXPECT_EQ(Lines(watched.Memo5), Strings{"started"});
    EXPECT_TRUE(ProcessEnds("slow.pid"));
}

TEST_F(MisbehavingProgramTest, AProgramThatEndsAtOnceIsNotWaitedOn) {
    ScratchDir::WriteScript(programs / "quick", "echo done\n");
    StoppingHost stopping;  // would stop at its first question
    TForm1 watched(stopping, programs.string());
    // With goOn at 0 a single question would fail the run, so five successes and an empty list of
    // questions show that the host was not asked.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(
            watched.RunOperatorAction([&] { watched.RunDosInMemo("quick", watched.Memo1); }));
    EXPECT_TRUE(stopping.programs.empty());
    EXPECT_EQ(watched.Memo1.Count(), 5);
}

TEST_F(MisbehavingProgramTest, ALearnerThatHangsStopsTheLearningRunThere) {
    ScratchDir::WriteScript(programs / "c4.5",
                            "echo c4.5 >> calls.log\necho partial\nexec sleep 1000\n");
    InstallRuleGenerator(RuleOutput({{{"Sensor_1 = B"}, "A_"}}));
    form.Memo1.Add("earlier rule output");
    form.Memo7.Add(" Sensor_2=C, C_, ok 1, nok 0");
    // A batch of one makes the first press start a learning run.
    form.Edit1 = "1";
    form.ProgramTimeLimitSeconds = 1;
    EXPECT_FALSE(Press());
    // The message keeps the name from the command line, c4.5.exe, although the script that ran is
    // called c4.5.
    EXPECT_EQ(host.messages, Strings{"Zemri+|c4.5.exe did not finish within 1 s."});
    EXPECT_EQ(Calls(), "c4.5\n");  // the rule generator did not run
    EXPECT_EQ(Lines(form.Memo5), Strings{"partial"});
    EXPECT_EQ(Lines(form.Memo1), Strings{"earlier rule output"});
    EXPECT_EQ(Lines(form.Memo7), Strings{" Sensor_2=C, C_, ok 1, nok 0"});  // no aging, no new rule
    EXPECT_EQ(Lines(form.Memo3), Strings{"B, B, B, B, B, B, A_"});          // the batch is kept
    EXPECT_EQ(form.EmbryonicCreated, 0);
}

}  // namespace
}  // namespace zemri::testing
