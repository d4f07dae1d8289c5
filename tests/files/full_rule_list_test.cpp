// A replay that fills "Regras Embrionárias" to exactly 16 lines, the length
// at which a list once blanked its lines on a delete, and then promotes the
// first rule: the other fifteen stay as they were.
#include <gtest/gtest.h>

#include "files_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(FilesTest, PromotingFromSixteenEmbryonicRulesKeepsTheOtherFifteen) {
    // Sixteen rules on Sensor_5 and Sensor_6, A_ for each; the first is
    // Sensor_5 = A with Sensor_6 = A.
    std::vector<std::pair<std::vector<std::string>, std::string>> rules;
    for (const char* five : {"A", "B", "C", "D"})
        for (const char* six : {"A", "B", "C", "D"})
            rules.push_back(
                {{std::string("Sensor_5 = ") + five, std::string("Sensor_6 = ") + six}, "A_"});
    launcher.ruleOutput = RuleOutput(rules);
    form.Edit1 = "0";
    form.Edit2 = "-100";
    form.Edit3 = "100";
    form.Edit5 = "-1";
    form.Edit6 = "100";
    form.Edit7 = "-100";
    form.CheckBox7 = false;
    // One uncovered press learns the sixteen rules; the next press is
    // covered by the first and promotes it.
    WriteBytes("run.csv", CrLf({"Atuador;Ex", "Sensor_5;A", "Sensor_6;A", "Atuador;Ex"}));
    ASSERT_TRUE(Load("run.csv")) << host.messages.front();

    Strings expected;
    for (size_t i = 1; i < rules.size(); ++i)
        expected.push_back(" Sensor_5=" + rules[i].first[0].substr(11) +
                           ", Sensor_6=" + rules[i].first[1].substr(11) + ", A_, ok 0, nok 0");
    EXPECT_EQ(Lines(form.Memo7), expected);
    EXPECT_EQ(Lines(form.Memo2), Strings{" Sensor_5=A, Sensor_6=A, A_, ativ 0, exc 0"});
}

}  // namespace
}  // namespace zemri::testing
