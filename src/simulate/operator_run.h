#pragma once
// The clicks of a simulated operator, as the lines of an event file: sensor
// clicks at random between presses, the actuator value the policy asks for
// (or a wrong one, by chance), the execute press.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "simulate/policy.h"

namespace zemri::simulate {

struct OperatorPlan {
    int presses = 240;
    int clicksMin = 1, clicksMax = 3;  // sensor clicks before each press
    double noise = 0.0;                // share of presses with a wrong actuator value
    int handsOffFrom = 0;              // from this press on no actuator clicks; 0: never
    int driftAt = 0;                   // from this press on the second policy; 0: never
    std::uint64_t seed = 1;
};

// The event file's lines (group ";" value, without line ends): first
// "Atuador;A_", the line the window's event sequence starts with, then per
// press its sensor clicks, its actuator click unless hands off, "Atuador;Ex".
// A sensor click always changes the sensor's value (a click on the selected
// value records nothing). The plant starts as the window does.
std::vector<std::string> OperatorRun(const OperatorPlan& plan, const Policy& policy,
                                     const Policy* then = nullptr);

// The same lines handed to line one by one as they are made, for a run too
// long to hold; stops and gives false as soon as line gives false.
bool OperatorRun(const OperatorPlan& plan, const Policy& policy, const Policy* then,
                 const std::function<bool(const std::string&)>& line);

// The lines as an event file: each followed by CR LF.
std::string EventFileText(const std::vector<std::string>& lines);

}  // namespace zemri::simulate
