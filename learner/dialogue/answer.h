// What the user said about one attribute of the case at hand, and how a
// typed line becomes such an answer.
//
// A discrete answer is a probability for each value ("B", or
// "A: 0.5, B: 0.3" with the rest shared by the values not named); a
// continuous one a value or a range ("4.5", "3 - 5").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/dataset.h"

namespace zemri::learner::dialogue {

struct Answer {
    bool known = false;
    std::vector<float> probability;  // discrete: by value code, [0] unused
    float low = 0, high = 0;         // continuous: the range (low == high: a value)
};

enum class Reply {
    Keep,            // empty line: the answer stays as it was
    Unknown,         // "?"
    ShowTree,        // "?t"
    Value,           // a value, a distribution or a range
    BadName,         // a name that is not one of the attribute's values
    BadSum,          // probabilities that do not sum to 1
    BadProbability,  // a probability that is not a number from 0 to 1
    BadNumber,       // not a continuous value or range
};

// Reads `line` as an answer for attribute `a`; on Reply::Value, `answer`
// holds it (known). Other replies leave `answer` alone.
Reply readAnswer(std::string_view line, const Attribute& a, Answer& answer);

// The answer as the question's bracket shows it: "B", "A: 0.50, B: 0.30,
// C: 0.20", "4.5" or "3 - 5".
std::string describeAnswer(const Answer& answer, const Attribute& a);

}  // namespace zemri::learner::dialogue
