#pragma once
// The per-press figures of a run: one row per execute operation that did not
// fail, started afresh when the screens are cleared. Each press costs
// constant time, whatever the length of the run.
#include <vector>

#include "events/run_observer.h"
#include "metrics/press_row.h"
#include "metrics/recent_presses.h"

namespace zemri::metrics {

class PressFigures : public RunObserver {
public:
    static constexpr int kWindow = 50;  // presses of the windowed rates

    const std::vector<PressRow>& Rows() const { return rows_; }
    // Rises at every new start of the run: a display that drew rows of an
    // earlier start draws afresh.
    unsigned Generation() const { return generation_; }
    // Who set the actuator last, as the next row would say.
    ActuatorSetter LastSetter() const { return setter_; }

    void RunReset() override;
    void ActuatorChanged(ActuatorSetter setter) override { setter_ = setter; }
    void PressDone(const PressSummary& press) override;

private:
    std::vector<PressRow> rows_;
    unsigned generation_ = 0;
    // The actuator's selection belongs to the plant, which a new start of the
    // run leaves as it is: so does the setter.
    ActuatorSetter setter_ = ActuatorSetter::Operator;
    long long covered_ = 0, agreed_ = 0, handsOff_ = 0;
    RecentPresses recent_{kWindow};
};

}  // namespace zemri::metrics
