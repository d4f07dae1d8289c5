// Text file format for a saved rule set (STEM.rules): the rules c4.5rules
// selected, in the order they are tried, and the default class. Numbers are
// written in as few decimal digits as read back bit for bit.
// See README.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/dataset.h"
#include "common/tree.h"

namespace zemri::learner {

// One condition of a rule: "att = value", "att <= cut", "att > cut" or
// "att in {values}".
struct RuleCondition {
    NodeKind kind = NodeKind::Discrete;  // Discrete, Threshold or Subset
    int attribute = -1;
    ValueNo value = 0;         // Discrete: the value code
    bool above = false;        // Threshold: false "<= cut", true "> cut"
    float cut = 0;             // Threshold
    std::vector<bool> values;  // Subset: values[v] for codes 1..n ([0] unused)

    bool operator==(const RuleCondition& other) const = default;
};

struct SavedRule {
    ClassNo cls = 0;
    float error = 0;  // pessimistic error rate, 0..1
    std::vector<RuleCondition> conditions;

    bool operator==(const SavedRule& other) const = default;
};

struct SavedRuleSet {
    std::vector<SavedRule> rules;  // in the order they are tried
    ClassNo defaultClass = 0;

    bool operator==(const SavedRuleSet& other) const = default;
};

std::string formatRules(const SavedRuleSet& set, const Names& names);
// Throws InputError("cannot write file <path>") on failure.
void saveRules(const std::string& path, const SavedRuleSet& set, const Names& names);

// Reads a rule set and checks it against `names` (class and attribute
// lists, value codes). Throws InputError naming file and line.
SavedRuleSet parseRules(std::string_view text, const std::string& file, const Names& names);
// Throws InputError("cannot open file <path>") if the file is missing.
SavedRuleSet loadRules(const std::string& path, const Names& names);

}  // namespace zemri::learner
