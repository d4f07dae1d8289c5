// Choosing the subset of a class's rules with the shortest description.
#include "c45rules/subset_search.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/rules/rules_fixture.h"

namespace zemri::learner::rules {
namespace {

// 40 cases, the first 12 of the class; rule k of `good` covers 4 of them.
struct Problem {
    testing::Fixture f;
    CaseSet inClass;
    std::vector<CaseSet> sets;

    Problem() {
        std::string data;
        for (int i = 0; i < 40; ++i)
            data += std::string(i < 12 ? "A" : "B") + ", " + (i < 12 ? "y" : "n") + "\n";
        // The attribute a follows the class exactly: cases 0 to 11 are A and y, cases 12 to 39 are
        // B and n. inClass below has to use the same split at 12, or its counts would not fit the
        // data.
        f = testing::makeFixture("y, n.\na: A, B.\n", data);
        inClass = CaseSet(40);
        for (std::size_t i = 0; i < 12; ++i) inClass.insert(i);
    }
    CaseSet cases(std::initializer_list<std::size_t> list) {
        CaseSet s(40);
        for (std::size_t i : list) s.insert(i);
        return s;
    }
};

TEST(SubsetSearch, KeepsAccurateRulesAndLeavesOutInaccurateOnes) {
    Problem p;
    TestTable tests(p.f.names, p.f.data);
    CodingCost cost(p.f.names, p.f.data, tests, 1.0);
    RandomStream random;
    SubsetSearch search(cost, p.inClass, random);
    // Rules 0, 2 and 3 cover the twelve cases of the class without overlap. Rule 1 brings in five
    // cases of the other class for the sake of case 4, which rule 2 has already, and rule 4
    // repeats part of rule 0.
    std::vector<CaseSet> sets = {p.cases({0, 1, 2, 3}), p.cases({12, 13, 14, 15, 16, 4}),
                                 p.cases({4, 5, 6, 7}), p.cases({8, 9, 10, 11}), p.cases({0, 1})};
    std::vector<SubsetCandidate> candidates;
    // A candidate holds the address of its set, so sets has to be complete before this loop: a
    // later push_back could move the elements.
    for (const CaseSet& s : sets) candidates.push_back({&s, 3.0f});
    EXPECT_EQ(search.best(candidates), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(search.best({}).empty());
}

TEST(SubsetSearch, OnATieTheFirstSubsetInCountingOrderWins) {
    Problem p;
    TestTable tests(p.f.names, p.f.data);
    CodingCost cost(p.f.names, p.f.data, tests, 1.0);
    RandomStream random;
    SubsetSearch search(cost, p.inClass, random);
    // Two identical rules: {0} comes before {1} when the first rule is the
    // lowest bit.
    CaseSet all = p.cases({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    std::vector<SubsetCandidate> candidates = {{&all, 2.0f}, {&all, 2.0f}};
    EXPECT_EQ(search.best(candidates), (std::vector<int>{0}));
}

TEST(SubsetSearch, ManyRulesAreClimbedToTheSameChoice) {
    Problem p;
    TestTable tests(p.f.names, p.f.data);
    CodingCost cost(p.f.names, p.f.data, tests, 1.0);
    RandomStream random;
    SubsetSearch search(cost, p.inClass, random);
    // Three disjoint accurate rules among nine that mostly cover other cases.
    std::vector<CaseSet> sets;
    // Rule k covers one case of the class and three others: k = 0 gives 12, 13, 14 and 0, k = 8
    // gives 36, 37, 38 and 8.
    for (std::size_t k = 0; k < 9; ++k)
        sets.push_back(p.cases({12 + 3 * k, 13 + 3 * k, 14 + 3 * k, k}));
    sets.push_back(p.cases({0, 1, 2, 3}));
    sets.push_back(p.cases({4, 5, 6, 7}));
    sets.push_back(p.cases({8, 9, 10, 11}));
    std::vector<SubsetCandidate> candidates;
    for (const CaseSet& s : sets) candidates.push_back({&s, 3.0f});
    // At or below the limit this would test the exhaustive search and not the climb.
    ASSERT_GT(candidates.size(), SubsetSearch::kExhaustiveLimit);
    EXPECT_EQ(search.best(candidates), (std::vector<int>{9, 10, 11}));
    // The same choice as trying every subset of the last ten.
    std::vector<SubsetCandidate> ten(candidates.end() - 10, candidates.end());
    // Without the first two rules the indices shift down by two, so 9, 10, 11 become 7, 8, 9.
    EXPECT_EQ(search.best(ten), (std::vector<int>{7, 8, 9}));
}

TEST(SubsetSearch, ClimbEndsWhereNoSingleChangeHelps) {
    Problem p;
    TestTable tests(p.f.names, p.f.data);
    CodingCost cost(p.f.names, p.f.data, tests, 1.0);
    RandomStream random;
    SubsetSearch search(cost, p.inClass, random);
    // The value of a subset worked out from scratch.
    auto valueOf = [&](const std::vector<SubsetCandidate>& c, const std::vector<bool>& in) {
        CaseSet covered(40);
        float bits = 0;
        long selected = 0;
        for (std::size_t k = 0; k < c.size(); ++k) {
            if (!in[k]) continue;
            covered |= *c[k].fires;
            bits += c[k].bits;
            ++selected;
        }
        const long fires = static_cast<long>(covered.count());
        const long tp = static_cast<long>(CaseSet::countBoth(covered, p.inClass));
        // The last two arguments are the covered cases outside the class and the class's cases
        // left uncovered. Covering 0, 1, 2 and 12 gives fires 4 and tp 3, so they are 1 and 9.
        return cost.subsetValue(selected, bits, fires, fires - tp, 12 - tp);
    };
    std::uint32_t seed = 12345;
    // The fixed seed makes the rounds the same on each run. The unsigned product wraps at 32 bits
    // by definition, and the shift drops the low bits, which repeat quickly in such a generator.
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::vector<CaseSet> sets(14, CaseSet(40));
        for (CaseSet& s : sets) {
            const std::size_t size = 1 + next() % 8;
            // About 65% of the draws fall in the class: half are taken from its 12 cases, and
            // 12/40 of the rest land there too. A number drawn twice leaves the set smaller than
            // size.
            for (std::size_t j = 0; j < size; ++j) s.insert(next() % 2 ? next() % 12 : next() % 40);
        }
        std::vector<SubsetCandidate> candidates;
        for (const CaseSet& s : sets)
            candidates.push_back({&s, static_cast<float>(1 + next() % 5)});
        std::vector<bool> in(candidates.size(), false);
        for (int k : search.best(candidates)) in[static_cast<std::size_t>(k)] = true;
        const double chosen = valueOf(candidates, in);
        // Each rule is flipped, valued and flipped back, so each comparison differs from the
        // chosen subset in one rule. Equal values pass, and a better subset two changes away would
        // go unnoticed.
        for (std::size_t k = 0; k < in.size(); ++k) {
            in[k] = !in[k];
            EXPECT_GE(valueOf(candidates, in), chosen) << "changing rule " << k << " helps";
            in[k] = !in[k];
        }
    }
}

TEST(SubsetSearch, ElevenClimbsDrawOncePerRuleEachAndFewRulesDrawNothing) {
    Problem p;
    TestTable tests(p.f.names, p.f.data);
    CodingCost cost(p.f.names, p.f.data, tests, 1.0);
    std::vector<CaseSet> sets;
    for (std::size_t k = 0; k < 13; ++k) sets.push_back(p.cases({k % 12, 12 + k}));
    // Finds how many values the search took from its stream by looking up the next one in a fresh
    // stream with the same start. After 121 draws the match is at k = 121, provided that no
    // earlier value equals it.
    auto drawsOf = [&](std::size_t rules) {
        RandomStream random;
        SubsetSearch search(cost, p.inClass, random);
        std::vector<SubsetCandidate> candidates;
        for (std::size_t k = 0; k < rules; ++k) candidates.push_back({&sets[k], 2.5f});
        search.best(candidates);
        const std::uint32_t next = random.next();
        RandomStream fresh;
        for (int k = 0; k < 10000; ++k) {
            if (fresh.next() == next) return k;
        }
        return -1;
    };
    // Ten rules are searched without random numbers. Above that the count is exact, 121 and 143,
    // because one draw more or less would change what later users of the same stream get.
    EXPECT_EQ(drawsOf(10), 0);
    EXPECT_EQ(drawsOf(11), 11 * 11);
    EXPECT_EQ(drawsOf(13), 11 * 13);
}

TEST(SubsetSearch, ClimbsFindTheCheapestSubsetOfManyRules) {
    // Twelve rules: four exact ones and eight that each cover a few cases
    // of the other class. Every subset is cheap enough to try here.
    Problem p;
    TestTable tests(p.f.names, p.f.data);
    CodingCost cost(p.f.names, p.f.data, tests, 1.0);
    RandomStream random;
    SubsetSearch search(cost, p.inClass, random);
    std::vector<CaseSet> sets = {p.cases({0, 1, 2}), p.cases({3, 4, 5}), p.cases({6, 7, 8}),
                                 p.cases({9, 10, 11})};
    // Each of these adds two cases of the other class and one that an exact rule already covers,
    // from {0, 12, 13} to {7, 33, 34}.
    for (std::size_t k = 0; k < 8; ++k) sets.push_back(p.cases({k, 12 + 3 * k, 13 + 3 * k}));
    std::vector<SubsetCandidate> candidates;
    for (const CaseSet& s : sets) candidates.push_back({&s, 4.0f});
    float cheapest = 1e30f;
    std::vector<int> expected;
    for (unsigned mask = 0; mask < (1u << 12); ++mask) {
        std::vector<bool> in(12);
        for (std::size_t k = 0; k < 12; ++k) in[k] = (mask >> k) & 1;
        const float v = search.value(candidates, in);
        // The strict comparison keeps the lowest mask among equal values.
        if (v < cheapest) {
            cheapest = v;
            expected.clear();
            for (std::size_t k = 0; k < 12; ++k) {
                if (in[k]) expected.push_back(static_cast<int>(k));
            }
        }
    }
    EXPECT_EQ(search.best(candidates), expected);
}

}  // namespace
}  // namespace zemri::learner::rules
