// The table that closes the evaluation of several trial rule sets: one row
// per tree's rule set and one ("**") for the composite, each with its size
// (rules left after drops) and its errors, then the averages over all rows.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zemri::learner::rules {

struct TrialRow {
    long size = 0;
    long errors = 0;
};

// `trees` the rows of the trees' rule sets in tree order, `composite` the
// composite's; `cases` the number of cases evaluated.
std::string formatTrialSummary(const std::vector<TrialRow>& trees, const TrialRow& composite,
                               std::size_t cases);

}  // namespace zemri::learner::rules
