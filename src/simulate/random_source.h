#pragma once
// Random numbers that are the same for the same seed on every platform: the
// 64-bit Mersenne Twister (its output is fixed by the C++ standard), with
// integer and real draws of our own rather than the library's distributions,
// whose results the standard leaves to each library.
#include <cstdint>
#include <random>

namespace zemri::simulate {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

    // Uniform in 0 .. n-1, n > 0, without modulo bias.
    int Below(int n) {
        const std::uint64_t range = static_cast<std::uint64_t>(n);
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
        std::uint64_t x = engine_();
        while (x >= limit) x = engine_();
        return static_cast<int>(x % range);
    }
    // Uniform in lo .. hi, lo <= hi.
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    // True with probability p.
    bool Chance(double p) { return Unit() < p; }

private:
    std::mt19937_64 engine_;
};

}  // namespace zemri::simulate
