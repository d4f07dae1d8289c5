// The reinforcement passes over the active and the embryonic rules.
#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/rule_base_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

// With Sensor_1 on A, a rule whose only condition is Sensor_1=A holds, and the actuator selection
// alone decides whether it is confirmed or contradicted.
class Reinforcement : public RuleBaseTest {
protected:
    void SetUp() override {
        settings.CheckBox1 = true;  // trace on
        Set("Sensor_1", "A");
    }
};

// The failures, as the message box shows them.
class ReinforcementOnTheForm : public FormTest {
protected:
    void SetUp() override {
        form.CheckBox1 = true;  // trace on
        Set("Sensor_1", "A");
    }
    static void Fill(TextList& list, const Strings& lines) {
        list.Clear();
        for (const auto& line : lines) list.Add(line);
    }
};

// A contradiction raises exc before comparing it with K: 3 becomes 4, which is above the default K
// of 3, so the rule is demoted. The discard note keeps the raised count, while the new embryonic
// line starts marked with both counters at zero.
TEST_F(Reinforcement, WorkedExampleDemotion) {
    Fill(ruleBase.active, {" Sensor_1=A, B_, ativ 4, exc 3"});
    Set("Atuador", "C_");
    EXPECT_EQ(ruleBase.RuleOkorNot(0), 2);
    EXPECT_EQ(ruleBase.active.Count(), 0);
    EXPECT_EQ(Lines(ruleBase.embryonic), Strings{"*Sensor_1=A, B_, ok 0, nok 0"});
    EXPECT_EQ(Lines(ruleBase.discardedActive),
              Strings{"Exc. maior que > 3 >  Sensor_1=A, B_, ativ 4, exc 4"});
    EXPECT_EQ(Lines(trace), Strings{";*Sensor_1=A, B_, ok 0, nok 0;"});
    EXPECT_EQ(ruleBase.embryonicCreated, 1);
    EXPECT_EQ(ruleBase.activeDiscarded, 1);
}

// An agreement raises ativ and does not lower exc. The result is 1 for an agreement, 2 for a
// contradiction and 0 when no rule counted.
TEST_F(Reinforcement, WorkedExampleAgreement) {
    Fill(ruleBase.active, {" Sensor_1=A, B_, ativ 4, exc 3"});
    Set("Atuador", "B_");
    EXPECT_EQ(ruleBase.RuleOkorNot(0), 1);
    EXPECT_EQ(Lines(ruleBase.active), Strings{" Sensor_1=A, B_, ativ 5, exc 3"});
    EXPECT_EQ(Lines(trace), Strings{";; Sensor_1=A, B_, ativ 5, exc 3"});
}

// The two limits work differently. ativ stops at T: 19 rises to 20, and 20 stays. exc may reach K
// but not pass it: with K at 3, 2 becomes 3 and is kept, and with K at 0 the first contradiction
// demotes. A rule naming D_, which is no actuator value, and a rule whose condition fails both
// give 0 and stay unchanged.
TEST_F(Reinforcement, ActiveOutcomesAtTheLimits) {
    const struct {
        const char* t;
        const char* k;
        const char* line;
        const char* selected;
        const char* after;  // "" = demoted
        int result;
    } cases[] = {
        {"20", "3", " Sensor_1=A, B_, ativ 20, exc 0", "B_", " Sensor_1=A, B_, ativ 20, exc 0", 1},
        {"0", "3", " Sensor_1=A, B_, ativ 0, exc 0", "B_", " Sensor_1=A, B_, ativ 0, exc 0", 1},
        {"20", "3", " Sensor_1=A, B_, ativ 19, exc 0", "B_", " Sensor_1=A, B_, ativ 20, exc 0", 1},
        {"20", "3", " Sensor_1=A, B_, ativ 1, exc 2", "A_", " Sensor_1=A, B_, ativ 1, exc 3", 2},
        {"20", "0", " Sensor_1=A, B_, ativ 1, exc 0", "A_", "", 2},
        {"20", " 3", " Sensor_1=A, B_, ativ 1, exc 3", "A_", "", 2},
        {"20", "3", " Sensor_1=A, D_, ativ 1, exc 3", "A_", " Sensor_1=A, D_, ativ 1, exc 3", 0},
        {"20", "3", " Sensor_1=B, A_, ativ 1, exc 3", "A_", " Sensor_1=B, A_, ativ 1, exc 3", 0},
    };
    for (const auto& c : cases) {
        settings.Edit4 = c.t;
        settings.Edit5 = c.k;
        Fill(ruleBase.active, {c.line});
        // Emptied for each case so that the single entry checked below belongs to this one.
        ruleBase.discardedActive.Clear();
        Set("Atuador", c.selected);
        EXPECT_EQ(ruleBase.RuleOkorNot(0), c.result) << c.line;
        if (*c.after) {
            EXPECT_EQ(Lines(ruleBase.active), Strings{c.after}) << c.line;
        } else {
            EXPECT_EQ(ruleBase.active.Count(), 0) << c.line;
            ASSERT_EQ(ruleBase.discardedActive.Count(), 1);
            const std::string prefix = "Exc. maior que > " + std::string(c.k) + " > ";
            EXPECT_EQ(ruleBase.discardedActive.Get(0).substr(0, prefix.size()), prefix)
                << "the K field's text as typed";
        }
    }
}

