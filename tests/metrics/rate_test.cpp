// Shares of presses written with four decimals, and read back.
#include <gtest/gtest.h>

#include "metrics/rate.h"

namespace zemri::metrics {
namespace {

TEST(Rate, WritesFourDecimalsRoundedHalfUp) {
    // 1/32 is exactly 0.03125, a tie at the fourth decimal, so it tells rounding half up (0.0313)
    // from rounding half to even (0.0312). A whole of zero gives empty text even when the part is
    // 3.
    const struct {
        long long part, whole;
        const char* text;
    } cases[] = {
        {6, 7, "0.8571"}, {2, 3, "0.6667"}, {1, 32, "0.0313"}, {0, 5, "0.0000"},
        {5, 5, "1.0000"}, {1, 8, "0.1250"}, {3, 0, ""},        {0, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ((Rate{c.part, c.whole}.Text()), c.text) << c.part << "/" << c.whole;
}

TEST(Rate, ReadsWhatItWritesAndRefusesTheRest) {
    const struct {
        const char* text;
        bool ok;
        double value;
        bool none;
    } cases[] = {
        {"", true, 0.0, true},           {"1", true, 1.0, false},      {"0.5", true, 0.5, false},
        {"0.8571", true, 0.8571, false}, {"1.0000", true, 1.0, false}, {"abc", false, 0, true},
        {"1.", false, 0, true},          {".5", false, 0, true},       {"0.12345", false, 0, true},
        {"-1", false, 0, true},          {"0,5", false, 0, true},      {"12345678", false, 0, true},
    };
    for (const auto& c : cases) {
        // Starts from a share that is not none, so a Parse that accepted the empty text but left
        // the rate untouched would be caught.
        Rate rate{7, 9};
        EXPECT_EQ(Rate::Parse(c.text, rate), c.ok) << c.text;
        // After a refusal the rate is not looked at, so the value and none columns of those cases
        // have no effect.
        if (!c.ok) continue;
        EXPECT_EQ(rate.IsNone(), c.none) << c.text;
        EXPECT_DOUBLE_EQ(rate.Value(), c.value) << c.text;
    }
}

}  // namespace
}  // namespace zemri::metrics
