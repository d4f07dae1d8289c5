// The c4.5rules run: read STEM.names, STEM.data and the unpruned tree
// STEM.unpruned, form and select rules, print them and evaluate them on the
// training cases (and on STEM.test with -u).
#pragma once

#include <cstdio>

#include "c45rules/options.h"

namespace zemri::learner::rules {

// Writes the report to `out`. Throws InputError on bad input files.
void runRuleProgram(const Options& options, std::FILE* out);

}  // namespace zemri::learner::rules
