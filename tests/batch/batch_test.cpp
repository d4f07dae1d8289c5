// zemri-batch end to end: its usage errors, the report it prints, the options
// and the state dump.
#include <gtest/gtest.h>

#include "batch_fixture.h"
#include "support/rule_output.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

// What the panel reads when no rule was created or discarded: two blank lines, a heading and four
// zero counts. The accented letters are UTF-8 here, as the program prints them; the dump test
// spells the same lines with \xC1, the single byte the dump file holds.
const Strings kTotalsUtf8 = {"",
                             "",
                             "TOTAIS:",
                             "REGRAS EMBRIONÁRIAS CRIADAS = 0",
                             "REGRAS EMBRIONÁRIAS DESCARTADAS = 0",
                             "REGRAS ATIVAS CRIADAS = 0",
                             "REGRAS ATIVAS DESCARTADAS = 0"};

// Four events with one execute press, Atuador;Ex, as the third. The press stores the state reached
// by then: A for Sensor_1, C_ for the actuator and B for the five sensors not clicked yet.
// Sensor_6;E follows the press, so it appears in the event list and the dumped state but not in
// the stored row.
const std::string kRun = CrLf({"Sensor_1;A", "Atuador;C_", "Atuador;Ex", "Sensor_6;E"});

// The event file is written first so that the cases naming run.csv are refused for their
// arguments, not for a missing file. Status 2 stands for a refused command line; a command that
// started and then failed gives 1 in the tests below.
TEST_F(BatchTest, UsageErrorsExitWithStatus2AndTouchNothing) {
    WriteBytes(Work("run.csv"), kRun);
    const struct {
        const char* name;
        Strings args;
    } cases[] = {
        {"no arguments", {}},
        {"only options", {"--trace"}},
        {"unknown option", {"--bogus", "run.csv"}},
        {"single dash option", {"-x", "run.csv"}},
        {"--set without value", {"run.csv", "--set"}},
        {"--set without =", {"--set", "Y", "run.csv"}},
        {"--set of no setting", {"--set", "X=1", "run.csv"}},
        {"--set letter in lower case", {"--set", "y=1", "run.csv"}},
        {"--set twice the same letter", {"--set", "Y=1", "--set", "Y=2", "run.csv"}},
        {"--trace twice", {"--trace", "--trace", "run.csv"}},
        {"--dump twice", {"--dump", "a", "--dump", "b", "run.csv"}},
        {"--metrics twice", {"--metrics", "a", "--metrics", "b", "run.csv"}},
        {"--rules without value", {"run.csv", "--rules"}},
        {"--sections unknown", {"--sections", "embryonic,rules", "run.csv"}},
        {"--sections with a blank", {"--sections", "embryonic, active", "run.csv"}},
        {"two event files", {"run.csv", "other.csv"}},
        // A file asked for that the run would never write.
        {"--trace-log without --trace", {"--trace-log", "a", "run.csv"}},
        {"--report-file with --no-report", {"--no-report", "--report-file", "a", "run.csv"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Run(c.args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.err.find("usage: zemri-batch [OPTIONS] EVENTFILE"), std::string::npos);
        EXPECT_EQ(outcome.out, "");
    }
    // The cases share one work folder, so a single check after the loop covers them all. A replay
    // writes quarto.names, and "a" is the output name given in the cases that ask for a file.
    EXPECT_FALSE(std::filesystem::exists(Work("quarto.names"))) << "nothing ran";
    EXPECT_FALSE(std::filesystem::exists(Work("a")));
}

TEST_F(BatchTest, HelpPrintsTheUsage) {
    const Outcome outcome = Run({"--help"});
    EXPECT_EQ(outcome.status, 0);
    // Searching backwards from position 0 can only match at the very start, so this tests a
    // prefix. Usage that was asked for goes to standard output with status 0, while a usage error
    // sends it to standard error.
    EXPECT_EQ(outcome.out.rfind("usage: zemri-batch [OPTIONS] EVENTFILE", 0), 0u);
}

TEST_F(BatchTest, ReplayPrintsTheReportViewInUtf8) {
    WriteBytes(Work("run.csv"), kRun);
    const Outcome outcome = Run({"run.csv"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, Lf(kTotalsUtf8));
    EXPECT_EQ(ReadBytes(Work("quarto.data")), CrLf({"A, B, B, B, B, B, C_"}));
    EXPECT_TRUE(std::filesystem::exists(Work("quarto.names")));
}

TEST_F(BatchTest, DumpHoldsEveryListAndTheState) {
    WriteBytes(Work("run.csv"), kRun);
    // Neither "out" nor "out/state" exists beforehand, so the dump has to create both levels. The
    // single output files behave differently: a missing folder makes them fail, as
    // FileFailuresGiveTheirMessages expects.
    const Outcome outcome = Run({"--dump", "out/state", "run.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const auto dump = Work("out/state");
    EXPECT_EQ(ReadBytes(dump / "ListBox1.txt"),
              CrLf({"Sensor_1, A", "Atuador, C_", "Atuador, Ex", "Sensor_6, E"}));
    EXPECT_EQ(ReadBytes(dump / "Memo3.txt"), CrLf({"A, B, B, B, B, B, C_"}));
    EXPECT_EQ(ReadBytes(dump / "Memo4.txt"), ReadBytes(Work("quarto.names")));
    EXPECT_EQ(ReadBytes(dump / "Memo11.txt"),
              CrLf({"", "", "TOTAIS:", "REGRAS EMBRION\xC1RIAS CRIADAS = 0",
                    "REGRAS EMBRION\xC1RIAS DESCARTADAS = 0", "REGRAS ATIVAS CRIADAS = 0",
                    "REGRAS ATIVAS DESCARTADAS = 0"}))
        << "Windows-1252, as the list holds it";
    for (int n = 1; n <= 11; ++n)
        EXPECT_TRUE(std::filesystem::exists(dump / ("Memo" + std::to_string(n) + ".txt"))) << n;
    EXPECT_EQ(ReadBytes(dump / "Memo10.txt"), "") << "the report emptied it";
    // Sensor_2 to Sensor_5 were never clicked and still read B, while Sensor_6 has its late E.
    // Panel3 is 1 after this run, which made its report; the runs that fail or pass --no-report
    // expect 0.
    EXPECT_EQ(ReadBytes(dump / "state.txt"),
              CrLf({"EmbryonicCreated=0", "EmbryonicDiscarded=0", "ActiveCreated=0",
                    "ActiveDiscarded=0", "StatusBar1=Eventos = 4", "Atuador=C_", "Sensor_1=A",
                    "Sensor_2=B", "Sensor_3=B", "Sensor_4=B", "Sensor_5=B", "Sensor_6=E",
                    "Picture=Image2", "Panel1=0", "Panel2=0", "Panel3=1"}));
}

// Y is read at the execute press, so the replay stops at event 3: Sensor_6;E is never played, the
// count stays at 3 and the event list ends with "Atuador, Ex". The dump must still be written,
// since it shows the state in which the command stopped.
TEST_F(BatchTest, FailingSettingGivesTheMessageExit1AndStillTheDump) {
    WriteBytes(Work("run.csv"), kRun);
    const Outcome outcome = Run({"--set", "Y=vinte", "--dump", "dump", "run.csv"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "Zemri+: 'vinte' is not a valid integer value.\n");
    EXPECT_EQ(outcome.out, "") << "the report did not run";
    const std::string state = ReadBytes(Work("dump/state.txt"));
    EXPECT_NE(state.find("Panel2=1\r\nPanel3=0\r\n"), std::string::npos) << state;
    EXPECT_NE(state.find("StatusBar1=Eventos = 3\r\n"), std::string::npos) << state;
    EXPECT_EQ(ReadBytes(Work("dump/ListBox1.txt")),
              CrLf({"Sensor_1, A", "Atuador, C_", "Atuador, Ex"}));
}

// These command lines are valid, so the failure comes from the files and the status is 1, not 2.
// Nothing creates the folder "none", and each message must repeat the path exactly as it was
// typed.
TEST_F(BatchTest, FileFailuresGiveTheirMessages) {
    WriteBytes(Work("run.csv"), kRun);
    const struct {
        const char* name;
        Strings args;
        const char* message;
    } cases[] = {
        {"missing event file", {"missing.csv"}, "Zemri+: Cannot open file missing.csv.\n"},
        {"trace log in no folder",
         {"--trace", "--trace-log", "none/run.log", "run.csv"},
         "Zemri+: Cannot create file none/run.log.\n"},
        {"report file in no folder",
         {"--report-file", "none/run.fim", "run.csv"},
         "Zemri+: Cannot create file none/run.fim.\n"},
        {"figures in no folder",
         {"--metrics", "none/m.csv", "run.csv"},
         "Zemri+: Cannot create file none/m.csv.\n"},
        {"rule table in no folder",
         {"--rules", "none/r.csv", "run.csv"},
         "Zemri+: Cannot create file none/r.csv.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Run(c.args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, c.message);
    }
}

TEST_F(BatchTest, FiguresAndRuleTableAfterTheCommand) {
    InstallWithStubLearner(RuleOutput({{{"Sensor_1 = A"}, "C_"}}));
    // Eight events with presses at events 3 and 8. With Y=1 the first press runs the learner,
    // which yields Sensor_1=A, C_. Sensor_1 then goes to B and back to A, and the operator picks
    // A_, so the rule applies at the second press and is contradicted.
    WriteBytes(Work("run.csv"),
               kRun + CrLf({"Sensor_1;B", "Sensor_1;A", "Atuador;A_", "Atuador;Ex"}));
    const Outcome outcome =
        Run({"--set", "Y=1", "--no-report", "--metrics", "m.csv", "--rules", "r.csv", "run.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // Coverage counts the presses that a rule explained: 0 of 1, then 1 of 2, which gives 0.5000.
    // Agreement is taken over the covered presses only, so it is blank at the first press and 0 of
    // 1 at the second. The _50 columns equal the others because fewer than 50 presses were made.
    EXPECT_EQ(ReadBytes(Work("m.csv")),
              "press,event,outcome,actuator,set_by,embryonic,active,learning_run,coverage,"
              "agreement,hands_off,coverage_50,agreement_50,hands_off_50\n"
              "1,3,stored,C_,operator,1,0,1,0.0000,,0.0000,0.0000,,0.0000\n"
              "2,8,embryonic-contradict,A_,operator,1,0,0,0.5000,0.0000,0.0000,0.5000,0.0000,"
              "0.0000\n");
    // The rule's text holds a comma and is therefore quoted. Its one contradiction appears both in
    // the contradictions column and in nok; ativ and exc stay blank for a rule that is still
    // embryonic.
    EXPECT_EQ(ReadBytes(Work("r.csv")),
              "rule,place,first_press,created,promoted,demoted,discarded,agreements,"
              "contradictions,ok,nok,ativ,exc\n"
              "\"Sensor_1=A, C_\",embryonic,1,1,0,0,0,0,1,0,1,,\n");
}

// The second press is explained by the rule learned at the first and fails
// on reading Z: it writes no row, the first press's row is still written.
TEST_F(BatchTest, FiguresAreWrittenAlsoWhenTheCommandFailed) {
    InstallWithStubLearner(RuleOutput({{{"Sensor_1 = A"}, "C_"}}));
    // The second Ex follows at once with the state unchanged, so Sensor_1 = A and C_ agree with
    // the rule just learned. The first press passes despite Z=x, because Z is not read until a
    // rule explains a press.
    WriteBytes(Work("run.csv"), CrLf({"Sensor_1;A", "Atuador;C_", "Atuador;Ex", "Atuador;Ex"}));
    const Outcome outcome =
        Run({"--set", "Y=1", "--set", "Z=x", "--metrics", "m.csv", "--rules", "r.csv", "run.csv"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "Zemri+: 'x' is not a valid integer value.\n");
    EXPECT_EQ(ReadBytes(Work("m.csv")),
              "press,event,outcome,actuator,set_by,embryonic,active,learning_run,coverage,"
              "agreement,hands_off,coverage_50,agreement_50,hands_off_50\n"
              "1,3,stored,C_,operator,1,0,1,0.0000,,0.0000,0.0000,,0.0000\n");
    // The failed press had judged the rule before its limit failed to read.
    EXPECT_EQ(ReadBytes(Work("r.csv")),
              "rule,place,first_press,created,promoted,demoted,discarded,agreements,"
              "contradictions,ok,nok,ativ,exc\n"
              "\"Sensor_1=A, C_\",embryonic,1,1,0,0,0,1,0,0,0,,\n");
}

TEST_F(BatchTest, SetFillsTheFieldsAsTyped) {
    WriteBytes(Work("run.csv"), kRun);
    const Outcome outcome =
        Run({"--set", "T=7",          "--set",    "K= 4",         "--set",       "Z=$5",   "--set",
             "Q=3x",  "--set",        "Y=Número", "--set",        "J=",          "--set",  "W=2=2",
             "--set", "R.1=00:01:00", "--set",    "R.2=__:__:__", "--no-report", "run.csv"});
    EXPECT_EQ(outcome.status, 1) << "Y is read at the execute press";
    EXPECT_EQ(outcome.err, "Zemri+: 'N\xC3\xBAmero' is not a valid integer value.\n");

    // The same settings, reported: every field holds its text unchanged.
    WriteBytes(Work("quiet.csv"), "");
    // An empty event file has no press, so Y is never read and the run succeeds with the text that
    // failed above. The setting ends at the first =, so W holds "2=2", and J may be empty.
    const Outcome report =
        Run({"--set", "T=7", "--set", "K= 4", "--set", "Z=$5", "--set", "Q=3x", "--set", "Y=Número",
             "--set", "J=", "--set", "W=2=2", "--report-file", "run.fim", "quiet.csv"});
    ASSERT_EQ(report.status, 0) << report.err;
    const std::string text = ReadBytes(Work("run.fim"));
    // Cuts the report at its first blank line, which leaves the seven setting lines. The blank
    // typed before 4 is kept, hence two blanks after "EXC: =", and the UTF-8 ú of the argument
    // becomes the single byte \xFA.
    EXPECT_EQ(text.substr(0, text.find("\r\n\r\n")),
              "[T] Valor m\xE1ximo - ATIV: = 7\r\n[K] Valor m\xE1ximo - EXC: =  4\r\n"
              "[Z] Valor m\xE1ximo - OK: = $5\r\n[Q] Valor m\xE1ximo - NOK: = 3x\r\n"
              "[Y] N\xFAmero m\xE1ximo - eventos: = N\xFAmero\r\n"
              "[J] ATIV limite para rebaixar: = \r\n[W] OK limite para excluir: = 2=2");
}

TEST_F(BatchTest, SectionsTraceAndReportFiles) {
    WriteBytes(Work("run.csv"), kRun);
    const Outcome outcome = Run({"--trace", "--trace-log", "run.log", "--sections", "store,events",
                                 "--report-file", "run.fim", "run.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(ReadBytes(Work("run.log")), CrLf({"A, B, B, B, B, B, C_;;"}));
    const std::string report = ReadBytes(Work("run.fim"));
    // The heading is split into two literals because a hex escape takes in every hex digit that
    // follows: \xDC directly before ENCIA would swallow the E. Including the first event line
    // shows that the list stands right under its heading.
    const size_t events = report.find(
        "SEQ\xDC"
        "ENCIA DE EVENTOS\r\nSensor_1, A\r\n");
    const size_t store = report.find("EVENTOS FINAIS, N\xC3O CONSIDERADOS");
    EXPECT_NE(events, std::string::npos);
    EXPECT_NE(store, std::string::npos);
    EXPECT_LT(events, store) << "fixed order, whatever the order in the list";
    // The line end is part of the search text because the totals always hold "REGRAS ATIVAS
    // CRIADAS"; without it the check would find that line instead of a section heading.
    EXPECT_EQ(report.find("REGRAS ATIVAS\r\n"), std::string::npos);
    EXPECT_EQ(outcome.out, Lf(kTotalsUtf8)) << "the panel shows the totals only";
}

TEST_F(BatchTest, TraceWithoutTraceLogCancelsItsDialog) {
    WriteBytes(Work("run.csv"), kRun);
    // With no log name the trace is saved nowhere, yet the command succeeds. --no-report matters
    // here: the report would empty Memo10, and the dump could not show the trace line.
    const Outcome outcome = Run({"--trace", "--no-report", "--dump", "d", "run.csv"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(ReadBytes(Work("d/Memo10.txt")), CrLf({"A, B, B, B, B, B, C_;;"}));
    EXPECT_NE(ReadBytes(Work("d/state.txt")).find("Panel3=0"), std::string::npos);
}

TEST_F(BatchTest, EmptySectionListAndEndOfOptions) {
    WriteBytes(Work("-run.csv"), kRun);
    // An empty list is a valid choice of no sections, and the totals are printed all the same. The
    // -- lets a name with a leading dash pass as the event file; without it, it would be refused
    // like -x above.
    const Outcome outcome = Run({"--sections", "", "--", "-run.csv"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, Lf(kTotalsUtf8));
}

// The learner programs are looked for beside the executable, as the window
// looks for them: the rules the stand-in prints become embryonic rules.
TEST_F(BatchTest, LearnerProgramsAreFoundBesideTheExecutable) {
    // Written out by hand rather than with RuleOutput, to fix the exact layout that is read: tabs,
    // blanks around =, a percentage and a default class. Only the condition and the class reach
    // the rule list.
    InstallWithStubLearner(
        "Rule 1:\n    \tSensor_1 = A\n\t->  class C_  [70.7%]\n\nDefault class: A_\n");
    WriteBytes(Work("run.csv"), kRun);
    // Y=1 makes the single press of kRun start the learner. The new rule has not been judged by a
    // later press, so both its counts are 0.
    const Outcome outcome =
        Run({"--set", "Y=1", "--dump", "d", "--sections", "embryonic", "run.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(ReadBytes(Work("d/Memo7.txt")), CrLf({" Sensor_1=A, C_, ok 0, nok 0"}));
    EXPECT_NE(outcome.out.find("REGRAS EMBRIONÁRIAS CRIADAS = 1"), std::string::npos)
        << outcome.out;
}

}  // namespace
}  // namespace zemri::testing
