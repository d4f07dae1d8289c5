// Reading the rule generator's output into embryonic and active rules.
#include <gtest/gtest.h>

#include "support/learning_cycle_fixture.h"
#include "support/learning_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;
using Rules = std::vector<std::pair<std::vector<std::string>, std::string>>;

// The rule generator's output with CR LF line ends.
std::string CrLfRuleOutput(const Rules& rules) {
    std::string out;
    // A CR goes in front of each LF, so text with bare LF ends comes out with CR LF ends.
    for (char c : RuleOutput(rules)) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

class RuleReader : public LearningCycleTest {
protected:
    // The log is cleared first, so Rule sees only the newest output. Rule leaves the log as it is,
    // and calling it again reads the same rules once more.
    void Read(const std::string& output) {
        learning.ruleGeneratorLog.Clear();
        learning.ruleGeneratorLog.AppendText(output);
    }
    void ReadRules(const Rules& rules) { Read(CrLfRuleOutput(rules)); }
};

// The failures, as the message box shows them.
class RuleReaderOnTheForm : public LearningTest {
protected:
    // The same steps as in RuleReader, but on the form's view, because the failures are reported
    // through RunOperatorAction and the host.
    void Read(const std::string& output) {
        form.Memo1.Clear();
        form.Memo1.AppendText(output);
    }
    void ReadRules(const Rules& rules) { Read(CrLfRuleOutput(rules)); }
};

TEST_F(RuleReader, NewRulesAreMarkedAndCounted) {
    settings.CheckBox1 = true;
    ReadRules({{{"Sensor_1 = A", "Sensor_3 = C"}, "B_"}, {{"Sensor_6 = E"}, "A_"}});
    learning.Rule();
    // A new rule begins with '*' where an older line has a blank, and both counters start at 0.
    EXPECT_EQ(Lines(ruleBase.embryonic), (Strings{"*Sensor_1=A, Sensor_3=C, B_, ok 0, nok 0",
                                                  "*Sensor_6=E, A_, ok 0, nok 0"}));
    EXPECT_EQ(Lines(trace), (Strings{";*Sensor_1=A, Sensor_3=C, B_, ok 0, nok 0;",
                                     ";*Sensor_6=E, A_, ok 0, nok 0;"}));
    EXPECT_EQ(ruleBase.embryonicCreated, 2);
    EXPECT_EQ(learning.ruleGeneratorLog.Count(), 19) << "Memo1 is read, not changed";
}

TEST_F(RuleReader, RuleWithoutConditionsIsTheClassAlone) {
    ReadRules({{{}, "C_"}});
    learning.Rule();
    // Without conditions the class follows the mark directly, with no leading comma.
    EXPECT_EQ(Lines(ruleBase.embryonic), Strings{"*C_, ok 0, nok 0"});
}

// A printed rule that matches a line adds 1 to its ok, and the sum is then compared with Z. Here 4
// becomes 5 and the line stays, while 5 becomes 6 and the rule moves to the active rules. The
// Sensor_3 rule was not printed and keeps its counters.
TEST_F(RuleReader, ConfirmationAndPromotionBeyondZ) {
    settings.CheckBox1 = true;
    ruleBase.embryonic.Add(" Sensor_1=A, B_, ok 4, nok 1");
    ruleBase.embryonic.Add(" Sensor_2=C, A_, ok 5, nok 0");
    ruleBase.embryonic.Add(" Sensor_3=B, C_, ok 0, nok 0");
    ReadRules({{{"Sensor_1 = A"}, "B_"}, {{"Sensor_2 = C"}, "A_"}});
    learning.Rule();
    EXPECT_EQ(Lines(ruleBase.embryonic),
              (Strings{" Sensor_1=A, B_, ok 5, nok 1", " Sensor_3=B, C_, ok 0, nok 0"}));
    // The counters start afresh under other names: the five earlier confirmations are not carried
    // over.
    EXPECT_EQ(Lines(ruleBase.active), Strings{" Sensor_2=C, A_, ativ 0, exc 0"});
    // A confirmed line is traced between single semicolons, a promoted one after two. Only the
    // trace shows the promoted rule with '*'; in the active list it begins with a blank.
    EXPECT_EQ(Lines(trace),
              (Strings{"; Sensor_1=A, B_, ok 5, nok 1;", ";;*Sensor_2=C, A_, ativ 0, exc 0"}));
    EXPECT_EQ(ruleBase.activeCreated, 1);
    EXPECT_EQ(ruleBase.embryonicCreated, 0);

    // Z is changed between two readings and applies to the next one: ok goes from 0 to 1, which is
    // beyond 0.
    settings.Edit2 = "0";
    ruleBase.embryonic.Clear();
    ruleBase.embryonic.Add(" Sensor_1=A, B_, ok 0, nok 0");
    ReadRules({{{"Sensor_1 = A"}, "B_"}});
    learning.Rule();
    EXPECT_EQ(ruleBase.embryonic.Count(), 0) << "with Z = 0 the first confirmation promotes";
}

TEST_F(RuleReader, MarkedLineIsNeverMatchedSoTheRuleIsAddedAgain) {
    ruleBase.embryonic.Add("*Sensor_1=A, B_, ok 0, nok 0");
    // The rule is printed twice and added twice, since the copy made by the first is marked as
    // well and cannot be matched by the second.
    ReadRules({{{"Sensor_1 = A"}, "B_"}, {{"Sensor_1 = A"}, "B_"}});
    learning.Rule();
    EXPECT_EQ(Lines(ruleBase.embryonic),
              (Strings{"*Sensor_1=A, B_, ok 0, nok 0", "*Sensor_1=A, B_, ok 0, nok 0",
                       "*Sensor_1=A, B_, ok 0, nok 0"}));
}

TEST_F(RuleReader, LongerRuleEndingWithTheSameTextFindsButDoesNotMatch) {
    // The text " Sensor_1=A, B_" occurs in this line after the first comma, so the rule counts as
    // present and is not added. The whole line is a different rule, so its ok stays 3. A line
    // "*Sensor_1=A, B_" has no blank before the sensor and does not contain that text.
    ruleBase.embryonic.Add("*Sensor_2=B, Sensor_1=A, B_, ok 3, nok 0");
    ReadRules({{{"Sensor_1 = A"}, "B_"}});
    learning.Rule();
    EXPECT_EQ(Lines(ruleBase.embryonic), Strings{"*Sensor_2=B, Sensor_1=A, B_, ok 3, nok 0"});
    EXPECT_EQ(ruleBase.embryonicCreated, 0);
}

TEST_F(RuleReader, ActiveRulesThatAgreeWithThePlantStopANewRule) {
    Set("Sensor_4", "A");
    ruleBase.active.Add(" Sensor_4=A, A_, ativ 1, exc 0");
    ReadRules({{{"Sensor_5 = D"}, "C_"}});
    learning.Rule();
    EXPECT_EQ(ruleBase.embryonic.Count(), 0);
    Set("Atuador", "B_");  // now the active rule contradicts: result 2, the rule is added
    // The same output is read again; only the plant has changed since the first reading.
    learning.Rule();
    EXPECT_EQ(Lines(ruleBase.embryonic), Strings{"*Sensor_5=D, C_, ok 0, nok 0"});
    EXPECT_EQ(Lines(ruleBase.active), Strings{" Sensor_4=A, A_, ativ 1, exc 0"}) << "a query only";
}

TEST_F(RuleReader, LinesOutsideRulesAndTheTableHeaderHaveNoEffect) {
    // The first two lines come before any rule start, the table header has no colon after a
    // number, and "rule 1:" fails on its small letter. No rule is open at any class line, so none
    // is stored.
    Read(
        "x = y\r\n"
        "\t->  class A_  [50.0%]\r\n"
        "Rule  Size  Error  Used  Wrong\r\n"
        "    \tSensor_1 = A\r\n"
        "\t->  class B_  [50.0%]\r\n"
        "rule 1:\r\n"
        "    \tSensor_2 = A\r\n"
        "\t->  Class B_  [50.0%]\r\n");
    learning.Rule();
    EXPECT_EQ(ruleBase.embryonic.Count(), 0);
}

TEST_F(RuleReader, ASecondRuleStartRestartsTheCollection) {
    // Rule 1 has no class line, so its condition must be dropped when Rule 2 starts. Otherwise
    // Sensor_1=A would become part of the second rule.
    Read(
        "Rule 1:\r\n    \tSensor_1 = A\r\nRule 2:\r\n    \tSensor_2 = B\r\n\t->  class C_  "
        "[70.7%]\r\n");
    learning.Rule();
    EXPECT_EQ(Lines(ruleBase.embryonic), Strings{"*Sensor_2=B, C_, ok 0, nok 0"});
}

TEST_F(RuleReaderOnTheForm, DamagedCountersOrZStopTheReading) {
    form.Memo7.Add(" Sensor_1=A, B_, ok x, nok 0");
    ReadRules({{{"Sensor_1 = A"}, "B_"}});
    // The counter is read as a number only when a printed rule matches its line, so the output has
    // to repeat this very rule.
    EXPECT_FALSE(form.RunOperatorAction([&] { form.Rule(); }));
    EXPECT_EQ(host.messages, Strings{"Zemri+|'x' is not a valid integer value."});

    form.Memo7.Clear();
    form.Memo7.Add(" Sensor_1=A, B_, ok 1, nok 0");
    form.Edit2 = "";
    EXPECT_FALSE(form.RunOperatorAction([&] { form.Rule(); }));
    // The empty Z fails the action before the line is rewritten: ok is still 1, not 2.
    EXPECT_EQ(Lines(form.Memo7), Strings{" Sensor_1=A, B_, ok 1, nok 0"});
}

TEST_F(RuleReader, EmptyOutputChangesNothing) {
    // The log is still empty in a new fixture, so Rule has nothing to read. A line gains a
    // confirmation only when its rule is printed.
    ruleBase.embryonic.Add(" Sensor_1=A, B_, ok 1, nok 0");
    learning.Rule();
    EXPECT_EQ(Lines(ruleBase.embryonic), Strings{" Sensor_1=A, B_, ok 1, nok 0"});
}

}  // namespace
}  // namespace zemri::testing
