// The policy reader: rules and the default read from the plant's captions,
// the first holding rule decides, bad lines rejected with their number.
#include "simulate/policy.h"

#include <gtest/gtest.h>

#include "plant/plant.h"

namespace zemri::simulate {
namespace {

// The start selection of the plant with some sensors changed.
std::vector<int> Selection(std::initializer_list<std::pair<const char*, const char*>> changes) {
    // The position in the result is the plant's group number, so every group gets an entry, the
    // actuator included.
    const Plant plant;
    std::vector<int> selection;
    for (int g = 0; g < plant.GroupCount(); ++g) selection.push_back(plant.SelectedIndex(g));
    for (const auto& [sensor, value] : changes) {
        const int g = plant.FindGroup(sensor);
        selection[static_cast<size_t>(g)] = plant.FindValue(g, value);
    }
    return selection;
}

TEST(PolicyTest, FirstHoldingRuleDecidesAndTheLastLineIsTheDefault) {
    // The text mixes the forms the reader has to accept: CR LF line ends, a comment, an empty
    // line, blanks around names and the equals sign, and an arrow with no space after it. Only the
    // three lines with conditions count as rules.
    const Policy policy = ParsePolicy(
        "# comment\r\n"
        "Sensor_1=A, Sensor_3=C -> B_\r\n"
        "\r\n"
        "  Sensor_1 = A ->C_\r\n"
        "Sensor_6=E -> A_\r\n"
        "-> A_\r\n");
    ASSERT_EQ(policy.rules.size(), 3u);
    EXPECT_EQ(policy.rules[0].conditions.size(), 2u);
    // An action is an index into the actuator's values: A_ is 0, B_ is 1 and C_ is 2. The first
    // selection also meets the second rule, which would give 2, so the expected 1 shows that the
    // order of the lines decides.
    struct Case {
        std::vector<int> selection;
        int action;
    } cases[] = {
        {Selection({{"Sensor_1", "A"}, {"Sensor_3", "C"}}), 1},  // first rule
        {Selection({{"Sensor_1", "A"}, {"Sensor_6", "E"}}), 2},  // second before third
        {Selection({{"Sensor_1", "C"}, {"Sensor_6", "E"}}), 0},  // third
        {Selection({{"Sensor_1", "C"}, {"Sensor_3", "C"}}), 0},  // default
    };
    for (const Case& c : cases) EXPECT_EQ(Decide(policy, c.selection), c.action);

    EXPECT_EQ(Decide(ParsePolicy("-> C_"), Selection({})), 2) << "a default alone, no line end";
    // Were the mark kept as part of the first name, the line would name an unknown sensor and
    // ParsePolicy would throw.
    EXPECT_EQ(ParsePolicy("\xEF\xBB\xBFSensor_2=C -> B_\n-> A_\n").rules.size(), 1u)
        << "a byte order mark";
}

TEST(PolicyTest, BadLinesAreRejectedWithTheirNumber) {
    const char* const kNoDefault = "no last line '-> ACTION' giving the action when no rule holds";
    // Line numbers start at 1 and count empty lines, so the rule without an arrow below two empty
    // lines is reported at 3. Byte E9 comes back as C3 A9 and byte 80 as E2 82 AC, while a name
    // already in UTF-8 is quoted unchanged.
    struct Case {
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"Sensor_1=A -> A_\nSensor_9=A -> B_\n-> A_\n", 2, "no sensor 'Sensor_9'"},
        {"Sensor_1=D -> A_\n-> A_\n", 1, "Sensor_1 has no value 'D'"},
        // Messages are UTF-8: a policy saved as Windows-1252 is quoted converted.
        {"Sensor_1=\xC3\xA9 -> A_\n-> A_\n", 1, "Sensor_1 has no value '\xC3\xA9'"},
        {"Sensor_1=\xE9 -> A_\n-> A_\n", 1, "Sensor_1 has no value '\xC3\xA9'"},
        {"Sensor_\xB9=A -> A_\n-> A_\n", 1, "no sensor 'Sensor_\xC2\xB9'"},
        {"Sensor_1=A -> \x80_\n-> A_\n", 1, "no actuator value '\xE2\x82\xAC_'"},
        {"Sensor_1=A -> D_\n-> A_\n", 1, "no actuator value 'D_'"},
        {"\n\nSensor_1=A B_\n-> A_\n", 3, "no '->' between the conditions and the action"},
        {"Sensor_1=A -> B_ -> C_\n-> A_\n", 1, "more than one '->'"},
        {"Sensor_1 -> B_\n-> A_\n", 1, "condition 'Sensor_1' is not SENSOR=VALUE"},
        {"Sensor_1=A, -> B_\n-> A_\n", 1, "empty condition"},
        {"Sensor_1=A, Sensor_1=B -> B_\n-> A_\n", 1, "Sensor_1 named twice"},
        {"Atuador=A_ -> B_\n-> A_\n", 1, "no sensor 'Atuador'"},
        {"sensor_1=A -> B_\n-> A_\n", 1, "no sensor 'sensor_1'"},
        {"-> A_\nSensor_1=A -> B_\n", 2, "a rule after the last line '-> ACTION' (line 1)"},
        {"Sensor_1=A -> B_\n\n", 1, kNoDefault},
        {"", 1, kNoDefault},
    };
    for (const Case& c : cases) {
        try {
            ParsePolicy(c.text);
            // Reached only when ParsePolicy did not throw; the failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const PolicyError& error) {
            EXPECT_EQ(error.line(), c.line) << c.text;
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
    }
}

}  // namespace
}  // namespace zemri::simulate
