// The window of the last presses against a plain deque: random pushes and
// clears, the whole content and the three counts checked after each step.
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "metrics/recent_presses.h"

namespace zemri::metrics {
namespace {

TEST(RecentPresses, MatchesADequeOfTheLastPresses) {
    // With capacity 1 each push replaces the only press, 3 wraps around often, and 50 is the
    // window the figures use.
    for (const int capacity : {1, 3, 50}) {
        RecentPresses window(capacity);
        std::deque<PressMarks> model;
        // A fixed seed for each capacity makes a failing step number repeatable.
        std::mt19937 random(static_cast<unsigned>(capacity));
        for (int step = 0; step < 2000; ++step) {
            // Clears come about once in 97 steps, so even the window of 50 often fills and drops
            // presses between two of them.
            if (random() % 97 == 0) {
                window.Clear();
                model.clear();
            } else {
                const unsigned bits = random();
                // The three marks are drawn independently, so combinations such as agreed without
                // covered occur too, and each count must follow its own mark alone.
                const PressMarks marks{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
                window.Push(marks);
                model.push_back(marks);
                if (static_cast<int>(model.size()) > capacity) model.pop_front();
            }
            // The sizes must match before the loop below uses the window's count to index the
            // model.
            ASSERT_EQ(window.Count(), static_cast<int>(model.size())) << step;
            int covered = 0, agreed = 0, handsOff = 0;
            for (int i = 0; i < window.Count(); ++i) {
                // Index 0 is the oldest press kept, as in the deque, where new presses join at the
                // back.
                const PressMarks got = window.At(i);
                const PressMarks& want = model[static_cast<size_t>(i)];
                ASSERT_EQ(got.covered, want.covered) << step << " " << i;
                ASSERT_EQ(got.agreed, want.agreed) << step << " " << i;
                ASSERT_EQ(got.handsOff, want.handsOff) << step << " " << i;
                covered += want.covered;
                agreed += want.agreed;
                handsOff += want.handsOff;
            }
            // The expected counts are summed afresh at each step, so a press that leaves the
            // window without being subtracted shows at once.
            ASSERT_EQ(window.Covered(), covered) << step;
            ASSERT_EQ(window.Agreed(), agreed) << step;
            ASSERT_EQ(window.HandsOff(), handsOff) << step;
        }
    }
}

}  // namespace
}  // namespace zemri::metrics