// The rule still counts as an agreement, but its counter does not change, so there is nothing to
// trace.
TEST_F(Reinforcement, CeilingWritesNoTrace) {
    Fill(ruleBase.active, {" Sensor_1=A, B_, ativ 20, exc 0"});
    Set("Atuador", "B_");
    EXPECT_EQ(ruleBase.RuleOkorNot(0), 1);
    EXPECT_EQ(trace.Count(), 0);
}

// Each holding rule overwrites the result of the one before it, so the return value tells only
// about the last. The counters change for both: the C_ rule gains an exc and the B_ rule an ativ.
TEST_F(Reinforcement, LaterRuleDecidesTheResult) {
    Set("Atuador", "B_");
    Fill(ruleBase.active, {" Sensor_1=A, B_, ativ 1, exc 0", " Sensor_1=A, C_, ativ 1, exc 0"});
    EXPECT_EQ(ruleBase.RuleOkorNot(0), 2);
    Fill(ruleBase.active, {" Sensor_1=A, C_, ativ 1, exc 0", " Sensor_1=A, B_, ativ 1, exc 0"});
    EXPECT_EQ(ruleBase.RuleOkorNot(0), 1);
    EXPECT_EQ(Lines(ruleBase.active),
              (Strings{" Sensor_1=A, C_, ativ 1, exc 1", " Sensor_1=A, B_, ativ 2, exc 0"}));
}

// The walk goes down by position and does not step back after a removal. With K at 0 the first
// contradiction removes position 0; the walk goes on to position 1, which now holds the rule that
// was third, and its ativ goes from 7 to 8.
TEST_F(Reinforcement, RemovalPassesOverTheNextLine) {
    Set("Atuador", "B_");
    settings.Edit5 = "0";
    Fill(ruleBase.active, {" Sensor_1=A, C_, ativ 1, exc 0", " Sensor_1=A, B_, ativ 1, exc 0",
                           " Sensor_1=A, B_, ativ 7, exc 0"});
    EXPECT_EQ(ruleBase.RuleOkorNot(0), 1);
    // The first is demoted; the second moved up into its place and is not
    // visited; the third agrees.
    EXPECT_EQ(Lines(ruleBase.active),
              (Strings{" Sensor_1=A, B_, ativ 1, exc 0", " Sensor_1=A, B_, ativ 8, exc 0"}));
    Fill(ruleBase.active, {" Sensor_1=A, C_, ativ 1, exc 0", " Sensor_1=A, B_, ativ 1, exc 0"});
    EXPECT_EQ(ruleBase.RuleOkorNot(0), 2) << "the agreeing rule below a demoted one is not counted";
}

// Mode 2 judges the rules but writes nothing. In mode 0 the second rule's exc would go from 3 to 4
// and need K; here it gives the result 2 and stays as it is. The unreadable limits would make any
// attempt to convert them fail.
TEST_F(Reinforcement, ModeTwoIsAQuery) {
    Set("Atuador", "B_");
    settings.Edit4 = settings.Edit5 = "not a number";  // never read in mode 2
    Fill(ruleBase.active, {" Sensor_1=A, B_, ativ 1, exc 0", " Sensor_1=A, C_, ativ 3, exc 3"});
    EXPECT_EQ(ruleBase.RuleOkorNot(2), 2);
    EXPECT_EQ(Lines(ruleBase.active),
              (Strings{" Sensor_1=A, B_, ativ 1, exc 0", " Sensor_1=A, C_, ativ 3, exc 3"}));
    EXPECT_EQ(trace.Count() + ruleBase.embryonic.Count() + ruleBase.discardedActive.Count(), 0);
    EXPECT_EQ(ruleBase.embryonicCreated + ruleBase.activeDiscarded, 0);
}

