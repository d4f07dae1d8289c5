// A run clicked live, saved with "Salvar eventos" and loaded back into a
// window at its start state, replays to the same rules and counters.
#include <gtest/gtest.h>

#include "files_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

const char* const kSensorValues[] = {"ABC", "ABC", "ABC", "ABC", "ABCD", "ABCDE"};

// What the operator presses for a situation: a policy on Sensor_1 and
// Sensor_6, with every seventh press a wrong one.
std::string PolicyValue(const TForm1& form, int press) {
    std::string value = form.SelectedValue(1) == "A"   ? "C_"
                        : form.SelectedValue(6) == "E" ? "B_"
                                                       : "A_";
    if (press % 7 == 6) value = value == "A_" ? "B_" : "A_";
    return value;
}

struct RunState {
    Strings events, store, embryonic, active, discardedEmbryonic, demoted;
    int counters[4];
    Strings selection;

    explicit RunState(const TForm1& form)
        : events(form.ListBox1.Lines()),
          store(form.Memo3.Lines()),
          embryonic(form.Memo7.Lines()),
          active(form.Memo2.Lines()),
          discardedEmbryonic(form.Memo8.Lines()),
          demoted(form.Memo9.Lines()),
          counters{form.EmbryonicCreated, form.EmbryonicDiscarded, form.ActiveCreated,
                   form.ActiveDiscarded} {
        for (int g = 0; g < form.plant.GroupCount(); ++g)
            selection.push_back(form.SelectedValue(g));
    }
};

void ExpectSameRules(const RunState& live, const RunState& replay) {
    EXPECT_EQ(replay.store, live.store);
    EXPECT_EQ(replay.embryonic, live.embryonic);
    EXPECT_EQ(replay.active, live.active);
    EXPECT_EQ(replay.discardedEmbryonic, live.discardedEmbryonic);
    EXPECT_EQ(replay.demoted, live.demoted);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(replay.counters[k], live.counters[k]) << "counter " << k;
    EXPECT_EQ(replay.selection, live.selection);
}

class RoundTripTest : public FilesTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        launcher.ruleOutput = RuleOutput({{{"Sensor_1 = A"}, "C_"},
                                          {{"Sensor_6 = E"}, "B_"},
                                          {{"Sensor_1 = B", "Sensor_6 = A"}, "A_"},
                                          {{"Sensor_2 = C"}, "A_"}});
    }

    // The operator: two sensor clicks, the actuator value of the policy, an
    // execute press; 300 times over.
    void ClickARun() {
        unsigned seed = 12345;
        const auto next = [&seed](unsigned n) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % n;
        };
        for (int press = 0; press < 300; ++press) {
            for (int k = 0; k < 2; ++k) {
                const unsigned s = next(6);
                const std::string values = kSensorValues[s];
                Click("Sensor_" + std::to_string(s + 1),
                      std::string(1, values[next(values.size())]));
            }
            Click("Atuador", PolicyValue(form, press));
            Press();
        }
    }
};

TEST_P(RoundTripTest, ReplayOfASavedRunLearnsTheSameRules) {
    form.Edit1 = "10";
    form.CheckBox1 = GetParam();  // with the trace switch on, trace lines lead the file
    ClickARun();
    ASSERT_TRUE(host.messages.empty()) << host.messages.front();
    const RunState live(form);
    ASSERT_GT(live.counters[2], 0) << "rules were promoted";
    ASSERT_GT(live.demoted.size() + live.discardedEmbryonic.size(), 0u) << "and some were dropped";
    ASSERT_TRUE(Save("run.csv"));

    FakeHost replayHost;
    TForm1 replay{replayHost};
    replay.SetProgramLauncher(launcher);
    replay.Edit1 = "10";
    replay.CheckBox1 = GetParam();
    replay.Log1Click();
    replayHost.openAnswers.push_back("run.csv");
    ASSERT_TRUE(replay.RunOperatorAction([&] { replay.Button4Click(); }))
        << replayHost.messages.front();

    const RunState replayed(replay);
    ExpectSameRules(live, replayed);
    if (!GetParam()) {
        EXPECT_EQ(replayed.events, live.events);
    } else {
        // The trace lines replay as events that match nothing, ahead of the run.
        ASSERT_GT(replayed.events.size(), live.events.size());
        const Strings tail(replayed.events.end() - static_cast<long>(live.events.size()),
                           replayed.events.end());
        EXPECT_EQ(tail, live.events);
    }
}

INSTANTIATE_TEST_SUITE_P(TraceSwitch, RoundTripTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TraceOn" : "TraceOff"; });

}  // namespace
}  // namespace zemri::testing
