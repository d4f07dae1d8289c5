// The pseudo-random numbers the subset search draws: the additive feedback
// generator of the GNU C library's random() with its default seed 1, written
// out here so that every platform draws the same sequence.
//
//   r(0) = 1; r(i) = 16807 r(i-1) mod 2147483647 for i = 1..30;
//   r(i) = r(i-31) for i = 31..33; r(i) = r(i-31) + r(i-3) mod 2^32 after;
//   result k is r(k + 344) >> 1.
#pragma once

#include <array>
#include <cstdint>

namespace zemri::learner::rules {

class RandomStream {
 public:
  RandomStream();

  // The next result, 0 .. 2^31 - 1.
  std::uint32_t next();
  // The next result as a fraction in [0, 1).
  double nextFraction() { return static_cast<double>(next() & 0x7FFFFFFFu) / 2147483648.0; }

 private:
  std::array<std::uint32_t, 34> ring_{};  // r(i-34) .. r(i-1), at i mod 34
  std::uint64_t index_ = 0;               // the i of the next r(i)
};

}  // namespace zemri::learner::rules
