// The pessimistic error estimate against figures the classic programs print.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/error_estimate.h"

namespace zemri::learner {
namespace {

std::string oneDecimal(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

TEST(ErrorEstimate, MatchesPrintedFigures) {
    struct Figure {
        float cf, n, e;
        const char* printed;  // as the classic programs print it
        bool asRulePercent;   // 100 * (1 - U) "[nn.n%]", else the leaf's e + extra "(N/x)"
    };
    const Figure figures[] = {
        {0.25f, 3, 0, "63.0", true},  // rule covering 3 cases, no errors
        {0.25f, 4, 0, "70.7", true},   {0.25f, 7, 0, "82.0", true},
        {0.25f, 109, 0, "1.4", false},  // leaf "(109.0/1.4)"
        {0.25f, 15, 1, "2.5", false},   // plant-005: 1 error in 15, estimate 16.7%
        {0.25f, 20, 4, "5.9", false},   // plant-039: "B_ (20.0/5.9)"
        {0.10f, 50, 0, "2.3", false},   // opt-iris-c10: "Iris-setosa (50.0/2.3)"
        {0.10f, 46, 1, "3.9", false},   // opt-iris-c10: "Iris-virginica (46.0/3.9)"
    };
    for (const Figure& f : figures) {
        ErrorEstimate est(f.cf);
        const double value = f.asRulePercent ? 100 * (1 - est.upperLimit(f.n, f.e))
                                             : f.e + est.extraErrors(f.n, f.e);
        EXPECT_EQ(oneDecimal(value), f.printed) << "N=" << f.n << " E=" << f.e << " CF=" << f.cf;
    }
}

TEST(ErrorEstimate, BehavesAtTheEdges) {
    ErrorEstimate est(0.25f);
    EXPECT_EQ(est.extraErrors(0, 0), 0.0f);
    EXPECT_EQ(est.upperLimit(0, 0), 0.0f);
    // Fractional errors below one interpolate between 0 and 1 error.
    const float none = est.extraErrors(10, 0), one = est.extraErrors(10, 1);
    const float half = est.extraErrors(10, 0.5f);
    EXPECT_GT(half, std::min(none, one) - 1e-6f);
    EXPECT_LT(half, std::max(none, one) + 1e-6f);
    // All cases wrong: the estimate stays finite.
    EXPECT_FLOAT_EQ(est.extraErrors(5, 5), 0.0f);
    // The upper limit rises with errors and falls with cases.
    EXPECT_LT(est.upperLimit(100, 5), est.upperLimit(100, 10));
    EXPECT_LT(est.upperLimit(1000, 50), est.upperLimit(100, 5));
    // A certainty factor of 100% leaves only the continuity correction.
    EXPECT_NEAR(ErrorEstimate(1.0f).extraErrors(10, 2), 0.5f, 1e-5);
}

}  // namespace
}  // namespace zemri::learner
