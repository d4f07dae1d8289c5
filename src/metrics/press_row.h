#pragma once
// One row of the per-press figures: what one execute operation ended with,
// and the shares of presses so far and over the last presses.
#include <string>
#include <string_view>

#include "events/run_observer.h"
#include "metrics/rate.h"

namespace zemri::metrics {

struct PressRow {
    int press = 0;  // 1, 2, ... since the run began
    int event = 0;  // lines in the event sequence at the end of the press
    PressOutcome outcome = PressOutcome::Stored;
    std::string actuator;  // the snapshot's actuator value
    ActuatorSetter setBy = ActuatorSetter::Operator;
    int embryonic = 0;  // lines in "Regras Embrionárias"
    int active = 0;     // lines in "Regras Ativas"
    bool learningRun = false;
    // Over every press so far.
    Rate coverage, agreement, handsOff;
    // Over the last presses (all of them while fewer).
    Rate coverage50, agreement50, handsOff50;
};

// "active-agree", "active-contradict", "embryonic-agree",
// "embryonic-contradict", "stored".
std::string_view OutcomeName(PressOutcome outcome);
// "rule", "operator".
std::string_view SetterName(ActuatorSetter setter);
// The reverse readings; false for a name that is none of them.
bool ParseOutcome(std::string_view name, PressOutcome& outcome);
bool ParseSetter(std::string_view name, ActuatorSetter& setter);

inline bool IsCovered(PressOutcome outcome) { return outcome != PressOutcome::Stored; }
inline bool IsAgreement(PressOutcome outcome) {
    return outcome == PressOutcome::ActiveAgree || outcome == PressOutcome::EmbryonicAgree;
}

}  // namespace zemri::metrics
