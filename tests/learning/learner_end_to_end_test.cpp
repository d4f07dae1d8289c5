// A learning run with our own learner programs: a batch of presses that
// follows a clear pattern becomes the embryonic rules the rule generator printed.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/learning_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

class LearnerEndToEnd : public LearningTest {
protected:
    void SetUp() override {
        const std::filesystem::path bin = ZEMRI_BIN_DIR;
        if (!std::filesystem::exists(bin / "c4.5") || !std::filesystem::exists(bin / "c4.5rules"))
            GTEST_SKIP() << "the learner programs are not built";
    }
    TForm1 learner{host, ZEMRI_BIN_DIR};

    void SetIn(TForm1& f, int g, int v) { f.plant.Select(g, v); }
};

// The rules as the reader must take them from the rule generator's output:
// every "Rule N:" block's conditions and class.
Strings PrintedRules(const TextList& output) {
    Strings rules;
    std::string body;
    bool open = false;
    for (const auto& line : output.Lines()) {
        if (line.rfind("Rule ", 0) == 0 && line.find(':') != std::string::npos &&
            line.find("Size") == std::string::npos) {
            open = true;
            body.clear();
        } else if (open && line.rfind("    \t", 0) == 0) {
            const auto eq = line.find(" = ");
            body += line.substr(5, eq - 5) + "=" + line.substr(eq + 3) + ", ";
        } else if (open && line.find("->  class ") != std::string::npos) {
            const auto at = line.find("class ") + 6;
            body += line.substr(at, line.find(' ', at) - at);
            rules.push_back(" " + body + ", ok 0, nok 0");
            open = false;
        }
    }
    return rules;
}

TEST_F(LearnerEndToEnd, BatchBecomesThePrintedRules) {
    learner.Edit1 = "30";
    // Sensor_1 = A always gets C_, anything else B_; the other sensors vary.
    for (int press = 0; press < 30; ++press) {
        for (int g = 2; g <= 6; ++g)
            SetIn(learner, g,
                  (press * (g + 1) + g) % static_cast<int>(learner.plant.Group(g).values.size()));
        const int s1 = press % 3;
        SetIn(learner, 1, s1);
        SetIn(learner, 0, s1 == 0 ? 2 : 1);
        ASSERT_TRUE(learner.RunOperatorAction([&] { learner.Button1Click(); }));
    }
    ASSERT_GT(learner.Memo5.Count(), 0) << "the learner printed nothing";
    ASSERT_GT(learner.Memo1.Count(), 0) << "the rule generator printed nothing";
    const Strings printed = PrintedRules(learner.Memo1);
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(learner.Memo7.Lines(), printed);
    EXPECT_NE(std::find(printed.begin(), printed.end(), " Sensor_1=A, C_, ok 0, nok 0"),
              printed.end());
    EXPECT_EQ(learner.EmbryonicCreated, static_cast<int>(printed.size()));
    EXPECT_EQ(learner.Memo3.Count(), 0);
    EXPECT_EQ(ScratchDir::Read("quarto.data").size(), 30u * 22u);
}

}  // namespace
}  // namespace zemri::testing
