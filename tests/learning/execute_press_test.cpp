// The execute press along every branch of the learning cycle.
#include <gtest/gtest.h>

#include "support/learning_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

// The expected names file for c4.5: the classes first, then a blank line, then each sensor with
// its possible values. That makes 8 lines, the number the tests expect in Memo4.
const char kNames[] =
    "A_, B_, C_.\r\n\r\n"
    "Sensor_1: A, B, C.\r\nSensor_2: A, B, C.\r\nSensor_3: A, B, C.\r\nSensor_4: A, B, C.\r\n"
    "Sensor_5: A, B, C, D.\r\nSensor_6: A, B, C, D, E.\r\n";

// No rule covers the situation, so the press is stored as an example: six sensor values in order,
// then the actuator value. Edit1, the batch size, starts at 20, so a single snapshot starts no
// program.
TEST_F(LearningTest, FirstPressStoresTheSnapshotWithoutARun) {
    InstallLearner();
    ASSERT_TRUE(Press());
    EXPECT_EQ(Lines(form.ListBox1), (Strings{"Atuador, A_", "Atuador, Ex"}));
    EXPECT_EQ(Lines(form.Memo3), Strings{"B, B, B, B, B, B, A_"});
    EXPECT_EQ(ScratchDir::Read("quarto.data"), "B, B, B, B, B, B, A_\r\n");
    EXPECT_EQ(ScratchDir::Read("quarto.names"), kNames);
    // Counted with the CR LF ends: 15 for the classes and the blank line, 4 times 20 for Sensor_1
    // to Sensor_4, 23 and 26 for the last two.
    EXPECT_EQ(std::string(kNames).size(), 144u);
    EXPECT_EQ(form.Memo4.Count(), 8);
    EXPECT_EQ(Calls(), "");
}

TEST_F(LearningTest, SnapshotTraceLine) {
    form.CheckBox1 = true;
    Set("Sensor_6", "E");
    Set("Atuador", "C_");
    Press();
    // A trace line has three fields and a snapshot fills the first, hence the two semicolons at
    // its end.
    EXPECT_EQ(Lines(form.Memo10), Strings{"B, B, B, B, B, E, C_;;"});
}

// Active rules in Memo2 are asked before the embryonic ones in Memo7. A rule whose conditions hold
// and whose value equals the pressed one gains one in ativ, and the press ends without a snapshot.
TEST_F(LearningTest, ActiveRuleCoversThePress) {
    form.Memo2.Add(" Sensor_1=B, A_, ativ 0, exc 0");
    form.Memo7.Add(" Sensor_1=B, A_, ok 0, nok 0");
    Press();
    EXPECT_EQ(Lines(form.Memo2), Strings{" Sensor_1=B, A_, ativ 1, exc 0"});
    EXPECT_EQ(Lines(form.Memo7), Strings{" Sensor_1=B, A_, ok 0, nok 0"}) << "not asked";
    EXPECT_EQ(form.Memo3.Count(), 0);
    EXPECT_EQ(ScratchDir::Read("quarto.names"), kNames) << "written even when covered";
    EXPECT_FALSE(std::filesystem::exists("quarto.data"));
}

// Covering depends on the conditions alone. The rule says C_ while A_ was pressed, so exc goes up
// instead of ativ, and the press is still not stored as an example.
TEST_F(LearningTest, ContradictingActiveRuleAlsoCovers) {
    form.Memo2.Add(" Sensor_1=B, C_, ativ 0, exc 0");
    Press();
    EXPECT_EQ(Lines(form.Memo2), Strings{" Sensor_1=B, C_, ativ 0, exc 1"});
    EXPECT_EQ(form.Memo3.Count(), 0);
}

TEST_F(LearningTest, EmbryonicRuleCoversThePress) {
    form.Memo7.Add(" Sensor_2=B, A_, ok 1, nok 0");
    Press();
    EXPECT_EQ(Lines(form.Memo7), Strings{" Sensor_2=B, A_, ok 2, nok 0"});
    EXPECT_EQ(form.Memo3.Count(), 0);
}

// Duplicates are not merged, so each one counts towards the batch.
TEST_F(LearningTest, EqualSnapshotsAreBothStored) {
    Press();
    Press();
    EXPECT_EQ(Lines(form.Memo3), (Strings{"B, B, B, B, B, B, A_", "B, B, B, B, B, B, A_"}));
}

TEST_F(LearningTest, BatchOfOneRunsBothProgramsAndEmptiesTheStore) {
    InstallLearner();
    InstallRuleGenerator(RuleOutput({{{"Sensor_1 = B"}, "A_"}}));
    form.Edit1 = "1";
    form.CheckBox1 = true;
    ASSERT_TRUE(Press());
    // The order is needed: c4.5rules builds its rules from the trees that c4.5 leaves behind under
    // the same file stem.
    EXPECT_EQ(Calls(), "c4.5 -f quarto\nc4.5rules -f quarto\n");
    EXPECT_EQ(Lines(form.Memo5), Strings{"Read 1 cases"});
    EXPECT_EQ(form.Memo1.Get(4), "Rule 1:");
    EXPECT_EQ(form.Memo1.Get(5), "    \tSensor_1 = B");
    EXPECT_EQ(form.Memo3.Count(), 0);
    EXPECT_EQ(ScratchDir::Read("quarto.data"), "B, B, B, B, B, B, A_\r\n") << "keeps the batch";
    // The new rule, then spared by the aging pass of the same run.
    EXPECT_EQ(Lines(form.Memo7), Strings{" Sensor_1=B, A_, ok 0, nok 0"});
    EXPECT_EQ(form.EmbryonicCreated, 1);
    // One press, three lines: the snapshot, the new rule marked with a star, and the same rule
    // rewritten by the aging pass, which replaces the star with a blank.
    EXPECT_EQ(Lines(form.Memo10),
              (Strings{"B, B, B, B, B, B, A_;;", ";*Sensor_1=B, A_, ok 0, nok 0;",
                       "; Sensor_1=B, A_, ok 0, nok 0;"}));
}

