#pragma once
// An operator's policy: rules "Sensor_1=A, Sensor_3=C -> B_", one a line, the
// first that holds decides; a last line "-> A_" gives the action when none
// does. Sensors, values and actions are the plant's own captions.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zemri::simulate {

struct PolicyRule {
    std::vector<std::pair<int, int>> conditions;  // (plant group, value index)
    int action = 0;                               // actuator value index
};

struct Policy {
    std::vector<PolicyRule> rules;
    int fallback = 0;  // actuator value index when no rule holds
};

// A line of a policy that cannot be read; line counts from 1.
class PolicyError : public std::runtime_error {
public:
    PolicyError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Blank lines and lines beginning with "#" are skipped; a CR before the LF and
// a UTF-8 byte order mark at the start are dropped. Blanks around the pieces are allowed. Throws
// PolicyError.
Policy ParsePolicy(std::string_view text);

// Reads and parses a policy file. Throws std::runtime_error with the message
// "FILE:LINE: ..." or "cannot read FILE".
Policy ReadPolicyFile(const std::string& path);

// The action index the policy chooses when each plant group g has the value
// selection[g] selected (the actuator's entry is not read).
int Decide(const Policy& policy, const std::vector<int>& selection);

}  // namespace zemri::simulate
