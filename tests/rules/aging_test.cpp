// The aging passes over both rule lists.
#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/rule_base_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

class Aging : public RuleBaseTest {
protected:
    // The pass tests compare the trace as well as the lists, and lines reach it only while this
    // switch is on.
    void SetUp() override { settings.CheckBox1 = true; }
    // Clearing first lets the table loops reuse one list without lines left by the previous case.
    static void Fill(TextList& list, const Strings& lines) {
        list.Clear();
        for (const auto& line : lines) list.Add(line);
    }
};

// The failures, as the message box shows them.
class AgingOnTheForm : public FormTest {
protected:
    void SetUp() override { form.CheckBox1 = true; }
    static void Fill(TextList& list, const Strings& lines) {
        list.Clear();
        for (const auto& line : lines) list.Add(line);
    }
};

// W keeps its default of 2. Sensor_3 with ok 2 is removed because its count is not above W,
// Sensor_2 only trades its marker for a blank, and Sensor_1 drops from ok 3 to ok 2. Working from
// the end means that a removal shifts only lines already handled.
TEST_F(Aging, EmbryonicPassFromTheLastLineUp) {
    Fill(ruleBase.embryonic, {" Sensor_1=A, B_, ok 3, nok 1", "*Sensor_2=B, A_, ok 0, nok 0", "",
                              " Sensor_3=C, C_, ok 2, nok 0"});
    ruleBase.W_Handler();
    EXPECT_EQ(Lines(ruleBase.embryonic),
              (Strings{" Sensor_1=A, B_, ok 2, nok 1", " Sensor_2=B, A_, ok 0, nok 0", ""}));
    EXPECT_EQ(Lines(ruleBase.discardedEmbryonic),
              Strings{"Ok menor que W < 2 <  Sensor_3=C, C_, ok 2, nok 0"});
    EXPECT_EQ(Lines(trace),
              (Strings{"; Sensor_2=B, A_, ok 0, nok 0;", "; Sensor_1=A, B_, ok 2, nok 1;"}));
    EXPECT_EQ(ruleBase.embryonicDiscarded, 1);
}

// Sensor_1 sits at the default limit of 2, so it leaves the active list and restarts as a marked
// embryonic line with zero counters, below the existing Sensor_6. The marker matters: a W pass
// clears it on the first visit instead of testing ok 0 against the limit.
TEST_F(Aging, ActivePassDemotesAfterTheEmbryonicLines) {
    Fill(ruleBase.embryonic, {" Sensor_6=E, A_, ok 4, nok 0"});
    Fill(ruleBase.active, {" Sensor_1=A, B_, ativ 2, exc 1", "*Sensor_2=B, A_, ativ 0, exc 0",
                           " Sensor_3=C, C_, ativ 5, exc 2"});
    ruleBase.J_Handler();
    EXPECT_EQ(Lines(ruleBase.active),
              (Strings{" Sensor_2=B, A_, ativ 0, exc 0", " Sensor_3=C, C_, ativ 4, exc 2"}));
    EXPECT_EQ(Lines(ruleBase.embryonic),
              (Strings{" Sensor_6=E, A_, ok 4, nok 0", "*Sensor_1=A, B_, ok 0, nok 0"}));
    EXPECT_EQ(Lines(ruleBase.discardedActive),
              Strings{"ATIV. menor que < 2 <  Sensor_1=A, B_, ativ 2, exc 1"});
    EXPECT_EQ(Lines(trace),
              (Strings{";; Sensor_3=C, C_, ativ 4, exc 2", ";; Sensor_2=B, A_, ativ 0, exc 0",
                       ";*Sensor_1=A, B_, ok 0, nok 0;"}));
    EXPECT_EQ(ruleBase.embryonicCreated, 1);
    EXPECT_EQ(ruleBase.activeDiscarded, 1);
}

// A count equal to the limit is already too low, and the test comes before the subtraction. With W
// at -2, ok 0 goes to -1, then to -2, and the next pass discards the line. A marked line is spared
// once: ok 0 survives even with W at 2.
TEST_F(Aging, LimitsTable) {
    const struct {
        const char* w;
        const char* line;
        const char* after;  // "" = discarded
    } cases[] = {
        {"0", " Sensor_1=A, B_, ok 0, nok 0", ""},
        {"0", " Sensor_1=A, B_, ok 1, nok 0", " Sensor_1=A, B_, ok 0, nok 0"},
        {"-2", " Sensor_1=A, B_, ok 0, nok 0", " Sensor_1=A, B_, ok -1, nok 0"},
        {"-2", " Sensor_1=A, B_, ok -1, nok 0", " Sensor_1=A, B_, ok -2, nok 0"},
        {"-2", " Sensor_1=A, B_, ok -2, nok 0", ""},
        {"2", " Sensor_1=A, B_, ok 2, nok 0", ""},
        {"2", " Sensor_1=A, B_, ok 3, nok 0", " Sensor_1=A, B_, ok 2, nok 0"},
        {"2", "*Sensor_1=A, B_, ok 0, nok 9", " Sensor_1=A, B_, ok 0, nok 9"},
    };
    for (const auto& c : cases) {
        settings.Edit7 = c.w;
        Fill(ruleBase.embryonic, {c.line});
        ruleBase.W_Handler();
        EXPECT_EQ(Lines(ruleBase.embryonic), *c.after ? Strings{c.after} : Strings{})
            << c.w << c.line;
    }
    const struct {
        const char* j;
        const char* line;
        bool demoted;
    } active[] = {
        {"0", " Sensor_1=A, B_, ativ 0, exc 0", true},
        {"0", " Sensor_1=A, B_, ativ 1, exc 0", false},
        {"2", " Sensor_1=A, B_, ativ 2, exc 0", true},
        {"2", "*Sensor_1=A, B_, ativ 0, exc 0", false},
    };
    for (const auto& c : active) {
        settings.Edit6 = c.j;
        Fill(ruleBase.active, {c.line});
        ruleBase.J_Handler();
        // Only the active list is checked, because demoted rules pile up in the embryonic list
        // from case to case.
        EXPECT_EQ(ruleBase.active.Count(), c.demoted ? 0 : 1) << c.j << c.line;
    }
}

// The limit is converted when a line needs it, not at the start of the pass. The first fill has
// only a marked and an empty line, so the text "two" does no harm there.
TEST_F(AgingOnTheForm, BadSettingFailsOnlyWhenAnUnmarkedLineNeedsIt) {
    form.Edit7 = "two";
    Fill(form.Memo7, {"*Sensor_1=A, B_, ok 0, nok 0", ""});
    form.W_Handler();
    EXPECT_EQ(Lines(form.Memo7), (Strings{" Sensor_1=A, B_, ok 0, nok 0", ""}));

    Fill(form.Memo7, {" Sensor_1=A, B_, ok 5, nok 0", " Sensor_2=A, B_, ok 5, nok 0",
                      "*Sensor_3=A, B_, ok 0, nok 0"});
    EXPECT_FALSE(form.RunOperatorAction([&] { form.W_Handler(); }));
    // The marked last line was handled; the failing line and those above it are untouched.
    EXPECT_EQ(Lines(form.Memo7),
              (Strings{" Sensor_1=A, B_, ok 5, nok 0", " Sensor_2=A, B_, ok 5, nok 0",
                       " Sensor_3=A, B_, ok 0, nok 0"}));
    EXPECT_EQ(host.messages, Strings{"Zemri+|'two' is not a valid integer value."});
}

}  // namespace
}  // namespace zemri::testing
