/*
 * Computes how much a candidate test tells about the class, from a table of case weights by
 * outcome and class. The sums are kept as n * log2(n) terms and divided by the number of cases
 * only at the end, which lets whole counts use a table of ready results. The gain is worked out
 * first, and worth then turns it into the score for the chosen criterion. A result of -kEpsilon
 * marks a test that cannot be used.
 */
#include "c45/split_measures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zemri::learner::c45 {

namespace {
constexpr double kLog2 = 0.69314718055994530942;
}

double log2OrZero(double x) { return x <= 0 ? 0.0 : std::log(x) / kLog2; }

namespace detail {

std::vector<double> nLog2NTable;

double nLog2NSlow(float n) {
    if (n >= 0 && n < static_cast<float>(kMaxTabled)) {
        const auto k = static_cast<std::size_t>(n);
        if (static_cast<float>(k) == n) {
            std::vector<double>& table = nLog2NTable;
            // More than doubles the table each time, up to kMaxTabled: 256 entries on first use,
            // then 768. Growing may move it, so no pointer into it may be kept across a call.
            const std::size_t size = std::min(std::max(k + 1, 2 * table.size() + 256), kMaxTabled);
            const std::size_t from = table.size();
            table.resize(size);
            for (std::size_t i = from; i < size; ++i) {
                const double x = static_cast<double>(static_cast<float>(i));
                table[i] = x * log2OrZero(x);
            }
            return table[k];
        }
    }
    return n * log2OrZero(n);
}

}  // namespace detail

OutcomeTable::OutcomeTable(int outcomes, int classes)
    : classes_(static_cast<std::size_t>(classes)),
      freq_(static_cast<std::size_t>(outcomes + 1) * classes_, 0.0f),
      valFreq_(static_cast<std::size_t>(outcomes + 1), 0.0f) {}

// Rows above maxValue keep their old counts, so the reading functions must be given no larger
// maxValue.
void OutcomeTable::reset(int maxValue) {
    std::fill(freq_.begin(), freq_.begin() + static_cast<std::ptrdiff_t>((maxValue + 1) * classes_),
              0.0f);
    std::fill(valFreq_.begin(), valFreq_.begin() + maxValue + 1, 0.0f);
}

float totalInfo(const ItemCount* v, int first, int last) {
    float sum = 0;
    ItemCount total = 0;
    for (int i = first; i <= last; ++i) {
        ItemCount n = v[i];
        sum += nLog2N(n);
        total += n;
    }
    // This is the information times the number of cases: counts 4 and 4 give 8 * 3 - (8 + 8) = 8,
    // one bit for each of 8 cases. A single class gives 0.
    return static_cast<float>(nLog2N(total) - sum);
}

float computeGain(const OutcomeTable& table, float baseInfo, float unknownFraction, int maxValue,
                  ItemCount totalItems, int minObjs) {
    if (totalItems == 0) return static_cast<float>(-kEpsilon);
    int reasonable = 0;
    for (int v = 1; v <= maxValue; ++v) {
        // At least two outcomes must hold minObjs cases each; smaller ones beside them do no harm.
        if (table.valFreq()[v] >= minObjs) ++reasonable;
    }
    if (reasonable < 2) return static_cast<float>(-kEpsilon);
    float info = 0;
    for (int v = 1; v <= maxValue; ++v) info += totalInfo(table.freq(v), 0, table.classes() - 1);
    // Unknown cases teach nothing, so a gain of 1 with a quarter unknown counts as 0.75.
    return (1 - unknownFraction) * (baseInfo - info / totalItems);
}

// Class totals come from the outcome rows from 1 up. knownItems is the divisor and must be above
// 0.
float knownBaseInfo(const OutcomeTable& table, ItemCount knownItems, int maxValue) {
    double sum = 0;
    for (int c = 0; c < table.classes(); ++c) {
        ItemCount count = 0;
        for (int v = 1; v <= maxValue; ++v) count += table.freq(v)[c];
        sum += nLog2N(count);
    }
    return static_cast<float>((nLog2N(knownItems) - sum) / knownItems);
}

float worth(float info, float gain, float minGain, bool gainRatio) {
    if (gainRatio) {
        // Keeps a tiny split information from inflating the ratio; a gain of 0.5 with info 2
        // scores 0.25.
        if (gain >= minGain - kEpsilon && info > kEpsilon) return gain / info;
        return static_cast<float>(-kEpsilon);
    }
    return info > 0 && gain > -kEpsilon ? gain : static_cast<float>(-kEpsilon);
}

}  // namespace zemri::learner::c45
