// The subset search's random numbers: the C library's additive generator
// with its default seed, the same on every platform.
#include "common/random_stream.h"

#include <gtest/gtest.h>

namespace zemri::learner::rules {
namespace {

TEST(RandomStream, FirstResultsOfTheDefaultSeed) {
    RandomStream random;
    EXPECT_EQ(random.next(), 1804289383u);
    EXPECT_EQ(random.next(), 846930886u);
    EXPECT_EQ(random.next(), 1681692777u);
    RandomStream fresh;
    EXPECT_DOUBLE_EQ(fresh.draw(), 1804289383.0 / 2147483648.0);
}

TEST(RandomStream, ResultsStayBelowTwoToThe31AndStreamsAgree) {
    RandomStream a, b;
    for (int k = 0; k < 100000; ++k) {
        const std::uint32_t x = a.next();
        ASSERT_LT(x, 2147483648u);
        ASSERT_EQ(x, b.next()) << k;
    }
    const double u = a.draw();
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
}

}  // namespace
}  // namespace zemri::learner::rules
