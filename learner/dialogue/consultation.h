// The dialogue both interpreters hold: case after case, the attributes the
// decision needs are asked for (each at most once a case), the decision is
// printed, and the user retries the case with the same answers, starts a
// new one or quits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/dataset.h"
#include "dialogue/answer.h"
#include "dialogue/console.h"

namespace zemri::learner::dialogue {

class Consultation {
public:
    Consultation(const Names& names, Console& console) : names_(names), console_(console) {
        answers_.resize(names.attributes.size());
        asked_.resize(names.attributes.size(), false);
    }

    // Runs cases until the user quits or the input ends. `decide` works out
    // one case, asking through answer(), and prints its decision.
    void run(const std::function<void()>& decide);

    // The answer for attribute `att` in this case, asked for the first time
    // it is needed. `showTree` is called when the user types "?t" (then the
    // question is put again); none: "?t" just puts it again.
    const Answer& answer(int att, const std::function<void()>& showTree = {});

    Console& console() { return console_; }

private:
    struct EndOfInput {};
    std::string readLine();

    const Names& names_;
    Console& console_;
    std::vector<Answer> answers_;
    std::vector<bool> asked_;
};

}  // namespace zemri::learner::dialogue
