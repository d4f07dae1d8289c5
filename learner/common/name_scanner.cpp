/*
 * Cuts text into names and records what ended each one. The string_view form of next first tries
 * nextPlain, which handles simple names without copying, and falls back to the general scanner,
 * which builds the name byte by byte and deals with comments, escapes and dots. Both leave the
 * position, line numbers and delimiter in the same members, so calls to the two forms can be
 * mixed. endedLine then works from that delimiter.
 */
#include "common/name_scanner.h"

#include <cstdio>

#include "common/input_error.h"

namespace zemri::learner {

namespace {
bool isBlank(int c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// Bytes that are simply part of a name: not a delimiter, '.', '\', a space
// or a control byte.
struct PlainBytes {
    bool plain[256];
    constexpr PlainBytes() : plain() {
        for (int c = 0; c < 256; ++c) {
            plain[c] = !((c < 0x20 && c != '\t') || c == 0x7f || c == ':' || c == ',' || c == '|' ||
                         c == '.' || c == '\\' || c == ' ');
        }
    }
};
constexpr PlainBytes kPlain;
}  // namespace

NameScanner::NameScanner(std::string_view text, std::string file)
    : text_(text), file_(std::move(file)) {}

void NameScanner::skipComment() {
    int c;
    do {
        c = get();
    } while (c != '\n' && c != kEnd);
}

void NameScanner::badByte(int c) const {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", c);
    throw InputError(file_, line_, std::string("unexpected byte ") + hex + " (binary data?)");
}

bool NameScanner::next(std::string& name) {
    name.clear();
    int c;
    for (;;) {
        c = get();
        if (c == '|') {
            skipComment();
        } else if (!isBlank(c)) {
            break;
        }
    }
    if (c == kEnd) {
        delimiter_ = kEnd;
        return false;
    }
    // The byte just read is not a blank, so line_ is still the line the name begins on. A
    // delimiter found here gives an empty name and a true result, which callers must check for.
    nameLine_ = line_;

    while (c != ':' && c != ',' && c != '\n' && c != '|' && c != kEnd) {
        // The loop condition has already excluded kEnd, so c is in 0..255 and can index the table.
        if (kPlain.plain[c]) {
            // A run of plain bytes goes in at once.
            std::size_t end = pos_;
            while (end < text_.size() && kPlain.plain[static_cast<unsigned char>(text_[end])])
                ++end;
            name += static_cast<char>(c);
            name.append(text_.data() + pos_, end - pos_);
            pos_ = end;
            c = get();
            continue;
        }
        if (c == '.') {
            c = get();
            // A '.' before a blank, a comment or the end closes the name; otherwise it belongs to
            // it. So "1.5" stays whole, while "yes. " gives "yes" with the space as delimiter.
            if (c == '|' || isBlank(c) || c == kEnd) break;
            name += '.';
        }
        // The byte after the backslash skips the delimiter tests, so "a\,b" reads as the name
        // "a,b".
        if (c == '\\') {
            c = get();
            if (c == kEnd) break;
        }
        checkByte(c);
        name += static_cast<char>(c);
        if (c == ' ') {
            while ((c = get()) == ' ') {}
        } else {
            c = get();
        }
    }
    if (c == '|') {
        skipComment();
        // The comment took its line end with it, so the name counts as ended by that line end.
        c = '\n';
    }
    delimiter_ = c;

    std::size_t end = name.size();
    while (end > 0 && isBlank(static_cast<unsigned char>(name[end - 1]))) --end;
    name.resize(end);
    return true;
}

bool NameScanner::next(std::string_view& name) {
    // nextPlain changes no member unless it succeeds, so the general scanner starts again from the
    // same position.
    if (nextPlain(name)) return true;
    bool found = next(buffer_);
    name = buffer_;
    return found;
}

// The common case in one sweep: optional blanks on the line, a run of plain
// bytes, optional spaces, then ',', ':', a line end or the end of the text.
// Anything else is left to the general scanner.
bool NameScanner::nextPlain(std::string_view& name) {
    const std::size_t size = text_.size();
    std::size_t p = pos_;
    while (p < size && (text_[p] == ' ' || text_[p] == '\t')) ++p;
    const std::size_t start = p;
    while (p < size && kPlain.plain[static_cast<unsigned char>(text_[p])]) ++p;
    std::size_t end = p;
    while (end > start && text_[end - 1] == '\t') --end;  // trailing blanks go
    if (end == start) return false;
    while (p < size && text_[p] == ' ') ++p;
    int delimiter;
    std::size_t after;
    if (p >= size) {
        delimiter = kEnd;
        after = size;
    } else if (text_[p] == ',' || text_[p] == ':') {
        delimiter = text_[p];
        after = p + 1;
    } else if (text_[p] == '\n') {
        delimiter = '\n';
        after = p + 1;
    } else if (text_[p] == '\r') {
        delimiter = '\n';
        after = p + 1 < size && text_[p + 1] == '\n' ? p + 2 : p + 1;
    } else {
        // Something else follows the spaces, as in "a b", where the name goes on; pos_ has not
        // moved yet.
        return false;
    }
    name = text_.substr(start, end - start);
    // Must come before the increment below: a name ended by '\n' still belongs to the line it
    // began on.
    nameLine_ = line_;
    if (delimiter == '\n') ++line_;
    delimiter_ = delimiter;
    pos_ = after;
    return true;
}

bool NameScanner::endedLine() {
    // Past this test and the next, the delimiter is the blank after a '.'. The loop consumes the
    // blanks and line end it inspects while delimiter_ stays as it was, so ask once per name: a
    // second call would look at the following line.
    if (delimiter_ == '\n' || delimiter_ == kEnd) return true;
    if (!isBlank(delimiter_)) return false;
    for (;;) {
        int c = peek();
        if (c == ' ' || c == '\t') {
            get();
        } else if (c == '\n' || c == '\r' || c == kEnd) {
            get();
            return true;
        } else if (c == '|') {
            skipComment();
            return true;
        } else {
            return false;
        }
    }
}

}  // namespace zemri::learner