// With size 0 each press starts a run but the store keeps growing, so the second run reads both
// snapshots. The empty rule output leaves no rule that could cover the second press.
TEST_F(LearningTest, BatchSizeZeroNeverEmptiesTheStore) {
    InstallLearner();
    InstallRuleGenerator("");
    form.Edit1 = "0";
    Press();
    Set("Sensor_3", "A");
    Press();
    EXPECT_EQ(Calls(),
              "c4.5 -f quarto\nc4.5rules -f quarto\nc4.5 -f quarto\nc4.5rules -f quarto\n");
    EXPECT_EQ(form.Memo3.Count(), 2);
    EXPECT_EQ(Lines(form.Memo5), Strings{"Read 2 cases"});
}

TEST_F(LearningTest, NegativeBatchSizeRunsEveryTimeAndEmpties) {
    InstallLearner();
    InstallRuleGenerator("");
    form.Edit1 = "-3";
    Press();
    Press();
    // The second run also reads one case, because the first emptied the store; a negative size
    // acts like a batch of one.
    EXPECT_EQ(Lines(form.Memo5), Strings{"Read 1 cases"});
    EXPECT_EQ(form.Memo3.Count(), 0);
}

// The batch size is read only after the snapshot is in the store and in quarto.data, so a bad
// number loses neither, but no program starts.
TEST_F(LearningTest, BatchSizeNotANumberStoresAndFails) {
    InstallLearner();
    form.Edit1 = "vinte";
    EXPECT_FALSE(Press());
    EXPECT_EQ(host.messages, Strings{"Zemri+|'vinte' is not a valid integer value."});
    EXPECT_EQ(form.Memo3.Count(), 1);
    EXPECT_EQ(ScratchDir::Read("quarto.data"), "B, B, B, B, B, B, A_\r\n");
    EXPECT_EQ(Calls(), "");
    EXPECT_EQ(form.ListBox1.Get(1), "Atuador, Ex") << "the execute event stays";
}

TEST_F(LearningTest, BatchFillsAtTheYthSnapshot) {
    InstallLearner();
    InstallRuleGenerator("");
    form.Edit1 = "3";
    Press();
    Press();
    EXPECT_EQ(Calls(), "");
    Press();
    EXPECT_EQ(Calls(), "c4.5 -f quarto\nc4.5rules -f quarto\n");
    EXPECT_EQ(form.Memo3.Count(), 0);
}

TEST_F(LearningTest, NamesFileThatCannotBeCreatedStopsThePress) {
    // A directory of the same name makes creating the file fail. Memo4 is filled before the write,
    // and the press stops before any snapshot is stored.
    std::filesystem::create_directory("quarto.names");
    EXPECT_FALSE(Press());
    EXPECT_EQ(host.messages, Strings{"Zemri+|Cannot create file quarto.names."});
    EXPECT_EQ(form.Memo3.Count(), 0);
    EXPECT_EQ(form.Memo4.Count(), 8);
}

TEST_F(LearningTest, DataFileThatCannotBeCreatedKeepsTheSnapshot) {
    InstallLearner();
    form.Edit1 = "1";
    std::filesystem::create_directory("quarto.data");
    EXPECT_FALSE(Press());
    EXPECT_EQ(host.messages, Strings{"Zemri+|Cannot create file quarto.data."});
    // The snapshot enters the store before the data file is written, so it stays there; the run
    // that batch size 1 would start does not happen.
    EXPECT_EQ(form.Memo3.Count(), 1);
    EXPECT_EQ(Calls(), "");
}

TEST_F(LearningTest, MissingProgramsGiveEmptyViewsAndTheRunGoesOn) {
    form.Edit1 = "1";
    form.Memo1.Add("old output");
    form.Memo2.Add(" Sensor_1=A, A_, ativ 1, exc 0");  // does not hold; aged by the run
    ASSERT_TRUE(Press());
    EXPECT_EQ(form.Memo5.Count(), 0);
    EXPECT_EQ(form.Memo1.Count(), 0);
    EXPECT_EQ(form.Memo3.Count(), 0);
    // The demoted rule returns as an embryonic one with its counters at 0. It keeps its star
    // because the embryonic rules are aged before the active ones.
    EXPECT_EQ(Lines(form.Memo7), Strings{"*Sensor_1=A, A_, ok 0, nok 0"}) << "demoted by aging";
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LearningTest, SettingThatFailsInTheAgingEndsTheRun) {
    InstallLearner();
    InstallRuleGenerator("");
    form.Edit1 = "1";
    form.Edit7 = "?";
    // Both rules need Sensor_1=A while B is selected, so neither covers the press and it goes on
    // to the run.
    form.Memo7.Add(" Sensor_1=A, A_, ok 4, nok 0");
    form.Memo2.Add(" Sensor_1=A, A_, ativ 9, exc 0");
    EXPECT_FALSE(Press());
    EXPECT_EQ(Lines(form.Memo2), Strings{" Sensor_1=A, A_, ativ 9, exc 0"}) << "no active pass";
    EXPECT_EQ(form.Memo3.Count(), 0) << "emptied before the aging";
}

}  // namespace
}  // namespace zemri::testing
