// A production rule: if all conditions hold, the case is of class `cls`.
#pragma once

#include <vector>

#include "c45rules/case_set.h"
#include "c45rules/condition.h"
#include "common/dataset.h"

namespace zemri::learner::rules {

struct Rule {
    int number = 0;                     // 1, 2, ... in the order the rules were formed
    std::vector<Condition> conditions;  // in printed order (condition_order.h)
    ClassNo cls = 0;
    float error = 0;  // pessimistic error rate on the training cases
    float bits = 0;   // cost of coding the rule (its theory bits)
    CaseSet covers;   // training cases that satisfy every condition

    int size() const { return static_cast<int>(conditions.size()); }
    // The confidence a rule lends its class; a rule this unreliable never fires.
    float strength() const { return error > 0.7f ? 0.0f : 1 - error; }
};

}  // namespace zemri::learner::rules
