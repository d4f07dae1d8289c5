// Chooses, among the rules of one class, the subset whose description is
// shortest: theory bits (weighted) for the rules, less the credit for their
// order not mattering, plus the exception bits for the cases they get wrong.
// Up to ten rules every subset is tried; beyond that a hill climb from the
// empty subset adds or removes the rule that shortens the description most,
// while one does.
#pragma once

#include <vector>

#include "case_set.h"
#include "coding_cost.h"

namespace zemri::learner::rules {

struct SubsetCandidate {
  const CaseSet* fires = nullptr;  // cases the rule fires on
  double bits = 0;                 // the rule's theory bits
};

class SubsetSearch {
 public:
  static constexpr std::size_t kExhaustiveLimit = 10;

  SubsetSearch(const CodingCost& cost, const CaseSet& inClass) : cost_(cost), inClass_(inClass) {}

  // Description length of `selected` rules of `bits` theory bits together,
  // firing on `fires` cases with the given false positives and negatives.
  double value(long selected, double bits, long fires, long falsePositives, long falseNegatives) const;
  // Indices into `candidates` of the chosen subset, in rising order.
  std::vector<int> best(const std::vector<SubsetCandidate>& candidates) const;

 private:
  std::vector<int> tryEverySubset(const std::vector<SubsetCandidate>& candidates) const;
  std::vector<int> climb(const std::vector<SubsetCandidate>& candidates) const;

  const CodingCost& cost_;
  const CaseSet& inClass_;
};

}  // namespace zemri::learner::rules
