#pragma once
// A rule generator's output in its layout, with LF line ends as our
// programs print them: each rule a list of conditions ("Sensor_1 = A") and
// its class, then the default class and the head of the evaluation table.
#include <string>
#include <utility>
#include <vector>

namespace zemri::testing {

inline std::string RuleOutput(
    const std::vector<std::pair<std::vector<std::string>, std::string>>& rules) {
    std::string out = "Read 20 cases (6 attributes) from quarto\n\nFinal rules from tree 0:\n\n";
    int number = 1;
    for (const auto& [conditions, cls] : rules) {
        out += "Rule " + std::to_string(number++) + ":\n";
        for (const auto& condition : conditions) out += "    \t" + condition + "\n";
        out += "\t->  class " + cls + "  [70.7%]\n\n";
    }
    out += "Default class: B_\n\n\nEvaluation on training data (20 items):\n\n";
    out += "Rule  Size  Error  Used  Wrong\t          Advantage\n";
    return out;
}

}  // namespace zemri::testing
