// Chooses, among the rules of one class, the subset whose description is
// shortest: half the rules' theory bits, less the credit for their order not
// mattering, plus the exception bits for the cases they get wrong.
//
// Up to ten rules every subset is tried. Beyond that the search climbs
// eleven times, climb k from a random subset that holds each rule with
// chance k/10: each step adds or removes the one rule that saves the most
// (the first such on a tie), until no change saves anything. The cheapest
// subset met at any step of any climb is the choice.
#pragma once

#include <vector>

#include "case_set.h"
#include "coding_cost.h"
#include "random_stream.h"

namespace zemri::learner::rules {

struct SubsetCandidate {
  const CaseSet* fires = nullptr;  // cases the rule fires on
  float bits = 0;                  // the rule's theory bits
};

class SubsetSearch {
 public:
  static constexpr std::size_t kExhaustiveLimit = 10;
  static constexpr int kClimbs = 11;

  // `random` is the run's one stream of draws, shared by every class.
  SubsetSearch(const CodingCost& cost, const CaseSet& inClass, RandomStream& random)
      : cost_(cost), inClass_(inClass), random_(random) {}

  // Description length of the subset `in` of `candidates`, worked out
  // from scratch (theory bits summed in rule order).
  float value(const std::vector<SubsetCandidate>& candidates, const std::vector<bool>& in) const;
  // Indices into `candidates` of the chosen subset, in rising order.
  std::vector<int> best(const std::vector<SubsetCandidate>& candidates) const;

 private:
  std::vector<int> tryEverySubset(const std::vector<SubsetCandidate>& candidates) const;
  std::vector<int> climbs(const std::vector<SubsetCandidate>& candidates) const;

  const CodingCost& cost_;
  const CaseSet& inClass_;
  RandomStream& random_;
};

}  // namespace zemri::learner::rules
