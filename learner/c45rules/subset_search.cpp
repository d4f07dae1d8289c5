#include "subset_search.h"

#include <cstdint>

namespace zemri::learner::rules {

double SubsetSearch::value(long selected, double bits, long fires, long falsePositives, long falseNegatives) const {
  return cost_.theoryWeight() * (bits - cost_.log2Factorial(selected)) +
         cost_.exceptionBits(fires, falsePositives, falseNegatives);
}

std::vector<int> SubsetSearch::best(const std::vector<SubsetCandidate>& candidates) const {
  if (candidates.empty()) return {};
  if (candidates.size() <= kExhaustiveLimit) return tryEverySubset(candidates);
  return climb(candidates);
}

std::vector<int> SubsetSearch::tryEverySubset(const std::vector<SubsetCandidate>& candidates) const {
  // Subsets in binary counting order, the first rule the lowest bit; the
  // first subset of the least value wins.
  const long inClass = static_cast<long>(inClass_.count());
  const std::size_t n = candidates.size();
  std::vector<CaseSet> covered(n + 1, CaseSet(inClass_.universe()));
  std::vector<bool> in(n, false);
  std::vector<int> best;
  double bestValue = 1E10;
  long selected = 0;
  double bits = 0;

  // covered[k + 1] holds the cases covered by the chosen rules among
  // candidates k+1..n-1; rules are decided from the last down.
  auto visit = [&](auto&& self, std::size_t k) -> void {
    if (k == 0) {
      const CaseSet& c = covered[0];
      const long fires = static_cast<long>(c.count());
      const long truePositives = static_cast<long>(CaseSet::countBoth(c, inClass_));
      const double v = value(selected, bits, fires, fires - truePositives, inClass - truePositives);
      if (v < bestValue) {
        bestValue = v;
        best.clear();
        for (std::size_t j = 0; j < n; ++j) {
          if (in[j]) best.push_back(static_cast<int>(j));
        }
      }
      return;
    }
    const std::size_t r = k - 1;
    covered[r] = covered[k];
    self(self, r);
    covered[r] = covered[k];
    covered[r] |= *candidates[r].fires;
    in[r] = true;
    ++selected;
    const double before = bits;
    bits += candidates[r].bits;
    self(self, r);
    bits = before;
    --selected;
    in[r] = false;
  };
  covered[n] = CaseSet(inClass_.universe());
  visit(visit, n);
  return best;
}

std::vector<int> SubsetSearch::climb(const std::vector<SubsetCandidate>& candidates) const {
  const std::size_t n = candidates.size();
  const std::size_t cases = inClass_.universe();
  const long inClass = static_cast<long>(inClass_.count());
  std::vector<std::uint32_t> times(cases, 0);  // chosen rules covering each case
  CaseSet once(cases), twice(cases);           // covered at least once / twice
  std::vector<bool> in(n, false);
  long selected = 0, fires = 0, truePositives = 0;
  double bits = 0;

  for (;;) {
    // The theory bits summed afresh, so that a subset's value never drifts
    // and each step strictly lowers it: the climb cannot cycle.
    bits = 0;
    for (std::size_t k = 0; k < n; ++k) {
      if (in[k]) bits += candidates[k].bits;
    }
    const double current = value(selected, bits, fires, fires - truePositives, inClass - truePositives);
    std::size_t bestRule = n;
    double bestGain = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const CaseSet& f = *candidates[k].fires;
      double after;
      if (in[k]) {
        // Cases only this rule covers become uncovered.
        const long lost = static_cast<long>(CaseSet::countFirstOnly(f, twice));
        const long lostRight = static_cast<long>(CaseSet::countFirstOnlyIn(f, twice, inClass_));
        const long nf = fires - lost, ntp = truePositives - lostRight;
        after = value(selected - 1, bits - candidates[k].bits, nf, nf - ntp, inClass - ntp);
      } else {
        const long gained = static_cast<long>(CaseSet::countFirstOnly(f, once));
        const long gainedRight = static_cast<long>(CaseSet::countFirstOnlyIn(f, once, inClass_));
        const long nf = fires + gained, ntp = truePositives + gainedRight;
        after = value(selected + 1, bits + candidates[k].bits, nf, nf - ntp, inClass - ntp);
      }
      const double gain = current - after;
      if (gain > bestGain) {
        bestGain = gain;
        bestRule = k;
      }
    }
    if (bestRule == n) break;

    const SubsetCandidate& c = candidates[bestRule];
    const bool adding = !in[bestRule];
    in[bestRule] = adding;
    selected += adding ? 1 : -1;
    c.fires->forEach([&](std::size_t i) {
      if (adding) {
        if (++times[i] == 1) {
          once.insert(i);
          ++fires;
          if (inClass_.contains(i)) ++truePositives;
        } else if (times[i] == 2) {
          twice.insert(i);
        }
      } else {
        if (--times[i] == 0) {
          once.erase(i);
          --fires;
          if (inClass_.contains(i)) --truePositives;
        } else if (times[i] == 1) {
          twice.erase(i);
        }
      }
    });
  }

  std::vector<int> chosen;
  for (std::size_t k = 0; k < n; ++k) {
    if (in[k]) chosen.push_back(static_cast<int>(k));
  }
  return chosen;
}

}  // namespace zemri::learner::rules
