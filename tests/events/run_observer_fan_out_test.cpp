// The fan-out tells every event, with its arguments, to each attached
// observer in the order of attaching; a removed observer hears no more.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "events/run_observer_fan_out.h"

namespace zemri::testing {
namespace {

// Turns each event into one line of text in a log that several recorders share. The sharing is
// what makes the order between observers visible: separate logs would show what each one heard,
// but not who heard it first. The log is held by reference and must outlive the recorder.
class Recorder : public RunObserver {
public:
    Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void RunReset() override { Note("reset"); }
    void ActuatorChanged(ActuatorSetter by) override {
        Note(by == ActuatorSetter::Rule ? "actuator rule" : "actuator operator");
    }
    // The body arrives as a view, so it is copied into a string before it is kept.
    void RuleCounted(std::string_view body, RuleListKind list, bool agreed) override {
        Note("counted " + std::string(body) + (list == RuleListKind::Active ? " active" : " emb") +
             (agreed ? " agreed" : " contradicted"));
    }
    void RuleCreated(std::string_view body) override { Note("created " + std::string(body)); }
    void RulePromoted(std::string_view body) override { Note("promoted " + std::string(body)); }
    void RuleDemoted(std::string_view body) override { Note("demoted " + std::string(body)); }
    void RuleDiscarded(std::string_view body, RuleListKind from) override {
        const char* list = from == RuleListKind::Active ? " active" : " emb";
        Note("discarded " + std::string(body) + list);
    }
    // The last two parts appear only when they apply: a press without a learning run, or with
    // another outcome, adds nothing for them.
    void PressDone(const PressSummary& press) override {
        Note("press " + std::string(press.actuator) + " " + std::to_string(press.events) + " " +
             std::to_string(press.embryonic) + " " + std::to_string(press.active) +
             (press.learningRun ? " learned" : "") +
             (press.outcome == PressOutcome::EmbryonicContradict ? " emb-contradict" : ""));
    }

private:
    void Note(const std::string& what) { log_.push_back(name_ + ": " + what); }
    std::string name_;
    std::vector<std::string>& log_;
};

// Calls each event once with two observers attached, then detaches one and sends a last event.
TEST(RunObserverFanOutTest, EveryEventReachesEachObserverInOrderUntilRemoved) {
    std::vector<std::string> log;
    Recorder first("first", log), second("second", log);
    RunObserverFanOut fanOut;
    fanOut.Add(first);
    fanOut.Add(second);
    // The events are sent through the base interface, as by a caller that does not know several
    // observers are listening.
    RunObserver& told = fanOut;

    told.RunReset();
    told.ActuatorChanged(ActuatorSetter::Rule);
    told.RuleCounted("Sensor_1=A, A_", RuleListKind::Active, false);
    told.RuleCreated("Sensor_1=B, B_");
    told.RulePromoted("Sensor_1=C, C_");
    told.RuleDemoted("Sensor_1=A, A_");
    told.RuleDiscarded("Sensor_2=A, C_", RuleListKind::Embryonic);
    // Every field gets a value of its own, 12, 2 and 1 for the counts, so that a mixed-up or lost
    // one changes the recorded line.
    PressSummary press;
    press.outcome = PressOutcome::EmbryonicContradict;
    press.actuator = "B_";
    press.learningRun = true;
    press.events = 12;
    press.embryonic = 2;
    press.active = 1;
    told.PressDone(press);
    // Removing the one attached first shows that the remaining observer is still told after the
    // list has changed in front of it.
    fanOut.Remove(first);
    told.ActuatorChanged(ActuatorSetter::Operator);

    const std::vector<std::string> expected = {
        "first: reset",
        "second: reset",
        "first: actuator rule",
        "second: actuator rule",
        "first: counted Sensor_1=A, A_ active contradicted",
        "second: counted Sensor_1=A, A_ active contradicted",
        "first: created Sensor_1=B, B_",
        "second: created Sensor_1=B, B_",
        "first: promoted Sensor_1=C, C_",
        "second: promoted Sensor_1=C, C_",
        "first: demoted Sensor_1=A, A_",
        "second: demoted Sensor_1=A, A_",
        "first: discarded Sensor_2=A, C_ emb",
        "second: discarded Sensor_2=A, C_ emb",
        "first: press B_ 12 2 1 learned emb-contradict",
        "second: press B_ 12 2 1 learned emb-contradict",
        "second: actuator operator",
    };
    // Comparing the whole log also catches extra, missing or swapped calls: eight events for two
    // observers and one for the last make 17 lines.
    EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace zemri::testing
