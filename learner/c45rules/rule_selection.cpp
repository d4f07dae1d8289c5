#include "rule_selection.h"

#include <functional>

namespace zemri::learner::rules {

namespace {
// Exhaustive search is used up to this many rules in a class.
constexpr std::size_t kExhaustiveLimit = 10;
}  // namespace

RuleSelector::RuleSelector(const DataSet& data, int classCount, const CodingCost& cost)
    : data_(data), classCount_(classCount), cost_(cost) {
  classCases_.assign(static_cast<std::size_t>(classCount), CaseSet(data.size()));
  classFreq_.assign(static_cast<std::size_t>(classCount), 0);
  for (std::size_t i = 0; i < data.size(); ++i) {
    classCases_[static_cast<std::size_t>(data.classOf(i))].insert(i);
    ++classFreq_[static_cast<std::size_t>(data.classOf(i))];
  }
}

CaseSet RuleSelector::firing(const Rule& rule) const {
  if (rule.strength() > 0.3) return rule.covers;
  return CaseSet(data_.size());
}

double RuleSelector::subsetValue(const std::vector<Rule>& rules, const std::vector<int>& chosen, ClassNo cls) const {
  CaseSet covered(data_.size());
  double bits = 0;
  for (int r : chosen) {
    covered |= firing(rules[static_cast<std::size_t>(r)]);
    bits += rules[static_cast<std::size_t>(r)].bits;
  }
  const CaseSet& inClass = classCases_[static_cast<std::size_t>(cls)];
  const long fires = static_cast<long>(covered.count());
  const long fp = static_cast<long>(CaseSet::countFirstOnly(covered, inClass));
  const long fn = static_cast<long>(CaseSet::countFirstOnly(inClass, covered));
  return cost_.theoryWeight() * (bits - cost_.log2Factorial(static_cast<long>(chosen.size()))) +
         cost_.exceptionBits(fires, fp, fn);
}

std::vector<int> RuleSelector::bestSubset(const std::vector<Rule>& rules, ClassNo cls) const {
  std::vector<int> candidates;
  for (std::size_t r = 0; r < rules.size(); ++r) {
    if (rules[r].cls == cls) candidates.push_back(static_cast<int>(r));
  }
  if (candidates.empty()) return {};

  std::vector<int> best;
  double bestValue = 1E10;
  std::vector<int> chosen;
  if (candidates.size() <= kExhaustiveLimit) {
    std::function<void(std::size_t)> tryAll = [&](std::size_t k) {
      if (k == candidates.size()) {
        const double value = subsetValue(rules, chosen, cls);
        if (value < bestValue) {
          bestValue = value;
          best = chosen;
        }
        return;
      }
      chosen.push_back(candidates[k]);
      tryAll(k + 1);
      chosen.pop_back();
      tryAll(k + 1);
    };
    tryAll(0);
    return best;
  }

  // Many rules: climb from the empty subset, each step making the single
  // addition or removal that shortens the description most.
  std::vector<bool> in(candidates.size(), false);
  double current = subsetValue(rules, {}, cls);
  for (;;) {
    std::size_t bestFlip = candidates.size();
    double bestFlipValue = current;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
      in[k] = !in[k];
      chosen.clear();
      for (std::size_t j = 0; j < candidates.size(); ++j) {
        if (in[j]) chosen.push_back(candidates[j]);
      }
      const double value = subsetValue(rules, chosen, cls);
      in[k] = !in[k];
      if (value < bestFlipValue) {
        bestFlipValue = value;
        bestFlip = k;
      }
    }
    if (bestFlip == candidates.size()) break;
    in[bestFlip] = !in[bestFlip];
    current = bestFlipValue;
  }
  for (std::size_t j = 0; j < candidates.size(); ++j) {
    if (in[j]) best.push_back(candidates[j]);
  }
  return best;
}

RuleSet RuleSelector::select(std::vector<Rule> rules) const {
  for (Rule& rule : rules) rule.bits = cost_.ruleBits(rule);

  std::vector<bool> selected(rules.size(), false);
  for (ClassNo c = 0; c < classCount_; ++c) {
    for (int r : bestSubset(rules, c)) selected[static_cast<std::size_t>(r)] = true;
  }

  // Classes in order of fewest false positives on the cases the classes
  // already placed leave uncovered; the first class wins a tie.
  RuleSet set;
  CaseSet covered(data_.size());
  std::vector<bool> placed(static_cast<std::size_t>(classCount_), false);
  for (int pass = 0; pass < classCount_; ++pass) {
    ClassNo bestClass = -1;
    long bestFalse = 0;
    for (ClassNo c = 0; c < classCount_; ++c) {
      if (placed[static_cast<std::size_t>(c)]) continue;
      CaseSet fires(data_.size());
      for (std::size_t r = 0; r < rules.size(); ++r) {
        if (selected[r] && rules[r].cls == c) fires |= firing(rules[r]);
      }
      fires.subtract(covered);
      const long falsePositives = static_cast<long>(CaseSet::countFirstOnly(fires, classCases_[static_cast<std::size_t>(c)]));
      if (bestClass < 0 || falsePositives < bestFalse) {
        bestClass = c;
        bestFalse = falsePositives;
      }
    }
    placed[static_cast<std::size_t>(bestClass)] = true;
    // This class's rules, lowest error first (the earlier rule on a tie).
    for (;;) {
      std::size_t bestRule = rules.size();
      for (std::size_t r = 0; r < rules.size(); ++r) {
        if (selected[r] && rules[r].cls == bestClass && (bestRule == rules.size() || rules[r].error < rules[bestRule].error)) {
          bestRule = r;
        }
      }
      if (bestRule == rules.size()) break;
      selected[bestRule] = false;
      covered |= firing(rules[bestRule]);
      set.rules.push_back(rules[bestRule]);
    }
  }

  // The default class: most cases left uncovered, then most cases overall.
  std::vector<long> uncovered(static_cast<std::size_t>(classCount_), 0);
  for (ClassNo c = 0; c < classCount_; ++c) {
    uncovered[static_cast<std::size_t>(c)] =
        static_cast<long>(CaseSet::countFirstOnly(classCases_[static_cast<std::size_t>(c)], covered));
  }
  ClassNo def = 0;
  for (ClassNo c = 1; c < classCount_; ++c) {
    const auto cu = static_cast<std::size_t>(c), du = static_cast<std::size_t>(def);
    if (uncovered[cu] > uncovered[du] || (uncovered[cu] == uncovered[du] && classFreq_[cu] > classFreq_[du])) def = c;
  }
  set.defaultClass = def;
  return set;
}

}  // namespace zemri::learner::rules
