/*
 * Turns each continuous column into sorted 64-bit keys, reads the distinct values off them, and,
 * while the shortcut holds, repacks the same keys in place as entries of rank, case and class.
 * Whether it holds must be settled for the whole data set before the first entry is packed. From
 * then on split only moves entries between blocks in a stable way, so no later sort is needed. The
 * distinct values are there in either case, the lists only while active() is true.
 */
#include "c45/ranked_columns.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zemri::learner::c45 {

void radixSort(std::uint64_t* keys, std::uint64_t* scratch, std::size_t n, std::uint64_t maxKey,
               int fromBit) {
    constexpr int kBits = 11;
    constexpr std::size_t kBuckets = std::size_t{1} << kBits;
    std::uint64_t* in = keys;
    std::uint64_t* out = scratch;
    std::size_t count[kBuckets];
    // The test on 64 comes first because shifting by the full width is undefined. Starting at bit
    // 32 with all bits set in maxKey, the passes use shifts 32, 43 and 54.
    for (int shift = fromBit; shift < 64 && (maxKey >> shift) != 0; shift += kBits) {
        std::fill(count, count + kBuckets, 0);
        for (std::size_t i = 0; i < n; ++i) ++count[(in[i] >> shift) & (kBuckets - 1)];
        std::size_t sum = 0;
        for (std::size_t& c : count) {
            // Counts become start positions: 3, 0, 2 turns into 0, 3, 3.
            const std::size_t here = c;
            c = sum;
            sum += here;
        }
        for (std::size_t i = 0; i < n; ++i) out[count[(in[i] >> shift) & (kBuckets - 1)]++] = in[i];
        std::swap(in, out);
    }
    // After an odd number of passes the result lies in scratch.
    if (in != keys) std::copy(in, in + n, keys);
}

namespace {

// A float's bits as an unsigned number that orders like the float (-0
// just below +0), and back.
std::uint32_t orderedBits(float v) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
    // Negative floats grow in magnitude with their bits, so all bits are flipped; the others just
    // get the top bit. Thus -2 gives 0x3FFFFFFF, -1 gives 0x407FFFFF and 1 gives 0xBF800000.
    return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

float fromOrderedBits(std::uint32_t ordered) {
    return std::bit_cast<float>((ordered & 0x80000000u) ? (ordered & 0x7FFFFFFFu) : ~ordered);
}

}  // namespace

RankedColumns::RankedColumns(const Names& names, const DataSet& data, bool keepCaseOrder) {
    const std::size_t n = data.size();
    const std::size_t atts = static_cast<std::size_t>(names.attributeCount());
    active_ = !keepCaseOrder && n < (std::size_t{1} << 24);
    std::vector<std::size_t> continuous;
    for (std::size_t a = 0; a < atts; ++a) {
        const Attribute& attribute = names.attributes[a];
        if (attribute.isContinuous()) continuous.push_back(a);
    }

    // One pass over the rows: each known value as a key that orders like the
    // value above its case number; unknown values, zeros of both signs.
    values_.assign(atts, {});
    lists_.assign(atts, {});
    for (std::size_t a : continuous) lists_[a].reserve(n);
    std::vector<std::uint8_t> zeros(atts, 0);  // bit 0: +0 seen, bit 1: -0 seen
    for (std::size_t i = 0; i < n; ++i) {
        const AttValue* row = data.row(i);
        for (std::size_t a = 0; a < atts && active_; ++a) {
            const Attribute& attribute = names.attributes[a];
            if (!attribute.isIgnored() && !attribute.isContinuous() &&
                row[a].discrete == kUnknownValue)
                active_ = false;
        }
        for (std::size_t a : continuous) {
            const float v = row[a].continuous;
            if (isUnknown(v)) {
                // The loop goes on after this, because the distinct values are needed even without
                // the lists.
                active_ = false;
                continue;
            }
            if (v == 0) zeros[a] |= std::signbit(v) ? 2 : 1;
            lists_[a].push_back((static_cast<std::uint64_t>(orderedBits(v)) << 32) | i);
        }
    }
    for (std::size_t a : continuous) {
        if (zeros[a] == 3) active_ = false;
    }

    // Sorted on the value part; then the distinct values, and, while the
    // lists are kept, entries of rank, case number and class from the high
    // bits down.
    classBits_ = std::bit_width(static_cast<unsigned>(std::max(names.classCount(), 1) - 1));
    const int itemBits = std::bit_width(static_cast<unsigned>(std::max<std::size_t>(n, 1) - 1));
    rankShift_ = classBits_ + itemBits;
    classMask_ = (std::uint64_t{1} << classBits_) - 1;
    itemMask_ = (std::uint64_t{1} << itemBits) - 1;
    buffer_.resize(n);
    for (std::size_t a : continuous) {
        std::vector<std::uint64_t>& list = lists_[a];
        // Bits below 32 are left out: the keys were added in case order and the sort is stable, so
        // equal values stay in that order.
        radixSort(list.data(), buffer_.data(), list.size(), ~std::uint64_t{0}, 32);
        std::vector<float>& values = values_[a];
        for (std::uint64_t& key : list) {
            const float v = fromOrderedBits(static_cast<std::uint32_t>(key >> 32));
            // Equal values share one rank. Zeros of both signs compare equal as well, and the one
            // sorted first is kept.
            if (values.empty() || values.back() < v) values.push_back(v);
            if (active_) {
                const auto i = static_cast<std::size_t>(key & 0xFFFFFFFFu);
                key = (static_cast<std::uint64_t>(values.size() - 1) << rankShift_) |
                      (static_cast<std::uint64_t>(i) << classBits_) |
                      static_cast<std::uint64_t>(data.classOf(i));
            }
        }
        if (!active_) list = {};
    }
    if (!active_) {
        lists_.clear();
        buffer_ = {};
    }
}

// `ends` must match the number of cases in each branch, or blocks would overwrite each other. With
// first = 4 and ends = {7, 10}, branch 0 fills 4..6 and branch 1 fills 7..9.
void RankedColumns::split(int first, int last, const std::vector<int>& branchOfItem, int forks,
                          const std::vector<int>& ends) {
    std::vector<int> next(static_cast<std::size_t>(forks) + 1);
    for (std::vector<std::uint64_t>& list : lists_) {
        // Attributes that are not continuous have an empty list.
        if (list.empty()) continue;
        next[0] = first;
        for (int b = 1; b <= forks; ++b)
            next[static_cast<std::size_t>(b)] = ends[static_cast<std::size_t>(b - 1)];
        std::uint64_t* out = buffer_.data();
        for (int p = first; p <= last; ++p) {
            const std::uint64_t entry = list[static_cast<std::size_t>(p)];
            const int b = branchOfItem[static_cast<std::size_t>(itemOf(entry))];
            // Entries are taken in value order and appended to their block, which keeps each block
            // sorted.
            out[next[static_cast<std::size_t>(b)]++] = entry;
        }
        std::copy(out + first, out + last + 1, list.begin() + first);
    }
}

}  // namespace zemri::learner::c45
