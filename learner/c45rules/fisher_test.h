// The significance of a rule's condition (-F): for the cases that meet every
// other condition, a 2 x 2 table of right or wrong class by meeting the
// condition or not.
//
// The larger row is taken (the right-class row when both are equal), with
// the column in which that row is relatively over-represented (the "does
// not meet" column on a tie), and the hypergeometric terms are summed from
// the observed count of that cell upward. Each term is e raised to the
// base-2 logarithm of the true term, the classic program's reading of its
// table of base-2 log factorials: the true term to the power 1 / ln 2.
#pragma once

#include <vector>

namespace zemri::learner::rules {

struct ConditionTable {
    long rightMeets = 0, wrongMeets = 0;  // cases that meet the condition
    long rightFails = 0, wrongFails = 0;  // cases that do not
};

class FisherTest {
public:
    double probability(const ConditionTable& t);

private:
    double log2Factorial(long n);
    std::vector<float> log2Factorial_{0.0f, 0.0f};  // float running sums of log2 k
};

}  // namespace zemri::learner::rules
