// The random stream repeats the classic programs' draws: the GNU C
// library's random() sequence from its default seed.
#include "common/random_stream.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zemri::learner {
namespace {

TEST(RandomStream, RepeatsTheDefaultSeedSequence) {
    struct Known {
        int index;
        std::uint32_t value;
    };
    // Results 0..2 as documented for the generator, later ones as printed by
    // random() after as many calls.
    const Known known[] = {{0, 1804289383},  {1, 846930886},    {2, 1681692777},
                           {99, 1956297539}, {999, 1143565421}, {99999, 660658275}};
    RandomStream stream;
    int next = 0;
    for (const Known& k : known) {
        std::uint32_t value = 0;
        while (next <= k.index) {
            value = stream.next();
            ASSERT_LT(value, 1u << 31);
            ++next;
        }
        EXPECT_EQ(value, k.value) << "result " << k.index;
    }
}

TEST(RandomStream, DrawsAreTheResultsOverTwoToThe31) {
    RandomStream a, b;
    for (int i = 0; i < 1000; ++i) {
        const double u = a.draw();
        EXPECT_EQ(u, b.next() / 2147483648.0);
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }
}

}  // namespace
}  // namespace zemri::learner
