// Rule line readings and the condition walk.
#include <gtest/gtest.h>

#include "support/rule_base_fixture.h"
#include "text/platform_error.h"

namespace zemri::testing {
namespace {

using Kind = RuleBase::RuleKind;

// The rule text ends before the comma in front of the counters and keeps the marker character, so
// it is the first 27 of the 43 characters here.
TEST(RuleLine, WorkedExampleActiveLine) {
    const std::string line = " Sensor_1=A, Sensor_3=C, B_, ativ 12, exc 0";
    ASSERT_EQ(line.size(), 43u);
    EXPECT_EQ(RuleBase::RuleText(line, Kind::Active), " Sensor_1=A, Sensor_3=C, B_");
    EXPECT_EQ(RuleBase::RuleCounters(line, Kind::Active), std::make_pair(12, 0));
}

TEST(RuleLine, WorkedExampleEmbryonicLine) {
    const std::string line = "*Sensor_2=B, A_, ok 3, nok 1";
    EXPECT_EQ(RuleBase::RuleText(line, Kind::Embryonic), "*Sensor_2=B, A_");
    EXPECT_EQ(RuleBase::RuleCounters(line, Kind::Embryonic), std::make_pair(3, 1));
}

// The reader has to accept several digits, a negative ok such as aging can produce, a rule with no
// condition, and the largest 32-bit int.
TEST(RuleLine, CountersReadBackExactly) {
    const struct {
        const char* line;
        Kind kind;
        int first, second;
    } cases[] = {
        {" Sensor_1=A, B_, ativ 12, exc 0", Kind::Active, 12, 0},
        {"*Sensor_1=A, B_, ok -1, nok 2", Kind::Embryonic, -1, 2},
        {" B_, ativ 0, exc 0", Kind::Active, 0, 0},
        {" Sensor_1=A, B_, ok 0, nok 0", Kind::Embryonic, 0, 0},
        {" Sensor_1=A, B_, ativ 2147483647, exc 31", Kind::Active, 2147483647, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuleBase::RuleCounters(c.line, c.kind), std::make_pair(c.first, c.second))
            << c.line;
}

// A trailing blank stays in the cut text and is refused. Where the message is null, only the
// exception type is checked, so the text cut from a line of the other kind is left open.
TEST(RuleLine, UnreadableCountersFailWithTheIntegerMessage) {
    const struct {
        const char* line;
        Kind kind;
        const char* message;
    } cases[] = {
        // Without keywords the counters are cut from nonsense positions.
        {" Sensor_1=A, B_", Kind::Active, "'' is not a valid integer value"},
        {" Sensor_1=A, B_, ativ x, exc 0", Kind::Active, "'x' is not a valid integer value"},
        {" Sensor_1=A, B_, ativ 1, exc 0 ", Kind::Active, "'0 ' is not a valid integer value"},
        // A line of the other kind.
        {"*Sensor_1=A, B_, ok 0, nok 0", Kind::Active, nullptr},
    };
    for (const auto& c : cases) {
        try {
            RuleBase::RuleCounters(c.line, c.kind);
            // This is not fatal, so the remaining cases still run.
            ADD_FAILURE() << "read " << c.line;
        } catch (const PlatformError& e) {
            if (c.message) {
                EXPECT_STREQ(e.what(), c.message);
            }
        }
    }
}

// Unlike RuleCounters, RuleText answers a line it cannot divide with an empty string, not an
// exception. RuleAction turns that into an empty action.
TEST(RuleLine, LineWithoutKeywordsHasAnEmptyRuleText) {
    EXPECT_EQ(RuleBase::RuleText(" Sensor_1=A, B_", Kind::Active), "");
    EXPECT_EQ(RuleBase::RuleText("", Kind::Embryonic), "");
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ConditionWalk : public RuleBaseTest {};

// RuleAction drops the marker, tests each piece that ends in a comma, and then skips two
// characters, the comma and the blank after it. What follows the last comma is the action, even
// when it looks like a condition. That is why " Sensor_1=A,B_" loses its B and gives "_".
TEST_F(ConditionWalk, Table) {
    Set("Sensor_1", "A");
    Set("Sensor_3", "C");
    const struct {
        const char* ruleText;
        const char* action;
    } cases[] = {
        {" Sensor_1=A, Sensor_3=C, B_", "B_"},  // worked example
        {"*Sensor_2=B, A_", "A_"},              // the marker is skipped
        {" Sensor_1=B, A_", ""},                // condition fails
        {" B_", "B_"},                          // no condition: always holds
        {" Sensor_1=A,B_", "_"},                // no blank after ","
        {" Sensor_1 = A, B_", ""},              // blanks around "="
        {" Atuador=A_, C_", ""},                // the actuator group is not a sensor
        {"Sensor_1=A, B_", ""},                 // no marker: "ensor_1" never holds
        {" Sensor_1=B, Foo, Bar=1, C_", ""},    // after a failure nothing is tested
        {" Sensor_1A, C_", ""},                 // condition without "="
        {" sensor_1=A, C_", ""},                // case-sensitive
        {"", ""},
        {" Sensor_1=A, D_", "D_"},  // any text; the passes ignore it
        {" Sensor_1=A, Sensor_3=C", "Sensor_3=C"},
        {" Sensor_1=A,", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ruleBase.RuleAction(c.ruleText), c.action) << c.ruleText;
}

// An unselected value, a name outside the sensor groups and an empty name all give false, not an
// error.
TEST_F(ConditionWalk, ExecRuleSearchesSensorGroupsOnly) {
    Set("Sensor_6", "E");
    EXPECT_TRUE(ruleBase.exec_rule("Sensor_6", "E"));
    EXPECT_FALSE(ruleBase.exec_rule("Sensor_6", "B"));
    EXPECT_FALSE(ruleBase.exec_rule("Sensor_6", "F"));
    EXPECT_FALSE(ruleBase.exec_rule("Atuador", "A_"));
    EXPECT_FALSE(ruleBase.exec_rule("", ""));
}

// Counting from 0, the sign is at position 6 and the blank at 7 takes the marker's place, so the
// name starts at 8.
TEST_F(ConditionWalk, AGreaterSignStartsTheConditionAfterIt) {
    Set("Sensor_2", "C");
    EXPECT_EQ(ruleBase.RuleAction("Regra > Sensor_2=C, A_"), "A_");
}

}  // namespace
}  // namespace zemri::testing
