/*
 * Turns each finished press into a row, using running totals for the whole run and a window for
 * the latest presses. Both are updated before the rates are formed, so a row's rates include its
 * own press.
 */
#include "metrics/press_figures.h"

namespace zemri::metrics {

void PressFigures::RunReset() {
    rows_.clear();
    ++generation_;
    covered_ = agreed_ = handsOff_ = 0;
    recent_.Clear();
}

void PressFigures::PressDone(const PressSummary& press) {
    PressMarks marks;
    marks.covered = IsCovered(press.outcome);
    marks.agreed = IsAgreement(press.outcome);
    marks.handsOff = setter_ == ActuatorSetter::Rule && press.outcome == PressOutcome::ActiveAgree;
    covered_ += marks.covered;
    agreed_ += marks.agreed;
    handsOff_ += marks.handsOff;
    recent_.Push(marks);

    PressRow row;
    // Numbered from the rows already held, so the first press after RunReset is 1 again.
    row.press = static_cast<int>(rows_.size()) + 1;
    row.event = press.events;
    row.outcome = press.outcome;
    row.actuator = std::string(press.actuator);
    row.setBy = setter_;
    row.embryonic = press.embryonic;
    row.active = press.active;
    row.learningRun = press.learningRun;
    const long long presses = row.press;
    row.coverage = Rate{covered_, presses};
    // Divides by covered presses, not all: with 4 presses, 3 covered and 2 agreed, coverage is 3/4
    // and agreement 2/3. The divisor is 0 until a press is covered.
    row.agreement = Rate{agreed_, covered_};
    row.handsOff = Rate{handsOff_, presses};
    row.coverage50 = Rate{recent_.Covered(), recent_.Count()};
    row.agreement50 = Rate{recent_.Agreed(), recent_.Covered()};
    row.handsOff50 = Rate{recent_.HandsOff(), recent_.Count()};
    rows_.push_back(std::move(row));
}

}  // namespace zemri::metrics
