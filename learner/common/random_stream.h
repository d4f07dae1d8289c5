// The random numbers the classic programs draw: the GNU C library's
// random() with its default seed (an additive generator of 31 words,
// filled by 16807 * r mod 2^31 - 1 from 1, its first 310 results
// discarded), written out so that every platform draws the same
// sequence. One stream serves a whole run and is never reseeded.
#pragma once

#include <array>
#include <cstdint>

namespace zemri::learner {

class RandomStream {
public:
    RandomStream();

    // The next result of random(): 0 .. 2^31 - 1.
    std::uint32_t next();
    // The next draw as a fraction: next() / 2^31, in [0, 1).
    double draw() { return static_cast<double>(next() & 0x7FFFFFFFu) / 2147483648.0; }

private:
    static constexpr int kWords = 31;
    static constexpr int kLag = 3;
    std::array<std::uint32_t, kWords> word_{};
    int oldest_ = 0;  // index of r(i - 31) for the next i
};

}  // namespace zemri::learner
