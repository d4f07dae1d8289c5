// Windowing's set-up, shuffle, initial window and cycle table.
#include "c45/windowing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "c45/working_set.h"
#include "common/random_stream.h"
#include "tests/case_fixture.h"

namespace zemri::learner::c45 {
namespace {

using testing::readCase;

TEST(Windowing, DefaultWindowAndIncrement) {
    // The windows fit the larger of a fifth of the cases and twice their square root, rounded
    // down: 20 cases give 8.9, so 8, and 500 give 100. One case gets a window of 2, more than
    // there are.
    const std::pair<int, int> windows[] = {{1, 2},    {4, 4},    {20, 8},    {30, 10},
                                           {100, 20}, {101, 20}, {500, 100}, {1000, 200}};
    for (auto [cases, window] : windows)
        EXPECT_EQ(defaultWindow(cases), window) << cases << " cases";
    // These fit a fifth of the window, rounded down but at least 1: 9 gives 1 and 10 gives 2.
    const std::pair<int, int> increments[] = {{1, 1},  {4, 1},  {5, 1},   {9, 1},
                                              {10, 2}, {20, 4}, {100, 20}};
    for (auto [window, increment] : increments)
        EXPECT_EQ(defaultIncrement(window), increment) << window;
}

TEST(Windowing, ClassTargetsShareTheWindowFromTheRarestClassUp) {
    struct Case {
        std::vector<int> counts;
        int window;
        std::vector<int> targets;
    };
    // Each class in turn takes an equal share of what is left, up to its own count. In the second
    // row class 0 has a share of 20/3 = 6 but only 1 case, class 2 gets 19/2 = 9, and class 1 the
    // remaining 10.
    const Case cases[] = {
        {{10, 10}, 8, {4, 4}},
        {{1, 50, 9}, 20, {1, 10, 9}},     // rare classes take all they have
        {{30, 2, 30}, 11, {4, 2, 5}},     // 2, then 9/2 = 4 for class 0 (tie: lower number), 5 left
        {{0, 7, 0, 3}, 6, {0, 3, 0, 3}},  // classes without cases get nothing
        {{5, 5, 5}, 3, {1, 1, 1}},
        {{5}, 5, {5}},
    };
    for (const Case& c : cases) EXPECT_EQ(classTargets(c.counts, c.window), c.targets);
}

TEST(Windowing, ShuffleSwapsEachPositionWithALaterOne) {
    auto c = readCase("plant-004", "quarto");
    WorkingSet cases(c.data);
    // Weights equal to the starting positions show whether a weight moves along with its case.
    for (int i = 0; i < cases.size(); ++i) cases.weight(i) = static_cast<float>(i);
    // The same exchanges on a plain vector of case numbers and weights.
    std::vector<std::pair<int, float>> model(static_cast<std::size_t>(cases.size()));
    for (int i = 0; i < cases.size(); ++i)
        model[static_cast<std::size_t>(i)] = {i, static_cast<float>(i)};
    // Both streams start in the same state, so the model sees the draws that shuffle uses. A draw
    // too many or too few would put the later trials out of step.
    RandomStream stream, modelStream;
    for (int trial = 0; trial < 3; ++trial) {
        shuffle(cases, stream);
        const std::size_t n = model.size();
        for (std::size_t p = 0; p < n; ++p) {
            // With draw() below 1, other lies between p and n - 1: for n = 10, p = 7 and a draw of
            // 0.5 it is 7 + 1 = 8. The last position draws too, though it can only swap with
            // itself, to keep the streams level.
            const std::size_t other = p + static_cast<std::size_t>((n - p) * modelStream.draw());
            std::swap(model[p], model[other]);
        }
        for (int i = 0; i < cases.size(); ++i) {
            ASSERT_EQ(cases.item(i), model[static_cast<std::size_t>(i)].first)
                << "trial " << trial << ", position " << i;
            ASSERT_EQ(cases.weight(i), model[static_cast<std::size_t>(i)].second);
        }
    }
}

TEST(Windowing, InitialWindowGathersEachClassInTurn) {
    auto c = readCase("plant-004", "quarto");
    WorkingSet cases(c.data);
    std::vector<int> before(static_cast<std::size_t>(cases.size()));
    for (int i = 0; i < cases.size(); ++i) before[static_cast<std::size_t>(i)] = cases.item(i);
    std::vector<int> counts(static_cast<std::size_t>(c.names.classCount()), 0);
    for (int i = 0; i < cases.size(); ++i) ++counts[static_cast<std::size_t>(cases.classAt(i))];
    const std::vector<int> targets = classTargets(counts, defaultWindow(cases.size()));
    formInitialWindow(cases, targets);

    // The window holds each class's target, classes in order, each class's
    // cases in their earlier order; the whole is still a permutation.
    int p = 0;
    for (std::size_t cls = 0; cls < targets.size(); ++cls) {
        // Order is compared within a class only, so this starts afresh for each, while p runs on
        // across the classes.
        int last = -1;
        for (int k = 0; k < targets[cls]; ++k, ++p) {
            EXPECT_EQ(cases.classAt(p), static_cast<ClassNo>(cls));
            const int at = static_cast<int>(std::find(before.begin(), before.end(), cases.item(p)) -
                                            before.begin());
            EXPECT_GT(at, last);
            last = at;
        }
    }
    std::vector<int> after(static_cast<std::size_t>(cases.size()));
    for (int i = 0; i < cases.size(); ++i) after[static_cast<std::size_t>(i)] = cases.item(i);
    // Sorted, the case numbers must be 0 to n - 1, which shows that none was lost or doubled.
    std::sort(after.begin(), after.end());
    std::vector<int> all(after.size());
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(after, all);
}

TEST(Windowing, CycleLines) {
    // The window has 8 of 20 cases, so 12 are outside: 1/8 is 12.5%, 2/12 is 16.7% and 3/20
    // overall is 15.0%.
    EXPECT_EQ(cycleLine(1, 4, 8, 20, 1, 2),
              "  1        4         8      12         1 12.5%       2 16.7%       3 15.0%\n");
    // One exception among one other case shows as 99.9%.
    EXPECT_EQ(cycleLine(12, 101, 99, 100, 0, 1),
              " 12      101        99       1         0  0.0%       1 99.9%       1  1.0%\n");
    // The window's error rate is taken in single precision.
    EXPECT_EQ(cycleLine(3, 71, 133, 200, 38, 42),
              "  3       71       133      67        38 28.6%      42 62.7%      80 40.0%\n");
    // The window holds all 50 cases, and the rate of 0 errors in the 0 cases outside prints as
    // 0.0%.
    EXPECT_EQ(cycleLine(1, 1, 50, 50, 0, 0),
              "  1        1        50       0         0  0.0%       0  0.0%       0  0.0%\n");
}

}  // namespace
}  // namespace zemri::learner::c45
