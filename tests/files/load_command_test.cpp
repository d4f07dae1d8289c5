// The load command as the window runs it: "Log", then "Carregar arquivo
// Excel" with a file chosen; the replay, the panels, the trace log, the
// report, and what a failure leaves.
#include <gtest/gtest.h>

#include "files_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

// The totals block of a report whose four counters are zero, seven lines with its two leading
// blank ones.
const Strings kTotalsAtZero = {"",
                               "",
                               "TOTAIS:",
                               "REGRAS EMBRION\xC1RIAS CRIADAS = 0",
                               "REGRAS EMBRION\xC1RIAS DESCARTADAS = 0",
                               "REGRAS ATIVAS CRIADAS = 0",
                               "REGRAS ATIVAS DESCARTADAS = 0"};

TEST_F(FilesTest, LoadReplaysHidesThePanelAndShowsTheTotals) {
    WriteBytes("run.csv", CrLf({"Atuador;A_", "Sensor_1;A", "Atuador;C_", "Atuador;Ex"}));
    form.Memo10.Add("old trace");
    form.EmbryonicCreated = 4;

    ASSERT_TRUE(Load("run.csv"));

    // The first entry comes from the file. The start entry with the same text was cleared,
    // otherwise there would be five.
    EXPECT_EQ(Lines(form.ListBox1),
              (Strings{"Atuador, A_", "Sensor_1, A", "Atuador, C_", "Atuador, Ex"}));
    EXPECT_EQ(form.StatusBar1, "Eventos = 4");
    EXPECT_EQ(form.SelectedValue(1), "A");
    EXPECT_EQ(form.SelectedValue(Plant::kActuator), "C_");
    EXPECT_TRUE(form.Image2Visible);
    // One press stores one line: the values of the six sensors in order, then the actuator's. Only
    // Sensor_1 has left its start value "B".
    EXPECT_EQ(Lines(form.Memo3), Strings{"A, B, B, B, B, B, C_"});
    EXPECT_FALSE(form.Panel2Visible);
    EXPECT_TRUE(form.Panel3Visible);
    EXPECT_EQ(Lines(form.Memo11), kTotalsAtZero) << "counters were cleared first";
    EXPECT_EQ(form.Memo10.Count(), 0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.saveExtensions.empty()) << "on screen only, no trace log";
}

TEST_F(FilesTest, LoadClearsTheListsButKeepsTheLearnerTabsAndThePlant) {
    // Without lines to replay, what the lists hold afterwards is due to the load alone.
    WriteBytes("empty.csv", "");
    for (TextList* list : {&form.Memo1, &form.Memo2, &form.Memo3, &form.Memo4, &form.Memo5,
                           &form.Memo6, &form.Memo7, &form.Memo8, &form.Memo9})
        list->Add("line");
    Click("Sensor_4", "C");
    form.CheckBox7 = false;

    ASSERT_TRUE(Load("empty.csv"));

    EXPECT_EQ(form.ListBox1.Count(), 0);
    EXPECT_EQ(form.StatusBar1, "Eventos = 0");
    for (TextList* cleared :
         {&form.Memo2, &form.Memo3, &form.Memo6, &form.Memo7, &form.Memo8, &form.Memo9})
        EXPECT_EQ(cleared->Count(), 0);
    for (TextList* kept : {&form.Memo1, &form.Memo4, &form.Memo5}) EXPECT_EQ(kept->Count(), 1);
    // Since the selections survive, a replay starts from what the operator last chose, and the
    // same file can store different lines in Memo3.
    EXPECT_EQ(form.SelectedValue(4), "C");
    EXPECT_FALSE(form.Panel3Visible) << "report switched off";
}

// A session worth keeping: events, both rule lists, the store, the trace, the
// counters and a report on the panel.
void FillSession(TForm1& form) {
    // Selected before the rules are listed: with the active rule already in Memo2, the new
    // selection would run the reaction and raise its ativ above the 3 that the test expects.
    form.SelectValue(1, form.plant.FindValue(1, "A"));
    form.Memo2.Add(" Sensor_1=A, A_, ativ 3, exc 0");
    form.Memo7.Add(" Sensor_2=C, C_, ok 1, nok 0");
    form.Memo3.Add("A, B, B, B, B, B, A_");
    form.Memo8.Add("discarded");
    form.Memo10.Add("trace");
    form.Memo11.Add("earlier totals");
    form.EmbryonicCreated = 4;
    form.ActiveCreated = 2;
}

