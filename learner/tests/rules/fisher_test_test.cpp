// The significance of a condition under -F, as the classic program works it
// out: the larger row, the over-represented column, powered terms.
#include "c45rules/fisher_test.h"

#include <gtest/gtest.h>

namespace zemri::learner::rules {
namespace {

TEST(FisherTest, RowColumnAndPoweredTerms) {
    struct Row {
        ConditionTable table;
        double expected;
    };
    // Worked out with exact binomials, each term to the power 1 / ln 2.
    const Row rows[] = {
        // Right row (154 of 193); it is over-represented among those that
        // meet the condition: P(X >= 28) for 34 drawn.
        {{28, 6, 126, 33}, 0.174696},
        // Rows of 5 and 5: the right-class row; meets column, X >= 3 of 4.
        {{3, 1, 2, 4}, 0.130688},
        // No column over-represented: the "does not meet" column, X >= 2 of 4.
        {{2, 2, 2, 2}, 0.504239},
        // Every case meets the condition: it tells nothing.
        {{5, 3, 0, 0}, 1.0},
    };
    FisherTest fisher;
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(fisher.probability(rows[k].table), rows[k].expected, 2e-5);
    }
}

}  // namespace
}  // namespace zemri::learner::rules