// Neither an empty list nor a list with one empty line is an error: no rule holds, so the result
// is 0.
TEST_F(Reinforcement, EmptyListVisitsOneEmptyPosition) {
    EXPECT_EQ(ruleBase.RuleOkorNot(0), 0);
    EXPECT_EQ(ruleBase.RuleOkorNotEmb(0), 0);
    ruleBase.active.Add("");
    EXPECT_EQ(ruleBase.RuleOkorNot(0), 0);
}

// Agreement tests ok before raising it, while contradiction raises nok before testing it. With Z
// at 5, ok 4 becomes 5 and stays, but ok 5 promotes; with Q at 3, nok 2 becomes 3 and stays, but 3
// becomes 4 and discards. A promoted line is unmarked in the active list although its trace line
// shows the marker, and a discard leaves no trace.
TEST_F(Reinforcement, EmbryonicOutcomes) {
    const struct {
        const char* z;
        const char* q;
        const char* line;
        const char* selected;
        // Expected embryonic list, active list, embryonic discard notes and trace, in that order.
        Strings memo7, memo2, memo8, trace;
        int result;
    } cases[] = {
        {"5",
         "3",
         " Sensor_1=A, B_, ok 4, nok 1",
         "B_",
         {" Sensor_1=A, B_, ok 5, nok 1"},
         {},
         {},
         {"; Sensor_1=A, B_, ok 5, nok 1;"},
         1},
        {"5",
         "3",
         " Sensor_1=A, B_, ok 5, nok 1",
         "B_",
         {},
         {" Sensor_1=A, B_, ativ 0, exc 0"},
         {},
         {";;*Sensor_1=A, B_, ativ 0, exc 0"},
         1},
        {"0",
         "3",
         "*Sensor_1=A, B_, ok 0, nok 0",
         "B_",
         {},
         {" Sensor_1=A, B_, ativ 0, exc 0"},
         {},
         {";;*Sensor_1=A, B_, ativ 0, exc 0"},
         1},
        {"5",
         "3",
         "*Sensor_1=A, B_, ok 2, nok 2",
         "C_",
         {"*Sensor_1=A, B_, ok 2, nok 3"},
         {},
         {},
         {";*Sensor_1=A, B_, ok 2, nok 3;"},
         2},
        {"5",
         "3",
         "*Sensor_1=A, B_, ok 2, nok 3",
         "C_",
         {},
         {},
         {"Nok. maior que > 3 > *Sensor_1=A, B_, ok 2, nok 4"},
         {},
         2},
        {"5",
         "0",
         " Sensor_1=A, B_, ok 0, nok 0",
         "A_",
         {},
         {},
         {"Nok. maior que > 0 >  Sensor_1=A, B_, ok 0, nok 1"},
         {},
         2},
    };
    for (const auto& c : cases) {
        settings.Edit2 = c.z;
        settings.Edit3 = c.q;
        Fill(ruleBase.embryonic, {c.line});
        // The pass can add to these three, so entries from an earlier case would upset the
        // comparison.
        ruleBase.active.Clear();
        ruleBase.discardedEmbryonic.Clear();
        trace.Clear();
        Set("Atuador", c.selected);
        EXPECT_EQ(ruleBase.RuleOkorNotEmb(0), c.result) << c.line;
        EXPECT_EQ(Lines(ruleBase.embryonic), c.memo7) << c.line;
        EXPECT_EQ(Lines(ruleBase.active), c.memo2) << c.line;
        EXPECT_EQ(Lines(ruleBase.discardedEmbryonic), c.memo8) << c.line;
        EXPECT_EQ(Lines(trace), c.trace) << c.line;
    }
}