TEST_F(FilesTest, ACancelledOrFailedLoadKeepsTheSession) {
    // An answer of nullopt is a cancel, which counts as success and gives no message.
    struct Case {
        std::optional<std::string> answer;
        bool succeeds;
        Strings messages;
    };
    // A full stop is added to a shown message only where it has none yet: "Cannot open file
    // missing.csv" gets one, while for the folder "." the name already supplies it.
    const Case cases[] = {
        {std::nullopt, true, {}},
        {"missing.csv", false, {"Zemri+|Cannot open file missing.csv."}},
        {".", false, {"Zemri+|Cannot open file ."}},  // a folder
    };
    for (const Case& c : cases) {
        // A new form each time, since the cancelled load empties the trace and adds totals, and
        // the failed loads must find both as FillSession left them.
        FakeHost fresh;
        TForm1 session(fresh);
        session.SetProgramLauncher(launcher);
        TForm1* const keep = &session;
        FillSession(*keep);
        const Strings events = Lines(keep->ListBox1);
        keep->Log1Click();
        fresh.openAnswers.push_back(c.answer);
        EXPECT_EQ(keep->RunOperatorAction([&] { keep->Button4Click(); }), c.succeeds);
        EXPECT_EQ(fresh.messages, c.messages);
        // These hold only if the file is opened before any list or counter is cleared; in the
        // other order a mistyped name would cost the whole session.
        EXPECT_EQ(Lines(keep->ListBox1), events);
        EXPECT_EQ(Lines(keep->Memo2), Strings{" Sensor_1=A, A_, ativ 3, exc 0"});
        EXPECT_EQ(Lines(keep->Memo7), Strings{" Sensor_2=C, C_, ok 1, nok 0"});
        EXPECT_EQ(Lines(keep->Memo3), Strings{"A, B, B, B, B, B, A_"});
        EXPECT_EQ(Lines(keep->Memo8), Strings{"discarded"});
        EXPECT_EQ(keep->EmbryonicCreated, 4);
        EXPECT_EQ(keep->ActiveCreated, 2);
        EXPECT_EQ(keep->StatusBar1, "Eventos = " + std::to_string(events.size()));
        if (c.succeeds) {
            // Cancelled: the panel is hidden and the report runs on the kept
            // counters, which empties the trace list.
            EXPECT_FALSE(keep->Panel2Visible);
            EXPECT_TRUE(keep->Panel3Visible);
            // One earlier line plus the seven of the totals. After the earlier line at 0 come two
            // blank lines at 1 and 2 and the heading at 3, so the first counter is at 4.
            ASSERT_EQ(keep->Memo11.Count(), 8);
            EXPECT_EQ(keep->Memo11.Get(4), "REGRAS EMBRION\xC1RIAS CRIADAS = 4");
            EXPECT_EQ(keep->Memo10.Count(), 0);
        } else {
            EXPECT_TRUE(keep->Panel2Visible) << "the panel stays shown";
            EXPECT_FALSE(keep->Panel3Visible) << "no report";
            EXPECT_EQ(Lines(keep->Memo10), Strings{"trace"});
            EXPECT_EQ(Lines(keep->Memo11), Strings{"earlier totals"});
        }
    }
}

TEST_F(FilesTest, ACancelledLoadStillSavesTheTraceLog) {
    form.CheckBox1 = true;
    form.Memo10.Add("B, B, B, B, B, B, A_;;");
    form.Log1Click();
    host.openAnswers.push_back(std::nullopt);
    host.saveAnswers = {"kept.log"};
    ASSERT_TRUE(form.RunOperatorAction([&] { form.Button4Click(); }));
    EXPECT_EQ(host.saveExtensions, Strings{"log"});
    // The cancel skips the replay but not the steps after it, and the log is written before the
    // report empties Memo10, so the old trace still reaches the file.
    EXPECT_EQ(ReadBytes("kept.log"), CrLf({"B, B, B, B, B, B, A_;;"}));
}

TEST_F(FilesTest, FailureDuringTheReplayKeepsWhatWasReplayed) {
    WriteBytes("run.csv", CrLf({"Sensor_1;A", "Atuador;Ex", "Sensor_2;C"}));
    // Text that is no number. The load fails only when the execute press needs the value, so the
    // first two lines are replayed and the third never is.
    form.Edit1 = "lots";
    form.CheckBox1 = true;
    ASSERT_FALSE(Load("run.csv"));
    EXPECT_EQ(host.messages, Strings{"Zemri+|'lots' is not a valid integer value."});
    EXPECT_EQ(Lines(form.ListBox1), (Strings{"Sensor_1, A", "Atuador, Ex"}));
    EXPECT_EQ(Lines(form.Memo3), Strings{"A, B, B, B, B, B, A_"}) << "stored before Y is read";
    EXPECT_EQ(form.SelectedValue(2), "B");
    EXPECT_TRUE(form.Panel2Visible);
    EXPECT_TRUE(host.saveExtensions.empty()) << "neither the trace log nor the report";
    EXPECT_FALSE(form.Panel3Visible);
}

