// Chooses, among the rules of one class, the subset whose description is
// shortest: half the rules' theory bits, less the credit for their order not
// mattering, plus the exception bits for the cases they get wrong.
//
// Up to ten rules every subset is tried. Beyond that the search climbs
// eleven times, climb k from a random subset that holds each rule with
// chance k/10: each step adds or removes the one rule that saves the most
// (the first such on a tie), until no change saves anything. The cheapest
// subset met at any step of any climb is the choice.
//
// With simulated annealing (c4.5rules -a) a class of more than ten rules is
// searched from the empty subset instead: at each temperature, from 1000
// cooling by 5% down to 0.001, up to 100 random rules are tried in turn, and
// the first whose toggle saves something, or costs D with a draw below
// exp(-D / temperature), is toggled; a temperature at which none is toggled
// ends the annealing. A climb from the cheapest subset met then finishes
// the search.
#pragma once

#include <cstdint>
#include <vector>

#include "c45rules/case_set.h"
#include "c45rules/coding_cost.h"
#include "common/random_stream.h"

namespace zemri::learner::rules {

struct SubsetCandidate {
    const CaseSet* fires = nullptr;  // cases the rule fires on
    float bits = 0;                  // the rule's theory bits
};

enum class SearchMethod { Climbing, Annealing };

class SubsetSearch {
public:
    static constexpr std::size_t kExhaustiveLimit = 10;
    static constexpr int kClimbs = 11;
    static constexpr float kStartTemperature = 1000;
    static constexpr float kEndTemperature = 0.001f;
    static constexpr double kCooling = 0.95;  // the product rounded to float
    static constexpr int kTriesPerTemperature = 100;

    // `random` is the run's one stream of draws, shared by every class.
    SubsetSearch(const CodingCost& cost, const CaseSet& inClass, RandomStream& random,
                 SearchMethod method = SearchMethod::Climbing)
        : cost_(cost), inClass_(inClass), random_(random), method_(method) {}

    // Description length of the subset `in` of `candidates`, worked out
    // from scratch (theory bits summed in rule order).
    float value(const std::vector<SubsetCandidate>& candidates, const std::vector<bool>& in) const;
    // Indices into `candidates` of the chosen subset, in rising order.
    std::vector<int> best(const std::vector<SubsetCandidate>& candidates) const;

private:
    std::vector<int> tryEverySubset(const std::vector<SubsetCandidate>& candidates) const;
    std::vector<int> climbs(const std::vector<SubsetCandidate>& candidates) const;
    std::vector<int> anneal(const std::vector<SubsetCandidate>& candidates) const;

    struct State;
    using Words = std::vector<std::vector<std::uint32_t>>;  // each rule's occupied words
    static Words wordsOf(const std::vector<SubsetCandidate>& candidates);
    float currentValue(const std::vector<SubsetCandidate>& candidates, const State& state) const;
    // The value of `state` with rule k added or removed.
    float valueToggled(const std::vector<SubsetCandidate>& candidates, const Words& words,
                       const State& state, std::size_t k) const;
    // Adds or removes the rule that saves most until none saves anything;
    // every subset met that is strictly cheaper than `bestValue` becomes `best`.
    void climb(const std::vector<SubsetCandidate>& candidates, const Words& words, State& state,
               std::vector<int>& best, float& bestValue) const;

    const CodingCost& cost_;
    const CaseSet& inClass_;
    RandomStream& random_;
    SearchMethod method_;
};

}  // namespace zemri::learner::rules