// Five agreements bring ok to 5, which equals Z and is still kept; the sixth finds the limit
// reached and promotes. For the C_ rule, three calls bring nok to 3 and the fourth makes it 4,
// above Q. Reinforcement leaves the marker on; clearing it is left to aging.
TEST_F(Reinforcement, DefaultLimitsPromoteAtTheSixthAgreementAndDiscardAtTheFourthContradiction) {
    Fill(ruleBase.embryonic, {"*Sensor_1=A, B_, ok 0, nok 0"});
    Set("Atuador", "B_");
    for (int press = 1; press <= 5; ++press) ruleBase.RuleOkorNotEmb(0);
    EXPECT_EQ(Lines(ruleBase.embryonic), Strings{"*Sensor_1=A, B_, ok 5, nok 0"});
    ruleBase.RuleOkorNotEmb(0);
    EXPECT_EQ(Lines(ruleBase.active), Strings{" Sensor_1=A, B_, ativ 0, exc 0"});
    EXPECT_EQ(ruleBase.activeCreated, 1);

    Fill(ruleBase.embryonic, {"*Sensor_1=A, C_, ok 0, nok 0"});
    for (int press = 1; press <= 3; ++press) ruleBase.RuleOkorNotEmb(0);
    EXPECT_EQ(ruleBase.embryonic.Count(), 1);
    ruleBase.RuleOkorNotEmb(0);
    EXPECT_EQ(ruleBase.embryonic.Count(), 0);
    // The promotion earlier in this test is not counted as a discard.
    EXPECT_EQ(ruleBase.embryonicDiscarded, 1);
}

// The pass does not undo its work: the first line was already rewritten with ativ 2 when the
// second failed to convert, and the third was not reached.
TEST_F(ReinforcementOnTheForm, FailureLeavesEarlierChangesAndTheFailingLine) {
    Set("Atuador", "B_");
    Fill(form.Memo2, {" Sensor_1=A, B_, ativ 1, exc 0", " Sensor_1=A, B_, ativ x, exc 0",
                      " Sensor_1=A, B_, ativ 1, exc 0"});
    EXPECT_FALSE(form.RunOperatorAction([&] { form.RuleOkorNot(0); }));
    EXPECT_EQ(Lines(form.Memo2),
              (Strings{" Sensor_1=A, B_, ativ 2, exc 0", " Sensor_1=A, B_, ativ x, exc 0",
                       " Sensor_1=A, B_, ativ 1, exc 0"}));
    EXPECT_EQ(host.messages, Strings{"Zemri+|'x' is not a valid integer value."});

    Fill(form.Memo2, {" Sensor_1=A, B_, ativ 1, exc 0"});
    form.Edit4 = "2O";  // a letter O: fails only when an agreement needs T
    // T is converted before the line is rewritten, so the rule keeps ativ 1.
    EXPECT_FALSE(form.RunOperatorAction([&] { form.RuleOkorNot(0); }));
    EXPECT_EQ(Lines(form.Memo2), Strings{" Sensor_1=A, B_, ativ 1, exc 0"});
    Set("Atuador", "A_");
    EXPECT_EQ(form.RuleOkorNot(0), 2);  // a contradiction reads K only
}

// Runs the same rules with the trace on in the rule base and off in a fresh form, and expects
// equal lists. Neither run sets the actuator, so both judge the rules against the selection they
// start with.
TEST_F(Reinforcement, TraceSwitchChangesOnlyTheTrace) {
    const Strings rules = {" Sensor_1=A, B_, ativ 1, exc 3", " Sensor_1=A, A_, ativ 4, exc 0"};
    Fill(ruleBase.active, rules);
    ruleBase.RuleOkorNot(0);
    const Strings withTrace = Lines(ruleBase.active);
    const Strings memo7 = Lines(ruleBase.embryonic);
    EXPECT_GT(trace.Count(), 0);

    FakeHost otherHost;
    TForm1 other(otherHost);
    // Group 1 is Sensor_1 and value 0 is A, matching what SetUp selected by name.
    other.plant.Select(1, 0);
    for (const auto& line : rules) other.Memo2.Add(line);
    other.RuleOkorNot(0);
    EXPECT_EQ(Lines(other.Memo2), withTrace);
    EXPECT_EQ(Lines(other.Memo7), memo7);
    EXPECT_EQ(other.Memo10.Count(), 0);
}

}  // namespace
}  // namespace zemri::testing
