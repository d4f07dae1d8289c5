#include "common/random_stream.h"

namespace zemri::learner {

namespace {
constexpr std::uint64_t kModulus = 2147483647;  // 2^31 - 1
constexpr std::uint64_t kMultiplier = 16807;
constexpr int kDiscarded = 310;
}  // namespace

RandomStream::RandomStream() {
    // r(0) = 1, r(i) = 16807 r(i-1) mod (2^31 - 1) for i = 1..30.
    word_[0] = 1;
    for (int i = 1; i < kWords; ++i) {
        word_[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(
            kMultiplier * word_[static_cast<std::size_t>(i - 1)] % kModulus);
    }
    // r(31..33) repeat r(0..2); from r(34) on r(i) = r(i-31) + r(i-3) mod 2^32.
    // Results start at r(344): 31 + 313 words in, the first 310 sums unused.
    oldest_ = 0;
    for (int i = 0; i < kLag; ++i) {
        // r(31 + i) = r(i): the ring already holds it in the slot it replaces.
        oldest_ = (oldest_ + 1) % kWords;
    }
    for (int i = 0; i < kDiscarded; ++i) next();
}

std::uint32_t RandomStream::next() {
    const std::size_t older = static_cast<std::size_t>(oldest_);
    const std::size_t recent = static_cast<std::size_t>((oldest_ + kWords - kLag) % kWords);
    const std::uint32_t r = word_[older] + word_[recent];  // modulo 2^32
    word_[older] = r;
    oldest_ = (oldest_ + 1) % kWords;
    return r >> 1;
}

}  // namespace zemri::learner
