// Coding costs for choosing rule subsets by the minimum description length
// principle: the bits to send a rule (its theory bits) and the bits to send
// the training cases a set of rules gets wrong (its exception bits).
#pragma once

#include <vector>

#include "condition.h"
#include "rule.h"

namespace zemri::learner::rules {

class CodingCost {
 public:
  // `redundancy` (-r) estimates how many times more attributes there are
  // than a theory needs: naming an attribute in a condition costs that much
  // less.
  CodingCost(const Names& names, const DataSet& data, const TestTable& tests, double redundancy);

  // log2(n) and log2(n!); log2(0) is taken as 0.
  double log2Of(long n) const;
  double log2Factorial(long n) const;

  double conditionBits(const Condition& c) const;
  // Bits of all conditions, plus the count of conditions, less the ways of
  // ordering them.
  double ruleBits(const Rule& rule) const;
  // Bits to say which of `fires` covered cases are false positives and
  // which of the others are false negatives.
  double exceptionBits(long fires, long falsePositives, long falseNegatives) const;
  // Weight of a theory bit against an exception bit.
  double theoryWeight() const { return theoryWeight_; }

  double attributeTestBits() const { return attributeTestBits_; }
  double branchBits(int attribute) const { return branchBits_[static_cast<std::size_t>(attribute)]; }

 private:
  double biased(long n, long e, double expected) const;

  const Names& names_;
  const TestTable& tests_;
  long cases_ = 0;
  std::vector<double> branchBits_;
  double attributeTestBits_ = 0;
  double theoryWeight_;
};

}  // namespace zemri::learner::rules
