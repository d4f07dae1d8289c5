// Frequency tables and information measures behind C4.5's choice of test,
// computed in the classic program's single precision so that ties break
// the same way.
#pragma once

#include <cstddef>
#include <vector>

#include "common/dataset.h"

namespace zemri::learner::c45 {

constexpr double kEpsilon = 1E-3;

// log2(x), 0 for x <= 0.
double log2OrZero(double x);
// n * log2OrZero(n), bit for bit; whole counts come from a table that
// grows on demand up to the largest count met (the learner runs on one
// thread).
namespace detail {
constexpr std::size_t kMaxTabled = std::size_t{1} << 24;
extern std::vector<double> nLog2NTable;
double nLog2NSlow(float n);
}  // namespace detail

inline double nLog2N(float n) {
    const std::vector<double>& table = detail::nLog2NTable;
    if (n >= 0 && n < static_cast<float>(table.size())) {
        const auto k = static_cast<std::size_t>(n);
        if (static_cast<float>(k) == n) return table[k];
    }
    return detail::nLog2NSlow(n);
}

// Class frequencies per outcome of a test: freq(v)[c] for outcomes
// v = 0..maxOutcomes (0 = unknown), and their totals valFreq[v].
class OutcomeTable {
public:
    OutcomeTable(int outcomes, int classes);
    ItemCount* freq(int v) { return &freq_[static_cast<std::size_t>(v) * classes_]; }
    const ItemCount* freq(int v) const { return &freq_[static_cast<std::size_t>(v) * classes_]; }
    ItemCount* valFreq() { return valFreq_.data(); }
    const ItemCount* valFreq() const { return valFreq_.data(); }
    int classes() const { return static_cast<int>(classes_); }
    // Zeroes outcomes 0..maxValue.
    void reset(int maxValue);

private:
    std::size_t classes_;
    std::vector<ItemCount> freq_;
    std::vector<ItemCount> valFreq_;
};

// Information (bits, times the total) of the counts v[first..last].
float totalInfo(const ItemCount* v, int first, int last);

// Gain of a split into outcomes 1..maxValue of `table`, known cases
// weighing `totalItems`, corrected for the unknown fraction; -kEpsilon
// unless at least two outcomes hold `minObjs` cases.
float computeGain(const OutcomeTable& table, float baseInfo, float unknownFraction, int maxValue,
                  ItemCount totalItems, int minObjs);

// The information of the class distribution over outcomes 1..maxValue
// (per known case).
float knownBaseInfo(const OutcomeTable& table, ItemCount knownItems, int maxValue);

// Value of a test for comparison: gain ratio (if the gain is at least
// `minGain`), or the gain itself under the gain criterion.
float worth(float info, float gain, float minGain, bool gainRatio);

}  // namespace zemri::learner::c45