TEST_F(FilesTest, TraceLogIsOfferedAfterTheReplayAndBeforeTheReport) {
    WriteBytes("run.csv", CrLf({"Sensor_3;A", "Atuador;Ex", "Sensor_3;C", "Atuador;Ex"}));
    form.CheckBox1 = true;
    form.CheckBox6 = false;
    // Answers are taken in order, the log first. The log is also written before the report puts
    // its own lines into Memo10, so run.log holds just the two trace lines, one per press.
    host.saveAnswers = {"run.log", "run.fim"};
    ASSERT_TRUE(Load("run.csv"));
    EXPECT_EQ(host.saveExtensions, (Strings{"log", "fim"}));
    EXPECT_EQ(ReadBytes("run.log"), CrLf({"B, B, A, B, B, B, A_;;", "B, B, C, B, B, B, A_;;"}));
    EXPECT_EQ(form.Memo10.Count(), 0) << "the report emptied the trace list";
    EXPECT_TRUE(form.Panel3Visible);
}

TEST_F(FilesTest, TraceLogThatCannotBeWrittenEndsTheCommandBeforeTheReport) {
    WriteBytes("run.csv", CrLf({"Atuador;Ex"}));
    form.CheckBox1 = true;
    host.saveAnswers = {"no-such-folder/run.log"};
    ASSERT_FALSE(Load("run.csv"));
    EXPECT_EQ(host.messages, Strings{"Zemri+|Cannot create file no-such-folder/run.log."});
    EXPECT_FALSE(form.Panel2Visible) << "hidden before the trace log";
    EXPECT_FALSE(form.Panel3Visible);
    // One press, one trace line, and no settings or totals behind it: the report had not begun to
    // write into this list.
    EXPECT_EQ(Lines(form.Memo10), Strings{"B, B, B, B, B, B, A_;;"});
}

TEST_F(FilesTest, CancelledTraceLogWritesNothing) {
    WriteBytes("run.csv", CrLf({"Atuador;Ex"}));
    form.CheckBox1 = true;
    // With the report on, it would empty Memo10 and hide whether the cancelled log kept the list.
    form.CheckBox7 = false;
    host.saveAnswers = {std::nullopt};
    ASSERT_TRUE(Load("run.csv"));
    EXPECT_EQ(host.saveExtensions, Strings{"log"});
    EXPECT_EQ(Lines(form.Memo10), Strings{"B, B, B, B, B, B, A_;;"}) << "the list is kept";
}

// A replayed event does what a click on its value does: the reaction runs
// once, and only when the selection changes. The active rule below gains ativ
// at every automatic actuation pass that finds it holding.
TEST_F(FilesTest, ReplayedEventRunsItsReactionOnceAndOnlyOnChange) {
    // Each row starts from ativ 5 with Sensor_1 at "B", so the rule does not hold yet. Away and
    // back gives 7: the first A makes 6, C changes the selection but the rule does not hold, the
    // second A makes 7. A single new selection gives 6, so the switch to C_ that the rule itself
    // makes must not count as a further pass.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> events;
        const char* rule;  // the active rule after the replay
        const char* actuator;
    } cases[] = {
        {"a new selection", {{"Sensor_1", "A"}}, " Sensor_1=A, C_, ativ 6, exc 0", "C_"},
        {"the selected value", {{"Sensor_1", "B"}}, " Sensor_1=A, C_, ativ 5, exc 0", "A_"},
        {"twice the same value",
         {{"Sensor_1", "A"}, {"Sensor_1", "A"}},
         " Sensor_1=A, C_, ativ 6, exc 0",
         "C_"},
        {"away and back",
         {{"Sensor_1", "A"}, {"Sensor_1", "C"}, {"Sensor_1", "A"}},
         " Sensor_1=A, C_, ativ 7, exc 0",
         "C_"},
        {"an actuator value", {{"Atuador", "B_"}}, " Sensor_1=A, C_, ativ 5, exc 0", "B_"},
        {"no such group", {{"Sensor_7", "A"}}, " Sensor_1=A, C_, ativ 5, exc 0", "A_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost freshHost;
        TForm1 fresh{freshHost};
        fresh.Log1Click();  // the replay runs with the file panel shown
        fresh.Memo2.Add(" Sensor_1=A, C_, ativ 5, exc 0");
        // Calls the replay step directly, without a file. This step lists no event itself, so the
        // event list keeps only its start entry whatever is replayed.
        for (const auto& [group, value] : c.events)
            ASSERT_TRUE(fresh.RunOperatorAction([&] { fresh.exec_rule_log(group, value); }));
        EXPECT_EQ(Lines(fresh.Memo2), Strings{c.rule});
        EXPECT_EQ(fresh.SelectedValue(Plant::kActuator), c.actuator);
        EXPECT_EQ(Lines(fresh.ListBox1), Strings{"Atuador, A_"}) << "nothing recorded";
    }
}

}  // namespace
}  // namespace zemri::testing
