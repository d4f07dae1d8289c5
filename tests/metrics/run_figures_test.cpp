// The figures and the rule table watching the whole form, on small event
// files replayed by the load command; every row is worked out here.
#include <gtest/gtest.h>

#include <sstream>

#include "files/files_fixture.h"
#include "form/current_rule_lines.h"
#include "metrics/figures_csv.h"
#include "metrics/press_figures.h"
#include "metrics/rule_table.h"

namespace zemri::testing {
namespace {

using metrics::PressFigures;
using metrics::PressRow;
using metrics::RulePlace;
using metrics::RuleTable;

class RunFiguresTest : public FilesTest {
protected:
    PressFigures figures;
    RuleTable rules;

    void SetUp() override {
        FilesTest::SetUp();
        form.AddRunObserver(figures);
        form.AddRunObserver(rules);
        form.CheckBox7 = false;  // no report after the replay
        // One rule learned from every batch: Sensor_1 = A gives A_.
        launcher.ruleOutput = RuleOutput({{{"Sensor_1 = A"}, "A_"}});
    }
    void TearDown() override {
        form.RemoveRunObserver(rules);
        form.RemoveRunObserver(figures);
    }
    bool Replay(const std::vector<std::string>& lines) {
        WriteBytes("run.csv", CrLf(lines));
        return Load("run.csv");
    }
    std::string Csv() const {
        std::ostringstream out;
        metrics::WriteFigures(figures.Rows(), out);
        return out.str();
    }
};

// Y = 2, Z = 1: the second stored press learns the rule, its second
// agreement promotes it.
TEST_F(RunFiguresTest, EveryOutcomeWhoSetTheActuatorAndTheLearningRun) {
    form.Edit1 = "2";
    form.Edit2 = "1";
    ASSERT_TRUE(Replay({
        "Atuador;Ex",                              // 1: stored (B B B B B B A_)
        "Sensor_1;A", "Atuador;Ex",                // 2: stored, learns Sensor_1=A -> A_
        "Atuador;Ex",                              // 3: the embryonic rule agrees
        "Atuador;C_", "Atuador;Ex",                // 4: ... contradicts
        "Atuador;A_", "Atuador;Ex",                // 5: ... agrees beyond Z: promoted
        "Atuador;C_", "Sensor_1;B", "Sensor_1;A",  // the active rule sets A_
        "Atuador;Ex",                              // 6: active agrees, hands off
        "Atuador;C_", "Atuador;Ex",                // 7: the operator contradicts it
        "Atuador;A_", "Atuador;Ex",                // 8: agrees, set by the operator
    })) << ::testing::PrintToString(host.messages);

    EXPECT_EQ(Csv(),
              std::string(metrics::kFiguresHeader) + "\n" +
                  "1,1,stored,A_,operator,0,0,0,0.0000,,0.0000,0.0000,,0.0000\n"
                  "2,3,stored,A_,operator,1,0,1,0.0000,,0.0000,0.0000,,0.0000\n"
                  "3,4,embryonic-agree,A_,operator,1,0,0,0.3333,1.0000,0.0000,0.3333,1.0000,"
                  "0.0000\n"
                  "4,6,embryonic-contradict,C_,operator,1,0,0,0.5000,0.5000,0.0000,0.5000,"
                  "0.5000,0.0000\n"
                  "5,8,embryonic-agree,A_,operator,0,1,0,0.6000,0.6667,0.0000,0.6000,0.6667,"
                  "0.0000\n"
                  "6,12,active-agree,A_,rule,0,1,0,0.6667,0.7500,0.1667,0.6667,0.7500,0.1667\n"
                  "7,14,active-contradict,C_,operator,0,1,0,0.7143,0.6000,0.1429,0.7143,"
                  "0.6000,0.1429\n"
                  "8,16,active-agree,A_,operator,0,1,0,0.7500,0.6667,0.1250,0.7500,0.6667,"
                  "0.1250\n");

    // The rule's life: learned at press 2; two embryonic agreements and a
    // contradiction; then, active, the sensor click and presses 6 and 8
    // agree, press 7 contradicts.
    rules.TakeLists(CurrentRuleLines(form));
    ASSERT_EQ(rules.Rows().size(), 1u);
    const metrics::RuleRow& row = rules.Rows()[0];
    EXPECT_EQ(row.body, "Sensor_1=A, A_");
    EXPECT_EQ(row.firstPress, 2);
    EXPECT_EQ(row.created, 1);
    EXPECT_EQ(row.promoted, 1);
    EXPECT_EQ(row.demoted, 0);
    EXPECT_EQ(row.agreements, 5);
    EXPECT_EQ(row.contradictions, 2);
    EXPECT_EQ(row.Place(), RulePlace::Active);
    ASSERT_TRUE(row.activeCounters.has_value());
    EXPECT_EQ(row.activeCounters->first, 3);
    EXPECT_EQ(row.activeCounters->second, 1);
}

// Default limits: presses 1 to 20 are stored and the 20th learns; the
// embryonic rule agrees at 21 to 25 and is promoted at 26; from 27 on the
// active rule agrees. Before press 61 the rule sets the actuator.
TEST_F(RunFiguresTest, TheWindowedSharesPassFiftyPresses) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 70; ++k) {
        if (k == 20) lines.push_back("Sensor_1;A");
        if (k == 61) {
            for (const char* click : {"Atuador;C_", "Sensor_1;B", "Sensor_1;A"})
                lines.push_back(click);
        }
        lines.push_back("Atuador;Ex");
    }
    ASSERT_TRUE(Replay(lines)) << ::testing::PrintToString(host.messages);

