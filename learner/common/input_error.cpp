/*
 * Builds the complete message of an InputError before the base class is constructed, and makes
 * names fit to appear in such messages.
 */
#include "common/input_error.h"

#include <cstdio>

namespace zemri::learner {

namespace {
std::string located(const std::string& file, long line, const std::string& what) {
    std::string message = "ERROR: " + file;
    // Line numbers start at 1, so 0 can stand for an error that belongs to no line.
    if (line > 0) message += ", line " + std::to_string(line);
    return message + ": " + what;
}
}  // namespace

InputError::InputError(const std::string& file, long line, const std::string& what)
    : std::runtime_error(located(file, line, what)), file_(file), line_(line) {}

InputError::InputError(const std::string& what) : std::runtime_error("ERROR: " + what) {}

std::string printable(std::string_view text) {
    // The limit counts input bytes, not output: 60 control bytes come out as 240 characters, then
    // "..." if more follow.
    constexpr std::size_t kMaxShown = 60;
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > kMaxShown) out += "...";
    return out;
}

}  // namespace zemri::learner
