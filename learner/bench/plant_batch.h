// Plant-like data sets for benchmarks: six sensors with 3, 3, 3, 3, 4 and 5
// values "A".."E", classes "A_", "B_", "C_" decided by a random decision
// list of one- and two-sensor rules, with a share of cases given a random
// class (noise). Written as STEM.names / STEM.data with CR LF line ends,
// as the window writes them.
#pragma once

#include <cstdint>
#include <string>

namespace zemri::learner::bench {

struct PlantBatch {
    int cases = 1000;
    double noise = 0.05;
    std::uint32_t seed = 1;
};

// The names file, exactly as the window writes it.
std::string plantNames();
std::string plantData(const PlantBatch& batch);
// Writes folder/STEM.names and folder/STEM.data; false on failure.
bool writePlantBatch(const std::string& folder, const std::string& stem, const PlantBatch& batch);

}  // namespace zemri::learner::bench
