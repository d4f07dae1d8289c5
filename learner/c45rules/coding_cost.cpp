#include "coding_cost.h"

#include <algorithm>
#include <cmath>

namespace zemri::learner::rules {

CodingCost::CodingCost(const Names& names, const DataSet& data, const TestTable& tests, double redundancy)
    : names_(names), tests_(tests), cases_(static_cast<long>(data.size())), theoryWeight_(0.5) {
  const std::size_t n = data.size();
  branchBits_.assign(names.attributes.size(), 0.0);
  double sum = 0;
  for (int a = 0; a < names.attributeCount(); ++a) {
    const Attribute& att = names.attributes[static_cast<std::size_t>(a)];
    double bits = 0;
    if (att.isDiscrete()) {
      // Entropy of the attribute's values over the training cases.
      std::vector<long> freq(static_cast<std::size_t>(att.valueCount()) + 1, 0);
      for (std::size_t i = 0; i < n; ++i) {
        const ValueNo v = data.discrete(i, a);
        if (v >= 0 && v <= att.valueCount()) ++freq[static_cast<std::size_t>(v)];
      }
      for (std::size_t v = 1; v < freq.size(); ++v) {
        if (freq[v] > 0) {
          bits += (static_cast<double>(freq[v]) / static_cast<double>(n)) *
                  (log2Of(static_cast<long>(n)) - log2Of(freq[v]));
        }
      }
    } else if (att.isContinuous()) {
      // One bit for the direction, half the bits of the choice of cut.
      std::vector<float> values;
      values.reserve(n);
      bool unknown = false;
      for (std::size_t i = 0; i < n; ++i) {
        const float v = data.continuous(i, a);
        if (isUnknown(v)) {
          unknown = true;
        } else {
          values.push_back(v);
        }
      }
      std::sort(values.begin(), values.end());
      long cuts = static_cast<long>(std::unique(values.begin(), values.end()) - values.begin());
      if (unknown) ++cuts;
      if (cuts < 1) cuts = 1;
      bits = cuts > 1 ? 1 + log2Of(cuts) / 2 : 0;
    }
    branchBits_[static_cast<std::size_t>(a)] = bits;
    sum += bits;
  }
  for (double bits : branchBits_) {
    const double p = sum > 0 ? bits / sum : 0;
    if (p > 0) attributeTestBits_ -= p * std::log2(p);
  }
  // With r times as many attributes as a theory needs, naming one costs
  // log2(r) bits less.
  attributeTestBits_ -= std::log2(redundancy);
}

double CodingCost::log2Of(long n) const { return n <= 1 ? 0.0 : std::log2(static_cast<double>(n)); }

double CodingCost::log2Factorial(long n) const {
  return n <= 1 ? 0.0 : std::lgamma(static_cast<double>(n) + 1) / std::log(2.0);
}

double CodingCost::conditionBits(const Condition& c) const {
  const RuleTest& t = tests_.test(c.test);
  if (t.kind == NodeKind::Subset) {
    return attributeTestBits_ + names_.attributes[static_cast<std::size_t>(t.attribute)].valueCount();
  }
  return attributeTestBits_ + branchBits(t.attribute);
}

double CodingCost::ruleBits(const Rule& rule) const {
  double bits = 0;
  for (const Condition& c : rule.conditions) bits += conditionBits(c);
  return bits + log2Of(rule.size()) - log2Factorial(rule.size());
}

double CodingCost::biased(long n, long e, double expected) const {
  if (expected <= 1E-6) return e == 0 ? 0.0 : 1E6;
  if (expected >= static_cast<double>(n) - 1E-6) return e == n ? 0.0 : 1E6;
  const double rate = expected / static_cast<double>(n);
  return -static_cast<double>(e) * std::log2(rate) - static_cast<double>(n - e) * std::log2(1 - rate);
}

double CodingCost::exceptionBits(long fires, long falsePositives, long falseNegatives) const {
  const double half = 0.5 * static_cast<double>(falsePositives + falseNegatives);
  if (static_cast<double>(fires) > 0.5 * static_cast<double>(cases_)) {
    return log2Of(cases_) + biased(fires, falsePositives, half) + biased(cases_ - fires, falseNegatives, falseNegatives);
  }
  return log2Of(cases_) + biased(fires, falsePositives, falsePositives) +
         biased(cases_ - fires, falseNegatives, half);
}

}  // namespace zemri::learner::rules
