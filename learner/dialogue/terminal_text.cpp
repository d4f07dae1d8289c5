/*
 * Converts text between Windows-1252 and UTF-8, byte by byte and without any locale. The two
 * encodings agree below 0x80, and from 0xA0 to 0xFF the byte equals the code point, so only the 32
 * bytes between need the table, which is read in both directions. Nothing here fails: what cannot
 * be converted is replaced by a substitute character. asUtf8 first tests whether the text is UTF-8
 * already, so that it is not converted twice.
 */
#include "dialogue/terminal_text.h"

#include <cstdint>

namespace zemri::learner::dialogue {

namespace {

// Code points of bytes 0x80..0x9F; 0 where Windows-1252 leaves a byte unused.
constexpr std::uint16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to three bytes, enough for code points up to 0xFFFF, which covers the table and
// U+FFFD. For example, 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The reverse lookup: 0x20AC is found at index 0 and gives byte 0x80. A code point that
// Windows-1252 lacks becomes '?'.
char byteOf(std::uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int k = 0; k < 32; ++k) {
        if (kHigh[k] != 0 && kHigh[k] == cp) return static_cast<char>(0x80 + k);
    }
    return '?';
}

// Well-formed UTF-8: no stray continuation byte, no sequence cut short, no
// overlong form, nothing above U+10FFFF.
bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) continue;
        std::size_t extra = 0;
        std::uint32_t cp = 0, least = 0;
        // Leads C0 and C1 could only begin overlong forms, so the range starts at C2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, cp = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, cp = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // i never exceeds the size, so the subtraction cannot wrap round.
        if (text.size() - i < extra) return false;
        for (std::size_t k = 0; k < extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i++]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // least catches overlong forms, such as E0 80 80, which decodes to 0. The upper bound
        // catches F4 90 80 80, which decodes to 0x110000.
        if (cp < least || cp > 0x10FFFF) return false;
    }
    return true;
}

}  // namespace

std::string asUtf8(std::string_view text) {
    // Plain ASCII passes the test and is returned unchanged, which conversion would also have
    // done.
    return isUtf8(text) ? std::string(text) : cp1252ToUtf8(text);
}

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative and index
        // outside the table.
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else if (b < 0xA0) {
            // An unused byte becomes U+FFFD, the replacement character.
            appendUtf8(out, kHigh[b - 0x80] != 0 ? kHigh[b - 0x80] : 0xFFFD);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int length = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) {
            length = 1;
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2;
            cp = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
            cp = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
            cp = b & 0x07u;
        }
        // Length 0 marks a byte that cannot start a sequence. The size check comes before the
        // loop, so a sequence cut short is never read past the end.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if (!valid) {
            // Skips just one byte, so reading picks up again at the next possible start. A lone E2
            // 82 at the end gives two question marks.
            out += '?';
            ++i;
            continue;
        }
        // A well-formed character outside Windows-1252 gives a single '?', however many bytes it
        // had.
        out += byteOf(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace zemri::learner::dialogue
