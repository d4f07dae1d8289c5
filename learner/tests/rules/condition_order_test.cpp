// The order in which a rule's conditions print: a selection pass over the
// leaf's path with a relation that is not a consistent order.
#include "c45rules/condition_order.h"

#include <gtest/gtest.h>

#include "tests/rules/rules_fixture.h"

namespace zemri::learner::rules {
namespace {

struct Paths {
    testing::Fixture f =
        testing::makeFixture("y, n.\na0: x, z.\na1: continuous.\na2: continuous.\na3: p, q.\n",
                             "x, 1, 1, p, y\nz, 9, 9, q, n\n");
    TestTable tests{f.names, f.data};
    // Conditions by name.
    Condition a0x, a1above5, a1upTo9, a2upTo3, a3p;

    Paths() {
        a0x = {tests.find(*testing::discrete(
                   0, testing::branches(testing::leaf(0, 1), testing::leaf(1, 1)))),
               0};
        a1above5 = {tests.find(*testing::threshold(1, 5, testing::leaf(0, 1), testing::leaf(1, 1))),
                    1};
        a1upTo9 = {tests.find(*testing::threshold(1, 9, testing::leaf(0, 1), testing::leaf(1, 1))),
                   0};
        a2upTo3 = {tests.find(*testing::threshold(2, 3, testing::leaf(0, 1), testing::leaf(1, 1))),
                   0};
        a3p = {tests.find(*testing::discrete(
                   3, testing::branches(testing::leaf(0, 1), testing::leaf(1, 1)))),
               0};
    }
    std::string printed(const std::vector<Condition>& path, std::vector<bool> kept = {}) {
        if (kept.empty()) kept.assign(path.size(), true);
        std::string out;
        for (const Condition& c : orderConditions(path, kept, tests))
            out += tests.describe(c).substr(1) + "; ";
        return out;
    }
};

TEST(ConditionOrder, SelectionPassOverThePath) {
    Paths p;
    struct Row {
        std::vector<Condition> path;
        std::vector<bool> kept;
        std::string expected;
    };
    const Row rows[] = {
        // An earlier attribute goes first.
        {{p.a1above5, p.a0x}, {}, "a0 = x; a1 > 5; "},
        // A discrete test goes ahead of a threshold on an earlier attribute.
        {{p.a2upTo3, p.a3p}, {}, "a3 = p; a2 <= 3; "},
        // On one attribute the lower cut prints first, whatever the path order.
        {{p.a1upTo9, p.a1above5}, {}, "a1 > 5; a1 <= 9; "},
        {{p.a1above5, p.a1upTo9}, {}, "a1 > 5; a1 <= 9; "},
        // A dropped condition keeps its slot: a1 is swapped into it.
        {{p.a1above5, p.a0x, p.a3p}, {true, false, true}, "a3 = p; a1 > 5; "},
        // The same three conditions in another path order print otherwise.
        {{p.a3p, p.a1above5, p.a0x}, {}, "a0 = x; a3 = p; a1 > 5; "},
        {{p.a1above5, p.a3p, p.a0x}, {}, "a0 = x; a1 > 5; a3 = p; "},
        {{p.a2upTo3, p.a1above5, p.a0x}, {}, "a0 = x; a1 > 5; a2 <= 3; "},
        {{p.a0x}, {false}, ""},
    };
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p.printed(rows[k].path, rows[k].kept), rows[k].expected);
    }
}

TEST(ConditionOrder, GoesAheadIsNotAnOrder) {
    Paths p;
    const RuleTest& discreteLate = p.tests.test(p.a3p.test);
    const RuleTest& thresholdEarly = p.tests.test(p.a1above5.test);
    EXPECT_TRUE(goesAhead(discreteLate, thresholdEarly));
    EXPECT_TRUE(goesAhead(thresholdEarly, discreteLate));
    EXPECT_FALSE(goesAhead(thresholdEarly, thresholdEarly));
}

}  // namespace
}  // namespace zemri::learner::rules
