// Turns the rules formed from a tree into an ordered rule set: for every
// class the subset of its rules with the shortest description (theory bits
// plus exception bits), then the classes in order of fewest false
// positives, each class's rules by rising error rate, and a default class
// for the cases no rule covers.
#pragma once

#include <vector>

#include "c45rules/coding_cost.h"
#include "c45rules/rule.h"
#include "c45rules/subset_search.h"
#include "common/random_stream.h"

namespace zemri::learner::rules {

struct RuleSet {
    std::vector<Rule> rules;  // the selected rules, in the order they are tried
    ClassNo defaultClass = 0;
};

class RuleSelector {
public:
    RuleSelector(const DataSet& data, int classCount, const CodingCost& cost,
                 SearchMethod method = SearchMethod::Climbing);

    // Sets each rule's theory bits, then selects and orders; the subset
    // search draws from `random`, the run's one stream.
    RuleSet select(std::vector<Rule> rules, RandomStream& random) const;

private:
    const DataSet& data_;
    int classCount_;
    const CodingCost& cost_;
    SearchMethod method_;
    std::vector<CaseSet> classCases_;
    std::vector<long> classFreq_;
};

}  // namespace zemri::learner::rules
