#include "ranked_columns.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zemri::learner::c45 {

void radixSort(std::uint64_t* keys, std::uint64_t* scratch, std::size_t n, std::uint64_t maxKey, int fromBit) {
  constexpr int kBits = 11;
  constexpr std::size_t kBuckets = std::size_t{1} << kBits;
  std::uint64_t* in = keys;
  std::uint64_t* out = scratch;
  std::size_t count[kBuckets];
  for (int shift = fromBit; shift < 64 && (maxKey >> shift) != 0; shift += kBits) {
    std::fill(count, count + kBuckets, 0);
    for (std::size_t i = 0; i < n; ++i) ++count[(in[i] >> shift) & (kBuckets - 1)];
    std::size_t sum = 0;
    for (std::size_t& c : count) {
      const std::size_t here = c;
      c = sum;
      sum += here;
    }
    for (std::size_t i = 0; i < n; ++i) out[count[(in[i] >> shift) & (kBuckets - 1)]++] = in[i];
    std::swap(in, out);
  }
  if (in != keys) std::copy(in, in + n, keys);
}

RankedColumns::RankedColumns(const Names& names, const DataSet& data, bool keepCaseOrder) {
  const std::size_t n = data.size();
  const std::size_t atts = static_cast<std::size_t>(names.attributeCount());
  active_ = !keepCaseOrder && n < (std::size_t{1} << 24);
  for (std::size_t a = 0; a < atts && active_; ++a) {
    const Attribute& attribute = names.attributes[a];
    if (attribute.isIgnored() || attribute.isContinuous()) continue;
    for (std::size_t i = 0; i < n && active_; ++i) active_ = data.discrete(i, static_cast<int>(a)) != kUnknownValue;
  }

  // Each known value as a key that orders like the value (the float's
  // bits, sign folded) above its case number, sorted on the value part.
  values_.assign(atts, {});
  std::vector<std::uint64_t> keys(n), scratch(n);
  std::vector<std::vector<std::uint32_t>> ranks(atts);
  for (std::size_t a = 0; a < atts; ++a) {
    if (!names.attributes[a].isContinuous()) continue;
    std::size_t known = 0;
    bool positiveZero = false, negativeZero = false;
    for (std::size_t i = 0; i < n; ++i) {
      const float v = data.continuous(i, static_cast<int>(a));
      if (isUnknown(v)) {
        active_ = false;
        continue;
      }
      if (v == 0) (std::signbit(v) ? negativeZero : positiveZero) = true;
      const std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
      const std::uint32_t ordered = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
      keys[known++] = (static_cast<std::uint64_t>(ordered) << 32) | i;
    }
    if (positiveZero && negativeZero) active_ = false;
    radixSort(keys.data(), scratch.data(), known, ~std::uint64_t{0}, 32);
    std::vector<float>& values = values_[a];
    ranks[a].assign(n, 0);
    for (std::size_t k = 0; k < known; ++k) {
      const auto i = static_cast<std::size_t>(keys[k] & 0xFFFFFFFFu);
      const float v = data.continuous(i, static_cast<int>(a));
      if (values.empty() || values.back() < v) values.push_back(v);
      ranks[a][i] = static_cast<std::uint32_t>(values.size() - 1);
    }
    // Ranks are taken in case order again below; keep this attribute's
    // value order for its list.
    if (active_) {
      lists_.resize(atts);
      std::vector<std::uint64_t>& list = lists_[a];
      list.resize(known);
      for (std::size_t k = 0; k < known; ++k) list[k] = keys[k] & 0xFFFFFFFFu;  // case numbers in value order
    }
  }
  if (!active_) {
    lists_.clear();
    return;
  }

  // entry = rank, case number, class, from the high bits down.
  classBits_ = std::bit_width(static_cast<unsigned>(std::max(names.classCount(), 1) - 1));
  const int itemBits = std::bit_width(static_cast<unsigned>(std::max<std::size_t>(n, 1) - 1));
  rankShift_ = classBits_ + itemBits;
  classMask_ = (std::uint64_t{1} << classBits_) - 1;
  itemMask_ = (std::uint64_t{1} << itemBits) - 1;
  for (std::size_t a = 0; a < atts; ++a) {
    if (!names.attributes[a].isContinuous()) continue;
    for (std::uint64_t& entry : lists_[a]) {
      const auto i = static_cast<std::size_t>(entry);
      entry = (static_cast<std::uint64_t>(ranks[a][i]) << rankShift_) | (static_cast<std::uint64_t>(i) << classBits_) |
              static_cast<std::uint64_t>(data.classOf(i));
    }
  }
  buffer_.resize(n);
}

void RankedColumns::split(int first, int last, const std::vector<int>& branchOfItem, int forks,
                          const std::vector<int>& ends) {
  std::vector<int> next(static_cast<std::size_t>(forks) + 1);
  for (std::vector<std::uint64_t>& list : lists_) {
    if (list.empty()) continue;
    next[0] = first;
    for (int b = 1; b <= forks; ++b) next[static_cast<std::size_t>(b)] = ends[static_cast<std::size_t>(b - 1)];
    std::uint64_t* out = buffer_.data();
    for (int p = first; p <= last; ++p) {
      const std::uint64_t entry = list[static_cast<std::size_t>(p)];
      const int b = branchOfItem[static_cast<std::size_t>(itemOf(entry))];
      out[next[static_cast<std::size_t>(b)]++] = entry;
    }
    std::copy(out + first, out + last + 1, list.begin() + first);
  }
}

}  // namespace zemri::learner::c45
