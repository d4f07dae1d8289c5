/*
 * Prices rules and their mistakes in bits so that subsets of rules can be compared. The
 * constructor works out from the training cases what it costs to pick a branch of each attribute
 * and, from those figures, what it costs to name an attribute. Conditions add the two, rules sum
 * their conditions, and a subset's value sets the summed rule bits against the cost of its
 * exceptions. All of this draws on two logarithm tables that const methods may enlarge, so threads
 * sharing one object need their own locking.
 */
#include "c45rules/coding_cost.h"

#include <algorithm>
#include <cmath>

namespace zemri::learner::rules {

namespace {
constexpr double kLn2 = 0.69314718055994530942;
}

// Zero and negative arguments give 0 instead of minus infinity, so a term of the form p * log2(p)
// vanishes at p = 0.
double log2Double(float x) { return x <= 0 ? 0.0 : std::log(static_cast<double>(x)) / kLn2; }

CodingCost::CodingCost(const Names& names, const DataSet& data, const TestTable& tests,
                       double redundancy)
    : names_(names),
      tests_(tests),
      cases_(static_cast<long>(data.size())),
      redundancy_(static_cast<float>(redundancy)) {
    // Filling the tables this far up front means that lookups for counts of training cases never
    // have to grow them.
    extendTables(cases_ + 2);
    const std::size_t n = data.size();
    branchBits_.assign(names.attributes.size(), 0.0f);
    float sum = 0;
    for (int a = 0; a < names.attributeCount(); ++a) {
        const Attribute& att = names.attributes[static_cast<std::size_t>(a)];
        float bits = 0;
        if (att.isDiscrete()) {
            // Entropy of the attribute's values over the training cases.
            std::vector<long> freq(static_cast<std::size_t>(att.valueCount()) + 1, 0);
            for (std::size_t i = 0; i < n; ++i) {
                const ValueNo v = data.discrete(i, a);
                // Code 0 is counted here but skipped by the next loop, and codes outside the range
                // are not counted at all.
                if (v >= 0 && v <= att.valueCount()) ++freq[static_cast<std::size_t>(v)];
            }
            // The divisor stays at all n cases, whatever was skipped. With codes 1, 1, 2, 0 the
            // sum is 2/4 * (2 - 1) + 1/4 * (2 - 0) = 1 bit.
            for (std::size_t v = 1; v < freq.size(); ++v) {
                if (freq[v] > 0) {
                    bits += (static_cast<float>(freq[v]) / static_cast<float>(n)) *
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
            // std::unique only collapses equal neighbours, so the count of distinct values depends
            // on this sort.
            std::sort(values.begin(), values.end());
            long cuts =
                static_cast<long>(std::unique(values.begin(), values.end()) - values.begin());
            // Unknown values together count as one more distinct value. Three known values and
            // some unknown ones make 4, hence 1 + 2 / 2 = 2 bits; a single distinct value leaves
            // nothing to choose and costs 0.
            if (unknown) ++cuts;
            bits = cuts > 1 ? 1 + log2Of(cuts) / 2 : 0;
        }
        branchBits_[static_cast<std::size_t>(a)] = bits;
        sum += bits;
    }
    // Naming an attribute costs the entropy of the attributes' shares in the total, so one with no
    // branch bits adds nothing. Two attributes of equal bits have p = 0.5 each and give 1 bit.
    for (float bits : branchBits_) {
        const float p = sum > 0 ? bits / sum : 0;
        if (p > 0) attributeTestBits_ = static_cast<float>(attributeTestBits_ - p * log2Double(p));
    }
}

void CodingCost::extendTables(long n) const {
    if (static_cast<long>(log2Of_.size()) > n) return;
    // The old size is read before the resize because filling resumes there: each factorial entry
    // builds on the one before it. Growing in several steps therefore gives the same floats as
    // growing once.
    std::size_t k = log2Of_.size();
    log2Of_.resize(static_cast<std::size_t>(n) + 1);
    log2Factorial_.resize(static_cast<std::size_t>(n) + 1);
    for (; k < log2Of_.size(); ++k) {
        log2Of_[k] = k <= 1 ? 0.0f : static_cast<float>(log2Double(static_cast<float>(k)));
        // Entry 4 is 1 + 1.585 + 2 = 4.585, the logarithm of 24.
        log2Factorial_[k] = k <= 1 ? 0.0f : log2Factorial_[k - 1] + log2Of_[k];
    }
}

float CodingCost::log2Of(long n) const {
    if (n <= 1) return 0;
    extendTables(n);
    return log2Of_[static_cast<std::size_t>(n)];
}

float CodingCost::log2Factorial(long n) const {
    if (n <= 1) return 0;
    extendTables(n);
    return log2Factorial_[static_cast<std::size_t>(n)];
}

float CodingCost::conditionBits(const Condition& c) const {
    const RuleTest& t = tests_.test(c.test);
    const float naming = attributeTestBits_ / redundancy_;
    // A subset test pays one bit for each value of its attribute, in place of the branch bits.
    if (t.kind == NodeKind::Subset) {
        return naming + static_cast<float>(
                            names_.attributes[static_cast<std::size_t>(t.attribute)].valueCount());
    }
    return naming + branchBits(t.attribute);
}

float CodingCost::ruleBits(const Rule& rule) const {
    float bits = 0;
    for (const Condition& c : rule.conditions) bits += conditionBits(c);
    // With three conditions this adds 1.585 and the next line takes off 2.585, a net saving of 1
    // bit. A rule without conditions costs 0.
    bits += log2Of(rule.size());
    return bits - log2Factorial(rule.size());
}

float CodingCost::biased(long n, long e, float expected) const {
    // At a rate of 0 or 1, log2Double would return 0 and make an impossible count free, so a
    // mismatch gets a prohibitive 1E6 instead. These two checks also return before the division
    // when n is 0.
    if (expected <= 1E-6f) return e == 0 ? 0.0f : 1E6f;
    if (static_cast<double>(expected) >= static_cast<double>(n) - 1E-6) return e == n ? 0.0f : 1E6f;
    const float rate = expected / static_cast<float>(n);
    // For n = 8, e = 2 and expected = 2 the rate is 0.25, giving 2 * 2 + 6 * 0.415, about 4.49
    // bits.
    return static_cast<float>(-static_cast<double>(e) * log2Double(rate) -
                              static_cast<double>(n - e) * log2Double(1 - rate));
}

float CodingCost::exceptionBits(long fires, long falsePositives, long falseNegatives) const {
    const float half = 0.5f * static_cast<float>(falsePositives + falseNegatives);
    float bits = log2Of(cases_);
    // The larger side is charged as if it held half of all errors, the other at its own error
    // count; an even split takes the second branch. With 16 cases, 12 fired, 2 false positives and
    // 1 false negative, the fired side expects 1.5 errors and the remaining 4 cases expect 1.
    if (static_cast<double>(fires) > 0.5 * static_cast<double>(cases_)) {
        bits += biased(fires, falsePositives, half);
        bits += biased(cases_ - fires, falseNegatives, static_cast<float>(falseNegatives));
    } else {
        bits += biased(fires, falsePositives, static_cast<float>(falsePositives));
        bits += biased(cases_ - fires, falseNegatives, half);
    }
    return bits;
}

float CodingCost::subsetValue(long selected, float bits, long fires, long falsePositives,
                              long falseNegatives) const {
    // For 3 rules of 20 bits in all, this is 20 - 2.585 = 17.415, and half of it enters the total.
    const float theory = bits - log2Factorial(selected);
    const float halved = 0.5f * theory;
    return halved + exceptionBits(fires, falsePositives, falseNegatives);
}

}  // namespace zemri::learner::rules
