/*
 * Splits text into lines and words without copying: nextLine sets line_ to a view of the next
 * line, and word cuts consumed words off its front. Words can be read once nextLine has returned
 * true. Callers end a line with endOfLine, since nextLine drops an unread rest silently. The text
 * and the file name must outlive the scanner.
 */
#include "common/word_scanner.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "common/input_error.h"

namespace zemri::learner {

bool WordScanner::nextLine() {
    while (pos_ < text_.size()) {
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        line_ = text_.substr(pos_, end - pos_);
        if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
        pos_ = end + 1;
        // Blank lines are counted too, so that messages give the line's number in the file.
        ++lineNo_;
        if (line_.find_first_not_of(" \t") != std::string_view::npos) return true;
    }
    return false;
}

void WordScanner::fail(const std::string& what) const { throw InputError(file_, lineNo_, what); }

std::string_view WordScanner::word() {
    std::size_t start = line_.find_first_not_of(" \t");
    if (start == std::string_view::npos) fail("line ends too early");
    std::size_t end = line_.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = line_.size();
    std::string_view w = line_.substr(start, end - start);
    line_.remove_prefix(end);
    return w;
}

std::string_view WordScanner::peekWord() const {
    std::size_t start = line_.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    std::size_t end = line_.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = line_.size();
    return line_.substr(start, end - start);
}

void WordScanner::expect(std::string_view keyword) {
    if (word() != keyword) fail("expected \"" + std::string(keyword) + "\"");
}

long WordScanner::integer(long low, long high, const char* what) {
    std::string w(word());
    char* end = nullptr;
    // strtol reports overflow through errno but does not clear it on success.
    errno = 0;
    long v = std::strtol(w.c_str(), &end, 10);
    if (w.empty() || *end != '\0' || errno != 0)
        fail(std::string("expected a whole number for ") + what);
    if (v < low || v > high) fail(std::string(what) + " " + w + " is out of range");
    return v;
}

float WordScanner::number(const char* what) {
    std::string w(word());
    char* end = nullptr;
    float v = std::strtof(w.c_str(), &end);
    // strtof turns a number that is too large into infinity, which isfinite rejects along with
    // "inf" and "nan"; hexadecimal floats are accepted.
    if (w.empty() || *end != '\0' || !std::isfinite(v))
        fail(std::string("expected a number for ") + what);
    return v;
}

void WordScanner::endOfLine() {
    if (line_.find_first_not_of(" \t") != std::string_view::npos)
        fail("unexpected text at the end of the line");
}

}  // namespace zemri::learner
