/*
 * Measures how unusual a condition's 2 x 2 table is by summing the terms of its upper tail. The
 * table is first reduced to one row, one column and their shared cell; the terms then come from
 * cached log factorials, which grow with the largest count asked for.
 */
#include "c45rules/fisher_test.h"

#include <algorithm>
#include <cmath>

#include "c45rules/coding_cost.h"

namespace zemri::learner::rules {

double FisherTest::log2Factorial(long n) {
    // The cache starts with the entries for 0 and 1, so back() is always defined.
    while (static_cast<long>(log2Factorial_.size()) <= n) {
        const std::size_t k = log2Factorial_.size();
        log2Factorial_.push_back(log2Factorial_.back() +
                                 static_cast<float>(log2Double(static_cast<float>(k))));
    }
    return log2Factorial_[static_cast<std::size_t>(std::max(n, 0L))];
}

double FisherTest::probability(const ConditionTable& t) {
    const long right = t.rightMeets + t.rightFails, wrong = t.wrongMeets + t.wrongFails;
    const long meets = t.rightMeets + t.wrongMeets, fails = t.rightFails + t.wrongFails;
    const long n = right + wrong;
    // The row and its cells in the two columns.
    const bool rightRow = right >= wrong;
    const long row = rightRow ? right : wrong;
    const long inMeets = rightRow ? t.rightMeets : t.wrongMeets;
    const long inFails = rightRow ? t.rightFails : t.wrongFails;
    // Over-represented in "meets" when inMeets / meets > inFails / fails.
    const bool meetsColumn = inMeets * fails > inFails * meets;
    const long column = meetsColumn ? meets : fails;
    const long observed = meetsColumn ? inMeets : inFails;

    // The margins are the same for every term, so their share is computed once.
    const double fixed = log2Factorial(row) + log2Factorial(n - row) + log2Factorial(column) +
                         log2Factorial(n - column) - log2Factorial(n);
    double sum = 0;
    // Stopping at the smaller margin keeps row - x and column - x from going negative. With 3
    // right and 1 wrong meeting the condition and 1 right and 3 wrong failing it, x runs from 3 to
    // 4 and the sum is about 0.119 + 0.002 = 0.121.
    for (long x = observed; x <= std::min(row, column); ++x) {
        const long rest = n - row - column + x;
        if (rest < 0) continue;
        const double log2Term = fixed - log2Factorial(x) - log2Factorial(row - x) -
                                log2Factorial(column - x) - log2Factorial(rest);
        sum += std::exp(log2Term);
    }
    return sum;
}

}  // namespace zemri::learner::rules