    const std::vector<PressRow>& rows = figures.Rows();
    ASSERT_EQ(rows.size(), 70u);
    const auto at = [&rows](int press) -> const PressRow& {
        return rows[static_cast<size_t>(press - 1)];
    };
    EXPECT_TRUE(at(20).learningRun);
    EXPECT_EQ(at(20).outcome, PressOutcome::Stored);
    EXPECT_EQ(at(25).outcome, PressOutcome::EmbryonicAgree);
    EXPECT_EQ(at(26).outcome, PressOutcome::EmbryonicAgree);
    EXPECT_EQ(at(26).active, 1);
    EXPECT_EQ(at(27).outcome, PressOutcome::ActiveAgree);
    EXPECT_EQ(at(60).setBy, ActuatorSetter::Operator);
    EXPECT_EQ(at(61).setBy, ActuatorSetter::Rule);
    // Press 50: 21 to 50 covered of 1 to 50. Press 51: 21 to 51 of 2 to 51.
    EXPECT_EQ(at(50).coverage50.Text(), "0.6000");
    EXPECT_EQ(at(51).coverage50.Text(), "0.6200");
    EXPECT_EQ(at(51).coverage.Text(), "0.6078");
    // Press 70: 21 to 70, every one covered and agreed; 61 to 70 hands off.
    EXPECT_EQ(at(70).coverage50.Text(), "1.0000");
    EXPECT_EQ(at(70).agreement50.Text(), "1.0000");
    EXPECT_EQ(at(70).handsOff50.Text(), "0.2000");
    EXPECT_EQ(at(70).coverage.Text(), "0.7143");
    EXPECT_EQ(at(70).handsOff.Text(), "0.1429");
}

TEST_F(RunFiguresTest, ALoadStartsAfreshAndAFailedPressWritesNoRow) {
    ASSERT_TRUE(Replay({"Atuador;Ex", "Sensor_2;A", "Atuador;Ex", "Atuador;Ex"}));
    ASSERT_EQ(figures.Rows().size(), 3u);

    ASSERT_TRUE(Replay({"Sensor_3;C", "Atuador;Ex"}));
    ASSERT_EQ(figures.Rows().size(), 1u);
    EXPECT_EQ(figures.Rows()[0].press, 1);
    EXPECT_EQ(figures.Rows()[0].event, 2);

    // Y that is no number: the press stores its snapshot, then fails.
    form.Edit1 = "vinte";
    EXPECT_FALSE(Replay({"Atuador;Ex"}));
    EXPECT_TRUE(figures.Rows().empty());
    form.Edit1 = "20";
    form.Button3Click();
    Press();
    ASSERT_EQ(figures.Rows().size(), 1u);
    EXPECT_EQ(figures.Rows()[0].event, 2) << "the failed replay's line and the press";
}

TEST_F(RunFiguresTest, ARuleTypedIntoTheActiveRulesJoinsTheTableWhenCounted) {
    form.Memo2.Add(" Sensor_2=B, C_, ativ 0, exc 0");  // holds: Sensor_2 is at B
    Click("Sensor_3", "A");                            // the rule sets C_ and agrees
    Click("Atuador", "B_");
    Press();  // contradicts

    rules.TakeLists(CurrentRuleLines(form));
    const metrics::RuleRow* row = rules.Find("Sensor_2=B, C_");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->firstPress, 1);
    EXPECT_EQ(row->agreements, 1);
    EXPECT_EQ(row->contradictions, 1);
    EXPECT_EQ(row->Place(), RulePlace::Active);
    EXPECT_EQ(row->activeCounters->first, 1);
    EXPECT_EQ(row->activeCounters->second, 1);
    ASSERT_EQ(figures.Rows().size(), 1u);
    EXPECT_EQ(figures.Rows()[0].outcome, PressOutcome::ActiveContradict);
    EXPECT_EQ(figures.Rows()[0].setBy, ActuatorSetter::Operator);
}

}  // namespace
}  // namespace zemri::testing
