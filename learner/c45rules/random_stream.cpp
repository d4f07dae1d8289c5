/*
 * Keeps the recurrence in a 34-slot ring: the constructor fills and warms it, and next()
 * overwrites the oldest value with each new one.
 */
#include "random_stream.h"

namespace zemri::learner::rules {

namespace {
constexpr std::size_t kRing = 34;
}

RandomStream::RandomStream() {
  ring_[0] = 1;
  for (std::size_t i = 1; i <= 30; ++i) {
    ring_[i] = static_cast<std::uint32_t>((16807u * static_cast<std::uint64_t>(ring_[i - 1])) %
                                          2147483647u);
  }
  for (std::size_t i = 31; i <= 33; ++i) ring_[i] = ring_[i - 31];
  index_ = kRing;
  // The first 310 values after the seeding are thrown away.
  for (int k = 0; k < 310; ++k) next();
}

std::uint32_t RandomStream::next() {
  // index_ starts at 34, so neither subtraction wraps; the first call reads slots 3 and 31 and
  // replaces slot 0.
  const std::uint32_t a = ring_[(index_ - 31) % kRing];
  const std::uint32_t b = ring_[(index_ - 3) % kRing];
  const std::uint32_t r = a + b;  // modulo 2^32
  ring_[index_ % kRing] = r;
  ++index_;
  return r >> 1;
}

}  // namespace zemri::learner::rules
