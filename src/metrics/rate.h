#pragma once
// A share of presses: a count over a number of presses, written with four
// decimals ("0.8571"), rounded half up. A rate over no press is none and is
// written as the empty text.
#include <string>

namespace zemri::metrics {

struct Rate {
    long long part = 0;
    long long whole = 0;  // 0: no rate

    bool IsNone() const { return whole <= 0; }
    double Value() const { return IsNone() ? 0.0 : static_cast<double>(part) / whole; }
    // Four decimals, "" for none.
    std::string Text() const;
    // Reads "", or digits with an optional "." and up to four decimals
    // ("1", "0.5", "0.8571"); false on anything else.
    static bool Parse(const std::string& text, Rate& rate);
};

}  // namespace zemri::metrics
