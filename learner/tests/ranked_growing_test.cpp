// Growing over ranked, pre-sorted case lists gives the trees that sorting
// each node's cases in place gives, and the lists follow every split.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "c45/pruner.h"
#include "c45/ranked_columns.h"
#include "c45/tree_builder.h"
#include "c45/working_set.h"
#include "common/data_reader.h"
#include "common/names_reader.h"
#include "common/tree_file.h"
#include "tests/case_fixture.h"

namespace zemri::learner::c45 {
namespace {

// A data set of `atts` continuous attributes and a discrete one, values
// with `decimals` digits (few digits: many equal values), classes from a
// few noisy thresholds.
std::string randomData(std::mt19937& random, int cases, int atts, int decimals, int classes,
                       std::string& names) {
    // The names text goes back through this reference and is built from scratch, so a caller may
    // reuse one string for many rounds.
    names.clear();
    for (int c = 0; c < classes; ++c) names += (c ? ", k" : "k") + std::to_string(c);
    names += ".\n";
    for (int a = 0; a < atts; ++a) names += "x" + std::to_string(a) + ": continuous.\n";
    names += "d: p, q, r.\n";
    std::string data;
    std::uniform_int_distribution<int> digit(0, 9);
    int scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // Values are drawn as whole numbers and divided by `scale` only when written. With 0 decimals
    // there are just 11 possible values (-5 to 5), so ties abound; with 3 decimals there are
    // 10001.
    std::uniform_int_distribution<int> value(-5 * scale, 5 * scale);
    for (int i = 0; i < cases; ++i) {
        std::vector<int> v(static_cast<std::size_t>(atts));
        for (int& x : v) x = value(random);
        const int d = digit(random) % 3;
        // The class counts how many of up to three conditions hold: x0 above 0, x1 above 1 (the
        // drawn integer is compared with `scale`), and d equal to r. Two digits in ten then
        // replace it with a random digit, and the modulo brings either result into the class list:
        // a sum of 3 with two classes becomes k1.
        int cls = (v[0] > 0 ? 1 : 0) + (atts > 1 && v[1] > scale ? 1 : 0) + (d == 2 ? 1 : 0);
        if (digit(random) < 2) cls = digit(random);
        cls %= classes;
        // A drawn 0 is an integer and so has no sign; it is written as 0.000000 and never as a
        // negative zero. Zeros of both signs in one column would switch the ranked lists off, and
        // the rounds below count on them being on.
        for (int x : v) data += std::to_string(static_cast<double>(x) / scale) + ",";
        data += std::string(1, static_cast<char>('p' + d)) + ",k" + std::to_string(cls) + "\n";
    }
    return data;
}

// Both trees are kept as formatted text, so comparing two growings is a string comparison and a
// failure prints the trees.
struct Trees {
    std::string raw, pruned;
};

// Pruning changes a tree in place, so it works on a copy and the raw tree can still be formatted
// afterwards. Builder and pruner share one working set and must get the same `valueSubsets`
// setting.
Trees growAndPrune(const Names& names, const DataSet& data, BuildOptions options) {
    WorkingSet cases(data);
    Tree raw = TreeBuilder(names, cases, options).build();
    Tree pruned = copyTree(*raw);
    Pruner(names, cases, 0.25f, options.valueSubsets).prune(*pruned);
    return {formatTree(*raw, names), formatTree(*pruned, names)};
}

TEST(RankedGrowing, SameTreesAsSortingInPlace) {
    std::mt19937 random(11);
    // Counts the rounds in which ranked lists are really in use. Without the check after the loop,
    // both sides could sort in place and agree while proving nothing.
    int ranked = 0;
    for (int round = 0; round < 40; ++round) {
        std::string namesText;
        // Size and shape vary with the round: round 0 has 20 cases, 1 continuous attribute, no
        // decimals and 2 classes; round 39 has 1463 cases, 5 attributes, 3 decimals and 2 classes.
        const std::string dataText =
            randomData(random, 20 + round * 37, 1 + round % 5, round % 4, 2 + round % 3, namesText);
        Names names = parseNames(namesText, "t.names");
        const DataSet data = parseData(dataText, "t.data", names);
        BuildOptions fast;
        fast.minObjs = 1 + round % 3;
        // The periods 3, 5 and 7 share no factor, so the options meet in changing combinations;
        // rounds 0 and 35 have gain ratio off and value subsets on together.
        fast.gainRatio = round % 5 != 0;
        fast.valueSubsets = round % 7 == 0;
        BuildOptions classic = fast;
        // The two option sets differ in this flag alone, so a difference between the trees can
        // only come from the way cases are ordered.
        classic.keepCaseOrder = true;
        ranked += RankedColumns(names, data, false).active();
        const Trees a = growAndPrune(names, data, fast);
        const Trees b = growAndPrune(names, data, classic);
        EXPECT_EQ(a.raw, b.raw) << "round " << round;
        EXPECT_EQ(a.pruned, b.pruned) << "round " << round;
    }
    EXPECT_EQ(ranked, 40);
    // Reference data sets without unknown values.
    for (auto [folder, stem] : {std::pair{"iris", "iris"},
                                {"weather.numeric", "weathernumeric"},
                                {"plant-008", "quarto"},
                                {"opt-plant-m1", "quarto"}}) {
        auto c = testing::readCase(folder, stem);
        BuildOptions classic;
        classic.keepCaseOrder = true;
        // The empty braces stand for default build options, the same defaults `classic` starts
        // from. Only the raw trees are compared here.
        EXPECT_EQ(growAndPrune(c.names, c.data, {}).raw, growAndPrune(c.names, c.data, classic).raw)
            << folder;
    }
}

TEST(RankedGrowing, OnlyWhereTheOrderCannotMatter) {
    struct Case {
        const char* label;
        const char* data;
        bool keepOrder;
        bool active;
    };
    // One unknown value in either kind of attribute is enough to turn the lists off. So is a
    // column holding both 0 and -0, which compare equal although their bits differ; a column whose
    // zeros are all negative keeps the lists on.
    const Case cases[] = {
        {"all known", "1, p, k0\n2, q, k1\n0, p, k0\n", false, true},
        {"order kept", "1, p, k0\n2, q, k1\n0, p, k0\n", true, false},
        {"unknown continuous", "1, p, k0\n?, q, k1\n0, p, k0\n", false, false},
        {"unknown discrete", "1, p, k0\n2, ?, k1\n0, p, k0\n", false, false},
        {"zeros of both signs", "1, p, k0\n-0, q, k1\n0, p, k0\n", false, false},
        {"negative zeros only", "1, p, k0\n-0, q, k1\n-0.0, p, k0\n", false, true},
    };
    for (const Case& c : cases) {
        Names names = parseNames("k0, k1.\nx: continuous.\nd: p, q.\n", "t.names");
        const DataSet data = parseData(c.data, "t.data", names);
        EXPECT_EQ(RankedColumns(names, data, c.keepOrder).active(), c.active) << c.label;
    }
}

// The lists against a plain model: random splits of random blocks, and
// after each, every list's block holds the block's cases in value order.
TEST(RankedColumns, ListsFollowEverySplit) {
    // With one decimal a column has at most 101 different values, so 300 cases are certain to
    // contain ties. The fixed seed makes a failure repeatable.
    std::mt19937 random(3);
    std::string namesText;
    const std::string dataText = randomData(random, 300, 3, 1, 3, namesText);
    Names names = parseNames(namesText, "t.names");
    const DataSet data = parseData(dataText, "t.data", names);
    RankedColumns columns(names, data, false);
    ASSERT_TRUE(columns.active());
    const int n = static_cast<int>(data.size());

    // The model: the cases of each position range, as a plain vector.
    std::vector<int> model(static_cast<std::size_t>(n));
    // Before any split, position i holds case i.
    for (int i = 0; i < n; ++i) model[static_cast<std::size_t>(i)] = i;
    std::vector<int> branchOf(static_cast<std::size_t>(n), 0);
    // Compares one block in all three lists with the model. Both positions are inclusive.
    const auto check = [&](int first, int last) {
        for (int a = 0; a < 3; ++a) {
            const std::uint64_t* list = columns.list(a);
            std::vector<int> got, want(model.begin() + first, model.begin() + last + 1);
            for (int p = first; p <= last; ++p) {
                // Each list entry is a single 64-bit word from which `columns` unpacks the case,
                // its class and the rank of its value.
                got.push_back(columns.itemOf(list[p]));
                EXPECT_EQ(columns.classOf(list[p]),
                          data.classOf(static_cast<std::size_t>(got.back())));
                // The rank is an index into the attribute's distinct values, so looking it up must
                // give back exactly the value read from the data.
                EXPECT_EQ(columns.distinctValues(a)[columns.rankOf(list[p])],
                          data.continuous(static_cast<std::size_t>(got.back()), a));
                if (p > first) {
                    EXPECT_LE(columns.rankOf(list[p - 1]), columns.rankOf(list[p]));
                }
            }
            // The list is in value order and the model in branch order, so both are sorted before
            // comparing: only which cases the block holds matters here. A failed assertion leaves
            // just this lambda, not the test.
            std::sort(got.begin(), got.end());
            std::sort(want.begin(), want.end());
            ASSERT_EQ(got, want) << "attribute " << a << ", positions " << first << ".." << last;
        }
    };
    check(0, n - 1);
    // Blocks (first, last) that splits made, as growing splits a node's block.
    std::vector<std::pair<int, int>> blocks{{0, n - 1}};
    // Ends after 200 splits, or sooner when no block with two or more cases is left.
    for (int step = 0; step < 200 && !blocks.empty(); ++step) {
        const std::size_t pick = random() % blocks.size();
        // The pair is copied, so the bounds stay valid after the block is erased in the next
        // statement.
        const auto [first, last] = blocks[pick];
        blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(pick));
        // There are 1 to 4 branches, and `ends` gets one more slot, at index `forks`, for cases
        // that go down no branch.
        const int forks = 1 + static_cast<int>(random() % 4);
        std::vector<int> ends(static_cast<std::size_t>(forks) + 1, 0);
        for (int p = first; p <= last; ++p) {
            const int b =
                static_cast<int>(random() % static_cast<unsigned>(forks + 1));  // forks: no branch
            // `branchOf` is indexed by case, not by position. Only this block's cases are set; the
            // others keep values from earlier splits.
            branchOf[static_cast<std::size_t>(model[static_cast<std::size_t>(p)])] = b;
            ++ends[static_cast<std::size_t>(b)];
        }
        int end = first;
        // Turns the counts into end positions, each one past its group's last: with first = 10,
        // counts 3, 0, 2 become 13, 13, 15.
        for (int& e : ends) e = end += e;
        columns.split(first, last, branchOf, forks, ends);
        // Brings the model's block into the layout expected of the lists: branch 0 first, cases
        // without a branch last.
        std::stable_sort(model.begin() + first, model.begin() + last + 1, [&](int x, int y) {
            return branchOf[static_cast<std::size_t>(x)] < branchOf[static_cast<std::size_t>(y)];
        });
        int start = first;
        for (int b = 0; b <= forks; ++b) {
            // An empty group gives stop = start - 1, so it is skipped and `start` does not move.
            const int stop = ends[static_cast<std::size_t>(b)] - 1;
            if (start <= stop) {
                check(start, stop);
                // The cases without a branch are checked but never split again, and neither is a
                // block of one case.
                if (b < forks && start < stop) blocks.emplace_back(start, stop);
            }
            start = stop + 1;
        }
    }
}

TEST(RankedColumns, RadixSortOrdersOnTheHighBitsAndKeepsTiesInOrder) {
    std::mt19937_64 random(9);
    for (std::size_t n : {0u, 1u, 7u, 600u, 5000u}) {
        std::vector<std::uint64_t> keys(n), scratch(n);
        // The high half takes one of 50 values, so 600 or 5000 keys must contain ties. The low
        // half holds the original index, which makes a tie put out of order visible in the
        // comparison.
        for (std::size_t i = 0; i < n; ++i) keys[i] = ((random() % 50) << 32) | i;
        std::vector<std::uint64_t> model = keys;
        std::stable_sort(model.begin(), model.end(),
                         [](auto x, auto y) { return (x >> 32) < (y >> 32); });
        // The sorted result is expected in `keys`; `scratch` needs room for n words as well.
        radixSort(keys.data(), scratch.data(), n, ~std::uint64_t{0}, 32);
        EXPECT_EQ(keys, model) << n;
    }
}

}  // namespace
}  // namespace zemri::learner::c45
