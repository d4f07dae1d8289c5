/*
 * Searches, cuts and converts 8-bit text. Positions outside the text are clamped or give an empty
 * result, while TextToInt takes the string to its last character or throws through NotAnInteger,
 * so trailing blanks are refused too.
 */
#include "text/text.h"

#include <cstdint>

#include "text/platform_error.h"

namespace zemri {

// The cast makes bytes from 80 up sort after the full stop even where char is signed.
std::string MessageBoxText(const std::string& failure) {
    if (!failure.empty() && static_cast<unsigned char>(failure.back()) > '.') return failure + ".";
    return failure;
}

int PosOf(std::string_view sub, std::string_view s) {
    if (sub.empty() || s.empty()) return 0;
    const auto at = s.find(sub);
    return at == Text::npos ? 0 : static_cast<int>(at) + 1;
}

Text SubStr(const Text& s, int start, int count) { return Text(SubView(s, start, count)); }

// In abcdef, start 3 and count 10 give cdef; start -2 and count 3 give abc, as the count is not
// shortened for the places before the text. The view lasts only as long as the characters of s.
std::string_view SubView(std::string_view s, int start, int count) {
    const long long length = static_cast<long long>(s.size());
    if (length == 0) return {};
    long long first = start < 1 ? 1 : start;
    if (first > length) return {};
    if (count < 0) return {};
    long long n = count;
    if (n > length - first + 1) n = length - first + 1;
    return s.substr(static_cast<size_t>(first - 1), static_cast<size_t>(n));
}

namespace {

[[noreturn]] void NotAnInteger(const Text& t) {
    throw PlatformError("'" + t + "' is not a valid integer value");
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

int TextToInt(const Text& t) {
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i == t.size()) NotAnInteger(t);

    size_t digits = i;
    if (t[i] == '$' || t[i] == 'x' || t[i] == 'X') {
        digits = i + 1;
    } else if (t[i] == '0' && i + 1 < t.size() && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        digits = i + 2;
    }
    if (digits != i) {
        if (digits == t.size()) NotAnInteger(t);
        std::uint64_t value = 0;
        for (size_t k = digits; k < t.size(); ++k) {
            const int d = HexDigit(t[k]);
            if (d < 0) NotAnInteger(t);
            value = value * 16 + static_cast<unsigned>(d);
            // Checked after each digit, so value stays below 2^32 and the next multiplication
            // cannot overflow, however many digits follow.
            if (value > 0xFFFFFFFFull) NotAnInteger(t);
        }
        // $FFFFFFFF becomes -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (t[i] == '+' || t[i] == '-') {
        negative = t[i] == '-';
        ++i;
    }
    if (i == t.size()) NotAnInteger(t);
    std::int64_t value = 0;
    for (size_t k = i; k < t.size(); ++k) {
        if (t[k] < '0' || t[k] > '9') NotAnInteger(t);
        value = value * 10 + (t[k] - '0');
        // One more than the largest int is let through here for the sake of -2147483648; without a
        // minus sign the check after the loop refuses it.
        if (value > 2147483648LL) NotAnInteger(t);
    }
    if (negative) value = -value;
    if (value > 2147483647LL) NotAnInteger(t);
    return static_cast<int>(value);
}

Text IntToText(long long n) { return std::to_string(n); }

}  // namespace zemri
