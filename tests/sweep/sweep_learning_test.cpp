// zemri-sweep with the real zemri-batch and the learner programs beside it,
// on the example files and on files of zemri-simulate; the rows come from the
// per-press figures that zemri-batch writes (--metrics).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "sweep_fixture.h"

namespace zemri::testing {
namespace {

// Checks learning end to end: event files go through the built zemri-sweep, and the cells of its
// table are then looked up by column name. SetUp builds the usual scratch folder first and then
// either skips the test or points the sweep at the real programs. One test uses the example files,
// whose counts are known exactly; the other makes its own noisy files and asks only that learning
// took place in each row.
class SweepLearningTest : public SweepTest {
protected:
    void SetUp() override {
        SweepTest::SetUp();
        const auto bin = std::filesystem::path(ZEMRI_BATCH_PROGRAM).parent_path();
        // Both learner programs have to stand beside zemri-batch; with one absent the tests are
        // skipped, not failed.
        if (!std::filesystem::exists(bin / "c4.5") || !std::filesystem::exists(bin / "c4.5rules"))
            GTEST_SKIP() << "learner programs not built beside " << ZEMRI_BATCH_PROGRAM;
        sweep = ZEMRI_SWEEP_PROGRAM;  // beside the real zemri-batch
    }
    std::string Field(const std::vector<sweep::Record>& table, size_t row,
                      const std::string& name) {
        // An unknown name gives an index past the header, and a short row may lack the column;
        // both come back as "?", which no expected figure equals.
        const auto& header = table.at(0);
        const size_t at =
            static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
        return at < table.at(row).size() ? table.at(row)[at] : "?";
    }
};

TEST_F(SweepLearningTest, LearnedPolicyOfTheExampleIsRecoveredInFull) {
    const std::string examples = ZEMRI_EXAMPLES_DIR;
    const Outcome outcome =
        Sweep({"--policy", examples + "/operator-policy.txt", "--grid", "Z=5", "--out", "t.csv",
               examples + "/operator-policy.csv", examples + "/operator-noise.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const auto table = Table("t.csv");
    // One header and one row for each file, as Z has a single value.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(Field(table, 1, "status"), "0") << Field(table, 1, "message");
    EXPECT_EQ(Field(table, 1, "presses"), "240");
    EXPECT_EQ(Field(table, 1, "events"), "883");
    EXPECT_EQ(Field(table, 1, "active_created"), "3");
    EXPECT_EQ(Field(table, 1, "active_left"), "3");
    EXPECT_EQ(Field(table, 1, "hands_off_50"), "1.0000");
    EXPECT_NE(Field(table, 1, "hands_off_from"), "");
    EXPECT_LE(std::stoi(Field(table, 1, "hands_off_from")), 161);
    EXPECT_EQ(Field(table, 1, "recovery"), "1.0000") << "the three rules on Sensor_1";
    EXPECT_EQ(Field(table, 2, "status"), "0");
    EXPECT_EQ(Field(table, 2, "active_discarded"), "6");
}

TEST_F(SweepLearningTest, SimulatedRunsUnderAGridLearnAndKeepEveryRow) {
    const std::string policy = std::string(ZEMRI_EXAMPLES_DIR) + "/operator-policy.txt";
    for (const char* seed : {"1", "2"}) {
        const Outcome simulated =
            RunProgram(ZEMRI_SIMULATE_PROGRAM,
                       {"--presses", "200", "--noise", "0.05", "--seed", seed, policy});
        ASSERT_EQ(simulated.status, 0) << simulated.err;
        // Each program's output lands in the same stdout file, so the text is saved under a name
        // of its own before the next seed runs.
        WriteBytes(Work(std::string("run-") + seed + ".csv"), simulated.out);
    }
    const Outcome outcome = Sweep({"--policy", policy, "--grid", "Z=3,5", "--grid", "W=1,2",
                                   "--jobs", "4", "--out", "t.csv", "run-1.csv", "run-2.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const auto table = Table("t.csv");
    // 2 files x 2 values of Z x 2 values of W make 8 rows, and the header is the ninth.
    ASSERT_EQ(table.size(), 9u);
    for (size_t r = 1; r < table.size(); ++r) {
        EXPECT_EQ(Field(table, r, "status"), "0") << Field(table, r, "message");
        EXPECT_EQ(Field(table, r, "presses"), "200");
        EXPECT_NE(Field(table, r, "learning_runs"), "0");
        EXPECT_NE(Field(table, r, "recovery"), "");
    }
}

}  // namespace
}  // namespace zemri::testing
