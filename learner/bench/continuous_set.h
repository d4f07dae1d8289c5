// Continuous data sets for benchmarks: A attributes a0..a(A-1), values with
// two decimals in 0..100 (so values repeat at many cases), three classes
// decided by a few noisy thresholds on some attributes. Written as
// STEM.names / STEM.data with LF line ends.
#pragma once

#include <cstdint>
#include <string>

namespace zemri::learner::bench {

struct ContinuousSet {
    int cases = 1000;
    int attributes = 20;
    double noise = 0.10;
    std::uint32_t seed = 1;
};

std::string continuousNames(const ContinuousSet& set);
std::string continuousData(const ContinuousSet& set);
// Writes folder/STEM.names and folder/STEM.data; false on failure.
bool writeContinuousSet(const std::string& folder, const std::string& stem,
                        const ContinuousSet& set);

}  // namespace zemri::learner::bench
