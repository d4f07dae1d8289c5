#pragma once
// Numbers given on a command line, read strictly: the whole argument must be
// the number, in plain decimal, with no blanks or signs other than a leading
// "-" where negatives make sense.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace zemri::cli {

inline std::optional<long long> ParseInteger(const std::string& text) {
    long long value = 0;
    const char* const end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// An integer in lo .. hi.
inline std::optional<long long> ParseInteger(const std::string& text, long long lo, long long hi) {
    const auto value = ParseInteger(text);
    if (!value || *value < lo || *value > hi) return std::nullopt;
    return value;
}

inline std::optional<std::uint64_t> ParseUnsigned(const std::string& text) {
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// A share in 0 .. 1, written as a decimal fraction ("0.125", "1", ".5").
inline std::optional<double> ParseShare(const std::string& text) {
    if (text.empty()) return std::nullopt;
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (error != std::errc() || at != end || !(value >= 0.0 && value <= 1.0)) return std::nullopt;
    return value;
}

}  // namespace zemri::cli
