// consultr's decision: the saved rules are tried in order. A rule's
// strength is the product of its conditions' probabilities, each attribute
// asked for when its condition is reached; a rule is given up as soon as the
// product falls below one half. The first rule whose confidence times its
// strength exceeds 0.3 decides; otherwise the default class does.
#pragma once

#include <string>

#include "common/dataset.h"
#include "common/rule_file.h"
#include "dialogue/consultation.h"

namespace zemri::learner::consultr {

// The probability that a known continuous answer low..high satisfies
// "value <= cut" (or "value > cut" with `above`).
float thresholdProbability(float low, float high, float cut, bool above);

// "\nRule 1:\n    \tatt1 > 4.5\n\t->  class c0  [84.2%]\n" for each rule, then
// "\nDefault class: c0\n".
std::string formatSavedRules(const SavedRuleSet& rules, const Names& names);

class RuleConsultant {
public:
    RuleConsultant(const Names& names, const SavedRuleSet& rules,
                   dialogue::Consultation& consultation)
        : names_(names), rules_(rules), consultation_(consultation) {}

    // Finds the deciding rule, asking as needed, and prints the decision.
    void decide();

private:
    float probability(const RuleCondition& condition);

    const Names& names_;
    const SavedRuleSet& rules_;
    dialogue::Consultation& consultation_;
};

}  // namespace zemri::learner::consultr
