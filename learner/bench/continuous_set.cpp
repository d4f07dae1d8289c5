/*
 * Builds random three-class data sets as C4.5 text and writes them to disk. The names and the data
 * are made separately from the same ContinuousSet, so the attribute count declared in one matches
 * the columns of the other. One generator seeded from the set drives the values and the noise.
 */
#include "bench/continuous_set.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

namespace zemri::learner::bench {

std::string continuousNames(const ContinuousSet& set) {
    std::string out = "c0, c1, c2.\n\n";
    for (int a = 0; a < set.attributes; ++a) out += "a" + std::to_string(a) + ": continuous.\n";
    return out;
}

std::string continuousData(const ContinuousSet& set) {
    std::mt19937 random(set.seed);
    std::uniform_int_distribution<int> hundredths(0, 9999);
    std::uniform_real_distribution<double> unit(0, 1);
    std::string out;
    out.reserve(static_cast<std::size_t>(set.cases) * static_cast<std::size_t>(set.attributes) * 7);
    std::vector<int> v(static_cast<std::size_t>(set.attributes));
    char buffer[32];
    for (int i = 0; i < set.cases; ++i) {
        for (int& x : v) x = hundredths(random);
        // Class from a small tree of thresholds on the first attributes.
        const auto at = [&](int a) { return v[static_cast<std::size_t>(a % set.attributes)]; };
        // Values are held in hundredths: a0 = 42.00 and a1 = 35.00 are 4200 and 3500, which pass
        // the first test, fail the second and give class 1.
        int cls = at(0) < 5000 ? (at(1) < 3000 ? 0 : 1)
                               : (at(2) + at(3) < 9000 ? 2 : (at(4) < 7000 ? 1 : 0));
        // The second draw is made only when noise strikes, so changing the noise also shifts the
        // values of later cases.
        if (unit(random) < set.noise) cls = static_cast<int>(unit(random) * 3);
        for (int x : v) {
            std::snprintf(buffer, sizeof buffer, "%d.%02d,", x / 100, x % 100);
            out += buffer;
        }
        out += "c" + std::to_string(cls) + "\n";
    }
    return out;
}

bool writeContinuousSet(const std::string& folder, const std::string& stem,
                        const ContinuousSet& set) {
    std::ofstream names(folder + "/" + stem + ".names", std::ios::binary);
    names << continuousNames(set);
    std::ofstream data(folder + "/" + stem + ".data", std::ios::binary);
    data << continuousData(set);
    return static_cast<bool>(names) && static_cast<bool>(data);
}

}  // namespace zemri::learner::bench
