/*
 * Generates plant-like data sets whose classes follow a random decision list, and writes them as a
 * names file and a data file. The value counts in kValues shape both texts, so the letters
 * declared for a sensor are the ones its column can hold. The rules are drawn first and the cases
 * after them from the same generator, so with equal seed and noise a smaller batch is the
 * beginning of a larger one.
 */
#include "bench/plant_batch.h"

#include <array>
#include <fstream>
#include <random>
#include <vector>

namespace zemri::learner::bench {

namespace {

constexpr std::array<int, 6> kValues = {3, 3, 3, 3, 4, 5};

struct Rule {
    std::vector<std::pair<int, int>> conditions;  // sensor, value
    int cls;
};

}  // namespace

std::string plantNames() {
    std::string out = "A_, B_, C_.\r\n\r\n";
    for (std::size_t s = 0; s < kValues.size(); ++s) {
        out += "Sensor_" + std::to_string(s + 1) + ": ";
        for (int v = 0; v < kValues[s]; ++v) {
            out += static_cast<char>('A' + v);
            // The last value closes the line, giving "Sensor_1: A, B, C." for a sensor of three
            // values.
            out += v + 1 < kValues[s] ? ", " : ".\r\n";
        }
    }
    return out;
}

std::string plantData(const PlantBatch& batch) {
    std::mt19937 random(batch.seed);
    // Takes the remainder of the raw generator output instead of using a standard distribution,
    // whose results may vary between libraries; n must be positive.
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };

    // A decision list of five rules and a default class.
    std::vector<Rule> rules;
    for (int r = 0; r < 5; ++r) {
        Rule rule;
        int conditions = 1 + below(2);
        for (int c = 0; c < conditions; ++c) {
            // Both conditions may pick the same sensor; if their values differ, the rule can never
            // fire.
            int sensor = below(static_cast<int>(kValues.size()));
            rule.conditions.emplace_back(sensor, below(kValues[static_cast<std::size_t>(sensor)]));
        }
        rule.cls = below(3);
        rules.push_back(rule);
    }
    const int defaultClass = below(3);

    std::string out;
    out.reserve(static_cast<std::size_t>(batch.cases) * 20);
    std::array<int, kValues.size()> sensors{};
    for (int i = 0; i < batch.cases; ++i) {
        for (std::size_t s = 0; s < kValues.size(); ++s) sensors[s] = below(kValues[s]);
        int cls = defaultClass;
        // The first rule that fires decides, so the order of the rules matters.
        for (const Rule& rule : rules) {
            bool fires = true;
            for (auto [sensor, value] : rule.conditions)
                fires = fires && sensors[static_cast<std::size_t>(sensor)] == value;
            if (fires) {
                cls = rule.cls;
                break;
            }
        }
        // Dividing by 2^32 gives a number from 0 up to but not including 1. The redrawn class can
        // equal the old one, so noise 0.05 changes only about 3.3% of the classes.
        if (static_cast<double>(random()) / 4294967296.0 < batch.noise) cls = below(3);
        for (std::size_t s = 0; s < kValues.size(); ++s) {
            out += static_cast<char>('A' + sensors[s]);
            out += ", ";
        }
        out += static_cast<char>('A' + cls);
        out += "_\r\n";
    }
    return out;
}

bool writePlantBatch(const std::string& folder, const std::string& stem, const PlantBatch& batch) {
    std::ofstream names(folder + "/" + stem + ".names", std::ios::binary);
    names << plantNames();
    std::ofstream data(folder + "/" + stem + ".data", std::ios::binary);
    data << plantData(batch);
    return static_cast<bool>(names) && static_cast<bool>(data);
}

}  // namespace zemri::learner::bench
