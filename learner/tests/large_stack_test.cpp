// A function run on the large stack can recurse far deeper than the usual
// 8 MB stack allows, and its result comes back.
#include "common/large_stack.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace zemri::learner {
namespace {

// About 1 KB of stack a level, live across the call below.
__attribute__((noinline)) std::size_t deep(std::size_t levels) {
    volatile char frame[1000];
    frame[levels % 1000] = 1;
    if (levels == 0) return 0;
    const std::size_t below = deep(levels - 1);
    return below + static_cast<std::size_t>(frame[levels % 1000]);
}

struct Job {
    std::size_t levels;
    std::size_t result = 0;
};

TEST(LargeStack, RecursesFarBelowTheUsualStack) {
    Job job{100000};  // some 100 MB of stack
    runOnLargeStack(
        std::size_t{1} << 30,
        [](void* j) {
            Job& job = *static_cast<Job*>(j);
            job.result = deep(job.levels);
        },
        &job);
    EXPECT_EQ(job.result, 100000u);
    // Again, as a program may.
    Job again{10};
    runOnLargeStack(
        std::size_t{1} << 20, [](void* j) { static_cast<Job*>(j)->result = deep(10); }, &again);
    EXPECT_EQ(again.result, 10u);
}

}  // namespace
}  // namespace zemri::learner
