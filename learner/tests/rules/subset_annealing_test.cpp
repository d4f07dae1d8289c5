// Choosing a class's rules by simulated annealing (c4.5rules -a), against a
// plain model of the schedule that works every cost out from scratch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "c45rules/subset_search.h"
#include "tests/rules/rules_fixture.h"

namespace zemri::learner::rules {
namespace {

constexpr std::size_t kCases = 60;
constexpr std::size_t kInClass = 20;

// The members are built in the order declared, and the table and the cost use those above them, so
// the order matters. The class set holds cases 0 to 19, the same ones the data text labels y.
struct Problem {
    testing::Fixture f = [] {
        std::string data;
        for (std::size_t i = 0; i < kCases; ++i) data += i < kInClass ? "A, y\n" : "B, n\n";
        return testing::makeFixture("y, n.\na: A, B.\n", data);
    }();
    TestTable tests{f.names, f.data};
    CodingCost cost{f.names, f.data, tests, 1.0};
    CaseSet inClass = [] {
        CaseSet s(kCases);
        for (std::size_t i = 0; i < kInClass; ++i) s.insert(i);
        return s;
    }();
};

std::vector<int> indicesOf(const std::vector<bool>& in) {
    std::vector<int> out;
    for (std::size_t k = 0; k < in.size(); ++k) {
        if (in[k]) out.push_back(static_cast<int>(k));
    }
    return out;
}

// The annealing as the schedule describes it, then the climb.
std::vector<int> modelAnneal(const SubsetSearch& search,
                             const std::vector<SubsetCandidate>& candidates, RandomStream& random) {
    const std::size_t n = candidates.size();
    auto value = [&](const std::vector<bool>& in) { return search.value(candidates, in); };
    std::vector<bool> in(n, false), best;
    // Starting at infinity makes the empty choice the first best. Later choices must be strictly
    // cheaper, so a tie keeps the earlier one.
    float bestValue = std::numeric_limits<float>::infinity();
    auto consider = [&](float v) {
        if (v < bestValue) {
            bestValue = v;
            best = in;
        }
    };
    // The product is taken in double and rounded back to float at each step, about 270
    // temperatures in all. Other rounding could change an acceptance and so every draw after it.
    for (float t = 1000; t > 0.001f; t = static_cast<float>(static_cast<double>(t) * 0.95)) {
        const float current = value(in);
        consider(current);
        bool accepted = false;
        for (int attempt = 0; attempt < 100 && !accepted; ++attempt) {
            const double u = random.draw();
            // A draw in [0, 1) picks one of the n rules: with n = 11 and u = 0.5, floor(6.5) - 1 =
            // 5.
            const auto k = static_cast<std::size_t>(std::floor(static_cast<double>(n) * u + 1)) - 1;
            in[k] = !in[k];
            const float saving = current - value(in);
            in[k] = !in[k];
            // A change that saves is taken without a second draw. This decides how many numbers
            // are used up, which the test compares.
            if (saving > 0) {
                accepted = true;
            } else {
                // A saving of -5 at temperature 10 passes with chance exp(-0.5), about 0.61. A
                // saving of zero always passes, since draws stay below 1, but still costs a draw.
                accepted = random.draw() < std::exp(static_cast<double>(saving / t));
            }
            if (accepted) in[k] = !in[k];
        }
        // A hundred refusals in a row end the annealing early.
        if (!accepted) break;
    }
    in = best;
    // The climb starts from the best choice seen, not from where the annealing stopped. Each round
    // makes the single change that saves most, the lowest index on a tie, and it stops when none
    // saves anything.
    for (;;) {
        const float current = value(in);
        consider(current);
        std::size_t change = n;
        float most = 0;
        for (std::size_t k = 0; k < n; ++k) {
            in[k] = !in[k];
            const float saving = current - value(in);
            in[k] = !in[k];
            if (saving > most) {
                most = saving;
                change = k;
            }
        }
        if (change == n) break;
        in[change] = !in[change];
    }
    return indicesOf(best);
}

TEST(SubsetAnnealing, ChoosesAndDrawsAsTheScheduleSays) {
    Problem p;
    std::uint32_t seed = 2024;
    // The test data come from a generator of their own, so making them uses up nothing from the
    // streams under test.
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // This gives 11 to 20 rules, above the ten up to which all subsets are tried without any
        // draw.
        const std::size_t rules = 11 + next() % 10;
        std::vector<CaseSet> sets(rules, CaseSet(kCases));
        for (CaseSet& s : sets) {
            const std::size_t size = 1 + next() % 10;
            // About two inserts in three are aimed at the class, so that many rules are worth
            // choosing. Repeated cases can leave a set smaller than its size.
            for (std::size_t j = 0; j < size; ++j)
                s.insert(next() % 3 ? next() % kInClass : next() % kCases);
        }
        std::vector<SubsetCandidate> candidates;
        // The candidates point into the vector of sets, which must not grow from here on.
        for (const CaseSet& s : sets)
            candidates.push_back({&s, static_cast<float>(1 + next() % 9)});

        RandomStream ours, model;
        // Earlier classes have drawn before: start both streams further on.
        for (std::uint32_t k = 0; k < next() % 50; ++k) {
            ours.next();
            model.next();
        }
        SubsetSearch search(p.cost, p.inClass, ours, SearchMethod::Annealing);
        const std::vector<int> chosen = search.best(candidates);
        EXPECT_EQ(chosen, modelAnneal(search, candidates, model));
        // The same choice could be reached with more or fewer draws. The next number shows whether
        // both streams stand at the same place, as later searches on the stream depend on it.
        EXPECT_EQ(ours.next(), model.next()) << "a different number of draws";

        // No single change to the choice makes it cheaper.
        std::vector<bool> in(rules, false);
        for (int k : chosen) in[static_cast<std::size_t>(k)] = true;
        const float value = search.value(candidates, in);
        for (std::size_t k = 0; k < rules; ++k) {
            in[k] = !in[k];
            EXPECT_GE(search.value(candidates, in), value) << "changing rule " << k << " helps";
            in[k] = !in[k];
        }
    }
}

// Each rule covers one case of the class, a different one for each. Both methods must agree on the
// choice, and the shared stream must still give its first number.
TEST(SubsetAnnealing, TenRulesOrFewerAreAllTriedWithoutDraws) {
    Problem p;
    std::vector<CaseSet> sets;
    for (std::size_t k = 0; k < 10; ++k) sets.push_back(CaseSet(kCases));
    for (std::size_t k = 0; k < 10; ++k) sets[k].insert(k);
    std::vector<SubsetCandidate> candidates;
    for (const CaseSet& s : sets) candidates.push_back({&s, 2.0f});
    RandomStream random, fresh;
    SubsetSearch annealing(p.cost, p.inClass, random, SearchMethod::Annealing);
    SubsetSearch climbing(p.cost, p.inClass, random);
    EXPECT_EQ(annealing.best(candidates), climbing.best(candidates));
    EXPECT_EQ(random.next(), fresh.next());
}

}  // namespace
}  // namespace zemri::learner::rules
