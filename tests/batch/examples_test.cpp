// The example event files, replayed by zemri-batch with our learner programs
// beside it: the clear policy ends with its three rules active and never
// contradicted; the noisy run demotes rules. Skipped until the learner
// programs are built.
#include <gtest/gtest.h>

#include <sstream>

#include "batch_fixture.h"

namespace zemri::testing {
namespace {

class ExamplesTest : public BatchTest {
protected:
    void SetUp() override {
        BatchTest::SetUp();
        const auto bin = program.parent_path();
        if (!std::filesystem::exists(bin / "c4.5") || !std::filesystem::exists(bin / "c4.5rules"))
            GTEST_SKIP() << "learner programs not built beside " << program;
    }
    std::string State(const std::string& key) {
        const std::string state = ReadBytes(Work("d/state.txt"));
        const size_t at = state.find(key + "=");
        if (at == std::string::npos) return "?";
        const size_t from = at + key.size() + 1;
        return state.substr(from, state.find('\r', from) - from);
    }
};

TEST_F(ExamplesTest, ClearPolicyEndsWithItsRulesDrivingTheActuator) {
    const Outcome outcome =
        Run({"--dump", "d", std::string(ZEMRI_EXAMPLES_DIR) + "/operator-policy.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string active = ReadBytes(Work("d/Memo2.txt"));
    for (const char* rule :
         {" Sensor_1=A, A_, ativ 20, exc 0\r\n", " Sensor_1=B, B_, ativ 20, exc 0\r\n",
          " Sensor_1=C, C_, ativ 20, exc 0\r\n"})
        EXPECT_NE(active.find(rule), std::string::npos) << rule << "\n" << active;
    EXPECT_EQ(State("ActiveDiscarded"), "0");
    EXPECT_EQ(ReadBytes(Work("d/Memo3.txt")), "") << "every snapshot of the hands-off part covered";
}

// The hands-off part: for the last 80 presses the rules set the actuator at
// every Sensor_1 click and each press confirms them, so over the last 50
// presses every one is hands off.
TEST_F(ExamplesTest, ClearPolicyFiguresEndHandsOff) {
    const Outcome outcome =
        Run({"--metrics", "m.csv", std::string(ZEMRI_EXAMPLES_DIR) + "/operator-policy.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    std::istringstream rows(ReadBytes(Work("m.csv")));
    std::string line;
    std::getline(rows, line);
    int press = 0;
    while (std::getline(rows, line)) {
        ++press;
        if (press <= 160) continue;
        const std::string handsOff50 = line.substr(line.rfind(',') + 1);
        EXPECT_EQ(handsOff50, "1.0000") << line;
    }
    EXPECT_EQ(press, 240);
}

TEST_F(ExamplesTest, NoisyRunDemotesContradictedRules) {
    const Outcome outcome =
        Run({"--dump", "d", std::string(ZEMRI_EXAMPLES_DIR) + "/operator-noise.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(State("ActiveCreated"), "0");
    EXPECT_NE(State("ActiveDiscarded"), "0");
    EXPECT_NE(ReadBytes(Work("d/Memo9.txt")).find("Exc. maior que > 3 >"), std::string::npos);
}

}  // namespace
}  // namespace zemri::testing
