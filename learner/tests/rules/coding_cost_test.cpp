// The description-length costs that choose rule subsets.
#include "c45rules/coding_cost.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/rules/rules_fixture.h"

namespace zemri::learner::rules {
namespace {

TEST(CodingCost, BranchBitsFollowValuesAndCuts) {
    // a: values 2 A, 1 B, 1 C (1.5 bits); b: 3 distinct numbers and an
    // unknown; c: one number only (no cut possible).
    testing::Fixture f =
        testing::makeFixture("y, n.\na: A, B, C.\nb: continuous.\nc: continuous.\n",
                             "A, 1, 5, y\nA, 2, 5, n\nB, 3, 5, y\nC, ?, 5, n\n");
    TestTable tests(f.names, f.data);
    CodingCost cost(f.names, f.data, tests, 1.0);
    // Shares of 1/2, 1/4 and 1/4 cost 0.5 * 1 + 0.25 * 2 + 0.25 * 2 = 1.5 bits.
    EXPECT_DOUBLE_EQ(cost.branchBits(0), 1.5);
    // Comes to 1 + 2 / 2 = 2 bits, the second term in the shares below.
    EXPECT_DOUBLE_EQ(cost.branchBits(1), 1 + std::log2(4.0) / 2);
    EXPECT_DOUBLE_EQ(cost.branchBits(2), 0);
    // Shares 1.5/3.5 and 2/3.5 of the branch bits.
    const double p = 1.5 / 3.5, q = 2 / 3.5;
    // About 0.985 bits. Attribute c has no branch bits, so it takes no share and the total stays
    // 3.5.
    EXPECT_NEAR(cost.attributeTestBits(), -p * std::log2(p) - q * std::log2(q), 1e-6);
}

TEST(CodingCost, RuleBitsCreditTheOrderOfConditions) {
    testing::Fixture f = testing::weather();
    TestTable tests(f.names, f.data);
    CodingCost cost(f.names, f.data, tests, 1.0);
    Tree tree = testing::weatherTree();
    // Conditions refer to tests by their index in the table, so the indices are looked up from the
    // root and from its first branch.
    const int outlook = tests.find(*tree), humidity = tests.find(*tree->branches[0]);
    Rule one, two;
    one.conditions = {{outlook, 0}};
    two.conditions = {{outlook, 0}, {humidity, 0}};
    const float c1 = cost.conditionBits({outlook, 0}), c2 = cost.conditionBits({humidity, 0});
    // A condition pays for naming the attribute and then for choosing a branch of it.
    EXPECT_FLOAT_EQ(c1, cost.attributeTestBits() + cost.branchBits(0));
    EXPECT_FLOAT_EQ(cost.ruleBits(one), c1);                     // + log2 1 - log2 1!
    EXPECT_FLOAT_EQ(cost.ruleBits(two), c1 + c2 + 1.0f - 1.0f);  // + log2 2 - log2 2!
    EXPECT_NEAR(cost.log2Factorial(5), std::log2(120.0), 1e-6);
}

TEST(CodingCost, ExceptionBits) {
    testing::Fixture f = testing::weather();  // 14 cases
    TestTable tests(f.names, f.data);
    CodingCost cost(f.names, f.data, tests, 1.0);
    const double log14 = std::log2(14.0);
    // Bits for telling which e of n cases are errors when `expected` of them were foreseen. For 1
    // in 5 with 1 expected, r is 0.2 and the cost about 2.32 + 4 * 0.32 = 3.61. The rate must lie
    // strictly between 0 and 1, or a logarithm has no finite value.
    auto bits = [](double n, double e, double expected) {
        const double r = expected / n;
        return -e * std::log2(r) - (n - e) * std::log2(1 - r);
    };
    struct Row {
        long fires, fp, fn;
        double expected;
    };
    // In the rows with errors, the larger side is charged against half of all errors and the
    // smaller against its own count. For 5 firing with 1 and 2 errors, half of 3 is 1.5 among the
    // 9 outside. A side without errors on its own count adds nothing.
    const Row rows[] = {
        {5, 0, 0, log14},  // no exceptions cost nothing more
        {5, 1, 2,
         log14 + bits(5, 1, 1) + bits(9, 2, 1.5)},  // few fire: guess half the errors outside
        {9, 1, 2, log14 + bits(9, 1, 1.5) + bits(5, 2, 2)},  // most fire: guess half inside
        {5, 0, 2, log14 + 0 + bits(9, 2, 1)},
        {7, 0, 0, log14},
    };
    for (const Row& r : rows) {
        // Packs the row into one number for the failure message: 5, 1, 2 shows as 512.
        SCOPED_TRACE(r.fires * 100 + r.fp * 10 + r.fn);
        EXPECT_NEAR(cost.exceptionBits(r.fires, r.fp, r.fn), r.expected, 1e-5);
    }
}

TEST(CodingCost, RedundancyDividesTheBitsThatNameAnAttribute) {
    testing::Fixture f = testing::weather();
    TestTable tests(f.names, f.data);
    const int outlook = tests.find(*testing::weatherTree());
    const CodingCost plain(f.names, f.data, tests, 1.0), redundant(f.names, f.data, tests, 4.0),
        scarce(f.names, f.data, tests, 0.5);
    EXPECT_FLOAT_EQ(redundant.attributeTestBits(), plain.attributeTestBits());
    // A redundancy of 4 quarters the cost of naming the attribute and 0.5 doubles it; the branch
    // bits stay as they are, and so does the undivided figure above.
    EXPECT_FLOAT_EQ(redundant.conditionBits({outlook, 0}),
                    plain.attributeTestBits() / 4 + plain.branchBits(0));
    EXPECT_FLOAT_EQ(scarce.conditionBits({outlook, 0}),
                    plain.attributeTestBits() * 2 + plain.branchBits(0));
}

TEST(CodingCost, SubsetValueRoundsEachStepToSinglePrecision) {
    testing::Fixture f = testing::weather();
    TestTable tests(f.names, f.data);
    const CodingCost cost(f.names, f.data, tests, 1.0);
    struct Row {
        long selected;
        float bits;
        long fires, fp, fn;
    };
    const Row rows[] = {
        {0, 0.0f, 0, 0, 9}, {1, 7.3f, 5, 1, 4}, {3, 21.1f, 9, 0, 0}, {2, 13.7f, 10, 2, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.selected);
        // Each step is stored in a float because the comparison is exact; keeping double precision
        // in between could change the last bit. For 3 rules and 21.1 bits, log2 6 is about 2.585,
        // leaving about 18.5, halved to about 9.26.
        const float theory = r.bits - cost.log2Factorial(r.selected);
        const float halved = 0.5f * theory;
        EXPECT_EQ(cost.subsetValue(r.selected, r.bits, r.fires, r.fp, r.fn),
                  halved + cost.exceptionBits(r.fires, r.fp, r.fn));
    }
    // log2(k!) is a float running sum of float logarithms.
    float sum = 0;
    for (long k = 2; k <= 40; ++k) {
        // The divisor is the natural logarithm of 2. The sum starts at k = 2, since log2 1 is 0,
        // and must add in this order and round each term to float to match exactly.
        sum += static_cast<float>(std::log(static_cast<double>(k)) / 0.69314718055994530942);
        EXPECT_EQ(cost.log2Factorial(k), sum) << k;
    }
}

}  // namespace
}  // namespace zemri::learner::rules
