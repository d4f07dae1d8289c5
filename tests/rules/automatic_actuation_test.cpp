// Active rules driving the actuator at every sensor click.
#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/rule_base_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(FormTest, WorkedExampleTwoRulesInListOrder) {
    form.Memo2.Add(" Sensor_1=A, B_, ativ 2, exc 0");
    form.Memo2.Add(" Sensor_2=C, C_, ativ 7, exc 1");
    Set("Sensor_2", "C");
    Click("Sensor_1", "A");
    EXPECT_EQ(Lines(form.ListBox1),
              (Strings{"Atuador, A_", "Atuador, B_", "Atuador, C_", "Sensor_1, A"}));
    EXPECT_EQ(Lines(form.Memo2),
              (Strings{" Sensor_1=A, B_, ativ 2, exc 1", " Sensor_2=C, C_, ativ 8, exc 1"}));
    EXPECT_EQ(form.SelectedValue(Plant::kActuator), "C_");
    EXPECT_TRUE(form.Image2Visible);
    EXPECT_FALSE(form.Image1Visible || form.Image3Visible);
    EXPECT_EQ(form.StatusBar1, "Eventos = 4");
}

TEST_F(FormTest, HoldingRuleWithTheSelectedValueRecordsNoActuatorEvent) {
    form.Memo2.Add(" Sensor_3=A, A_, ativ 0, exc 0");
    Click("Sensor_3", "A");
    EXPECT_EQ(Lines(form.ListBox1), (Strings{"Atuador, A_", "Sensor_3, A"}));
    EXPECT_EQ(Lines(form.Memo2), Strings{" Sensor_3=A, A_, ativ 1, exc 0"});
}

TEST_F(FormTest, RulesThatDoNotHoldOrNameNoActuatorValueAreLeftAlone) {
    form.Memo2.Add(" Sensor_3=A, D_, ativ 0, exc 0");
    form.Memo2.Add(" Sensor_3=C, B_, ativ 5, exc 0");
    Click("Sensor_3", "A");
    EXPECT_EQ(Lines(form.ListBox1), (Strings{"Atuador, A_", "Sensor_3, A"}));
    EXPECT_EQ(Lines(form.Memo2),
              (Strings{" Sensor_3=A, D_, ativ 0, exc 0", " Sensor_3=C, B_, ativ 5, exc 0"}));
}

TEST_F(FormTest, ClosingPassFailureStopsTheSensorEventAfterTheWalk) {
    form.Memo2.Add(" Sensor_1=A, B_, ativ x, exc 0");
    Click("Sensor_1", "A");
    // The walk selected B_ and recorded it; the closing pass failed on the
    // counters, so the sensor's own event is missing.
    EXPECT_EQ(Lines(form.ListBox1), (Strings{"Atuador, A_", "Atuador, B_"}));
    EXPECT_EQ(form.SelectedValue(1), "A");
    EXPECT_EQ(host.messages, Strings{"Zemri+|'x' is not a valid integer value."});
}

TEST_F(FormTest, LineWithoutCountersIsPassedByTheWalkAndFailsTheClosingPass) {
    form.Memo2.Add(" Sensor_1=A, B_");
    Click("Sensor_1", "A");
    EXPECT_EQ(Lines(form.ListBox1), Strings{"Atuador, A_"});
    EXPECT_EQ(form.SelectedValue(Plant::kActuator), "A_");
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(FormTest, ContradictedRuleIsDemotedByTheClosingPass) {
    form.Edit5 = "0";
    form.Memo2.Add(" Sensor_4=C, B_, ativ 3, exc 0");
    form.Memo2.Add(" Sensor_4=C, C_, ativ 3, exc 0");
    Click("Sensor_4", "C");
    EXPECT_EQ(form.SelectedValue(Plant::kActuator), "C_");
    EXPECT_EQ(Lines(form.Memo7), Strings{"*Sensor_4=C, B_, ok 0, nok 0"});
    // The agreeing rule moved up into the demoted rule's place and was passed over.
    EXPECT_EQ(Lines(form.Memo2), Strings{" Sensor_4=C, C_, ativ 3, exc 0"});
    EXPECT_EQ(Lines(form.ListBox1),
              (Strings{"Atuador, A_", "Atuador, B_", "Atuador, C_", "Sensor_4, C"}));
}

// The rule base alone hands each holding rule's value to the selector, in
// list order, and then reinforces against what the selector left selected.
TEST_F(RuleBaseTest, HoldingRulesGoToTheSelectorInListOrder) {
    Fill(ruleBase.active, {" Sensor_1=A, B_, ativ 2, exc 0", " Sensor_2=A, A_, ativ 0, exc 0",
                           " Sensor_1=A, C_, ativ 7, exc 1"});
    Set("Sensor_1", "A");
    std::vector<int> selected;
    ruleBase.RuleProcess([&](int value) {
        selected.push_back(value);
        plant.Select(Plant::kActuator, value);
    });
    EXPECT_EQ(selected, (std::vector<int>{1, 2}));
    EXPECT_EQ(Lines(ruleBase.active),
              (Strings{" Sensor_1=A, B_, ativ 2, exc 1", " Sensor_2=A, A_, ativ 0, exc 0",
                       " Sensor_1=A, C_, ativ 8, exc 1"}));
}

}  // namespace
}  // namespace zemri::testing
