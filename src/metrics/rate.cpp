/*
 * Turns a share into text and back in whole-number arithmetic. Parse keeps the decimal fraction it
 * reads, so "0.5" becomes 5 over 10, and a refused text leaves the rate none.
 */
#include "metrics/rate.h"

namespace zemri::metrics {

std::string Rate::Text() const {
    if (IsNone()) return {};
    // Ten-thousandths, rounded half up, in integers so that every platform
    // writes the same digits.
    const long long scaled = (part * 20000 + whole) / (2 * whole);
    std::string decimals = std::to_string(scaled % 10000);
    // Restores leading zeros: 1 of 50 gives scaled 200, padded to "0200", hence "0.0200".
    decimals.insert(0, 4 - decimals.size(), '0');
    return std::to_string(scaled / 10000) + "." + decimals;
}

bool Rate::Parse(const std::string& text, Rate& rate) {
    rate = Rate{};
    if (text.empty()) return true;
    long long value = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Six digits here and four decimals keep value below 10^10, so the product with 20000 in
        // Text fits.
        if (i >= 6) return false;
        value = value * 10 + (text[i] - '0');
    }
    if (i == 0) return false;
    long long whole = 1;
    if (i < text.size()) {
        if (text[i] != '.' || i + 1 == text.size() || text.size() - i - 1 > 4) return false;
        for (++i; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            value = value * 10 + (text[i] - '0');
            whole *= 10;
        }
    }
    rate = Rate{value, whole};
    return true;
}

}  // namespace zemri::metrics
