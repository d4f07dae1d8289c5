// Coding costs for choosing rule subsets by the minimum description length
// principle: the bits to send a rule (its theory bits) and the bits to send
// the training cases a set of rules gets wrong (its exception bits).
//
// Every cost is a single-precision figure, each step of its arithmetic
// rounded to float; a logarithm is taken in double precision of its float
// argument and rounded back. Two subsets that cost the same in exact
// arithmetic are told apart by this rounding, so it is kept to the letter.
#pragma once

#include <vector>

#include "c45rules/condition.h"
#include "c45rules/rule.h"

namespace zemri::learner::rules {

// log2(x) of a float argument, in double precision.
double log2Double(float x);

class CodingCost {
public:
    // `redundancy` (-r) estimates how many times more attributes there are
    // than a theory needs: the bits that name an attribute in a condition are
    // divided by it.
    CodingCost(const Names& names, const DataSet& data, const TestTable& tests, double redundancy);

    // log2(n) and log2(n!) (as a float running sum of log2 k); both 0 for n <= 1.
    float log2Of(long n) const;
    float log2Factorial(long n) const;

    float conditionBits(const Condition& c) const;
    // Bits of all conditions in their printed order, plus log2 of the count
    // of conditions, less the ways of ordering them.
    float ruleBits(const Rule& rule) const;
    // Bits to say which of `fires` covered cases are false positives and
    // which of the others are false negatives.
    float exceptionBits(long fires, long falsePositives, long falseNegatives) const;
    // Description length of `selected` rules whose theory bits sum to
    // `bits`, with the given exceptions: half the theory bits less
    // log2(selected!), plus the exception bits.
    float subsetValue(long selected, float bits, long fires, long falsePositives,
                      long falseNegatives) const;

    float attributeTestBits() const { return attributeTestBits_; }
    float branchBits(int attribute) const {
        return branchBits_[static_cast<std::size_t>(attribute)];
    }
    long cases() const { return cases_; }

private:
    float biased(long n, long e, float expected) const;
    void extendTables(long n) const;

    const Names& names_;
    const TestTable& tests_;
    long cases_ = 0;
    float redundancy_ = 1;
    std::vector<float> branchBits_;
    float attributeTestBits_ = 0;
    mutable std::vector<float> log2Of_, log2Factorial_;  // by n, grown as needed
};

}  // namespace zemri::learner::rules
