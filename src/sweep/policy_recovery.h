#pragma once
// How well the active rules at the end of a run stand in for the operator:
// the share of every sensor state of the plant (3 x 3 x 3 x 3 x 4 x 5 =
// 1,620) for which the automatic actuation pass, run with these rules,
// selects the action the policy gives.
#include <string_view>

#include "simulate/policy.h"

namespace zemri::sweep {

// activeRules: the text of "Regras Ativas" (lines ending CR LF, Windows-1252).
// A state where no rule holds counts as a miss: the rules choose nothing.
double PolicyRecovery(std::string_view activeRules, const simulate::Policy& policy);

// The number of sensor states.
int SensorStateCount();

}  // namespace zemri::sweep
