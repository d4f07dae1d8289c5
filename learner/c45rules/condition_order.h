// The order in which a rule's conditions print. The conditions left after
// dropping are put in order by a selection pass over the leaf's path, the
// dropped conditions keeping their slots: for each output position in turn
// the conditions not yet placed are scanned in slot order, the first is the
// candidate, a later one replaces it when it goes ahead of the candidate,
// and the final candidate swaps places with the one in that slot.
//
// X goes ahead of Y when X tests an earlier attribute, or X's kind of test
// ranks lower (one discrete value, then a threshold, then a value subset)
// whatever the attributes, or both test the same attribute and X's cut is
// lower. This is not a consistent order, so the scan order matters: tests of
// one kind go by attribute, a discrete test can print before an earlier
// continuous attribute, and tests can interleave.
#pragma once

#include <vector>

#include "c45rules/condition.h"

namespace zemri::learner::rules {

bool goesAhead(const RuleTest& x, const RuleTest& y);

// `path`: the leaf's conditions from the root down; `kept[k]` says whether
// path[k] is still in the rule. Returns the kept conditions in printed order.
std::vector<Condition> orderConditions(const std::vector<Condition>& path,
                                       const std::vector<bool>& kept, const TestTable& tests);

}  // namespace zemri::learner::rules
