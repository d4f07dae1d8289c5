// The working order: sorting a run and rearranging into branch blocks,
// against plain models.
#include "c45/working_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/data_reader.h"
#include "common/names_reader.h"
#include "tests/case_fixture.h"

namespace zemri::learner::c45 {
namespace {

// The model is a plain vector of case and weight pairs that is never reset, so each of the 100
// steps starts from the order the previous one left. A step picks a random run, gives its cases
// random branches, and expects the result of a stable sort by branch.
TEST(WorkingSet, ArrangeInBlocksIsAStablePartitionByBranch) {
    auto c = testing::readCase("plant-008", "quarto");
    WorkingSet cases(c.data);
    const int n = cases.size();
    std::vector<std::pair<int, float>> model(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Eighths are exact in float and differ at each position, so the weights can be compared
        // with ASSERT_EQ and a weight that parts from its case shows up.
        cases.weight(i) = static_cast<float>(i) / 8;
        model[static_cast<std::size_t>(i)] = {cases.item(i), cases.weight(i)};
    }
    std::mt19937 random(5);
    std::vector<int> branchOf(static_cast<std::size_t>(n), 0);
    for (int step = 0; step < 100; ++step) {
        const int first = static_cast<int>(random() % static_cast<unsigned>(n));
        // As first is below n, the modulus n - first is at least 1, and last falls between first
        // and n - 1. A run of a single case is possible.
        const int last = first + static_cast<int>(random() % static_cast<unsigned>(n - first));
        const int forks = 1 + static_cast<int>(random() % 5);
        std::vector<int> ends(static_cast<std::size_t>(forks) + 1, 0);
        for (int p = first; p <= last; ++p) {
            // Branches run from 0 to forks inclusive, which is why ends has forks + 1 entries.
            const int b = static_cast<int>(random() % static_cast<unsigned>(forks + 1));
            // Indexed by case, not by position, because the cases move while their branches must
            // stay theirs.
            branchOf[static_cast<std::size_t>(cases.item(p))] = b;
            ++ends[static_cast<std::size_t>(b)];
        }
        int end = first;
        // Turns the counts into the position just past each block. With first = 10 and counts 3,
        // 0, 2 the ends become 13, 13, 15: an empty branch repeats the end before it, and the
        // final end is last + 1.
        for (int& e : ends) e = end += e;
        cases.arrangeInBlocks(first, last, branchOf, forks, ends);
        std::stable_sort(model.begin() + first, model.begin() + last + 1,
                         [&](const auto& x, const auto& y) {
                             return branchOf[static_cast<std::size_t>(x.first)] <
                                    branchOf[static_cast<std::size_t>(y.first)];
                         });
        // The whole order is compared, so a case moved outside the run fails too.
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(cases.item(i), model[static_cast<std::size_t>(i)].first)
                << "step " << step << ", position " << i;
            ASSERT_EQ(cases.weight(i), model[static_cast<std::size_t>(i)].second);
        }
    }
}

// The classic partition, plainly: last element as pivot, equal values
// gathered next to it, both sides sorted the same way.
void classicSort(std::vector<std::pair<float, int>>& e, int first, int last) {
    // Also ends the recursion for an empty side, where lower is below first or middle + 1 is past
    // last.
    if (first >= last) return;
    const float pivot = e[static_cast<std::size_t>(last)].first;
    int middle = first;
    for (int i = first; i < last; ++i) {
        if (e[static_cast<std::size_t>(i)].first <= pivot) {
            if (i != middle)
                std::swap(e[static_cast<std::size_t>(middle)], e[static_cast<std::size_t>(i)]);
            ++middle;
        }
    }
    // The second pass goes from right to left and packs the values equal to the pivot against
    // middle. Values 2 1 3 2 with pivot 2 give middle = 2 after the first pass; this pass makes
    // them 1 2 3 2 with lower = 0, and the swap below ends with 1 2 2 3.
    int lower = middle - 1;
    for (int i = lower; i >= first; --i) {
        if (e[static_cast<std::size_t>(i)].first == pivot) {
            if (i != lower)
                std::swap(e[static_cast<std::size_t>(lower)], e[static_cast<std::size_t>(i)]);
            --lower;
        }
    }
    std::swap(e[static_cast<std::size_t>(middle)], e[static_cast<std::size_t>(last)]);
    // Positions lower + 1 to middle hold the pivot's value and are final, so neither call touches
    // them.
    classicSort(e, first, lower);
    classicSort(e, middle + 1, last);
}

// Sorting a run leaves equal values in the order the classic partition
// leaves them, whatever the run held: random values with many ties, runs
// already in order, runs in reverse.
TEST(WorkingSet, SortLeavesTheClassicOrder) {
    std::mt19937 random(8);
    for (int round = 0; round < 30; ++round) {
        std::string text;
        const int n = 50 + round * 20;
        for (int i = 0; i < n; ++i) {
            int v = static_cast<int>(random() % 12);
            if (round % 3 == 1) v = i / 4;        // in order, with ties
            if (round % 3 == 2) v = (n - i) / 3;  // in reverse, with ties
            text += std::to_string(v) + ", y\n";
        }
        Names names = parseNames("y, n.\nx: continuous.\n", "t.names");
        const DataSet data = parseData(text, "t.data", names);
        WorkingSet cases(data);
        // Odd rounds shuffle the cases; in even rounds the factor is 0 and each position is paired
        // with itself. Together with round % 3, each kind of values is tried both shuffled and as
        // written.
        for (int i = 0; i < n; ++i)
            cases.swap(i,
                       i + static_cast<int>(random() % static_cast<unsigned>(n - i)) * (round % 2));
        // With n at least 50, the run keeps at least 32 cases (9 to 40) and often leaves cases
        // outside it at both ends.
        const int first = static_cast<int>(random() % 10),
                  last = n - 1 - static_cast<int>(random() % 10);
        // Must be copied before sortByValue, since the final order of ties depends on the starting
        // order.
        std::vector<std::pair<float, int>> model;
        for (int i = first; i <= last; ++i)
            model.emplace_back(cases.continuousAt(i, 0), cases.item(i));
        classicSort(model, 0, static_cast<int>(model.size()) - 1);
        cases.sortByValue(first, last, 0);
        for (int i = first; i <= last; ++i) {
            ASSERT_EQ(cases.item(i), model[static_cast<std::size_t>(i - first)].second)
                << "round " << round << ", " << i;
        }
    }
}

// A long run the classic partition would take quadratic time over (values in
// reverse order, with ties) is still sorted by value, each case keeping its
// weight, and nothing lost or repeated.
TEST(WorkingSet, ALongRunInReverseOrderIsSortedInBoundedTime) {
    const int n = 20000;
    std::string text;
    for (int i = 0; i < n; ++i) text += std::to_string((n - i) / 3) + ", y\n";
    Names names = parseNames("y, n.\nx: continuous.\n", "t.names");
    const DataSet data = parseData(text, "t.data", names);
    WorkingSet cases(data);
    // The weight is computed from the case number, so after sorting it can be checked from the
    // case alone.
    for (int i = 0; i < n; ++i) cases.weight(i) = static_cast<float>(cases.item(i)) / 8;
    cases.sortByValue(0, n - 1, 0);
    std::vector<bool> seen(static_cast<std::size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        const int item = cases.item(i);
        ASSERT_FALSE(seen[static_cast<std::size_t>(item)]) << "case " << item << " twice";
        seen[static_cast<std::size_t>(item)] = true;
        ASSERT_EQ(cases.weight(i), static_cast<float>(item) / 8) << "position " << i;
        // Ties may stand in any order here; only falling values fail.
        if (i > 0) ASSERT_LE(cases.continuousAt(i - 1, 0), cases.continuousAt(i, 0)) << i;
    }
}

}  // namespace
}  // namespace zemri::learner::c45
