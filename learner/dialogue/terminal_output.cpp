#include "dialogue/terminal_output.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include <unistd.h>

#include "dialogue/terminal_text.h"

namespace zemri::learner::dialogue {

namespace {

bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) continue;
        std::size_t extra = 0;
        std::uint32_t cp = 0, least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, cp = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, cp = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (text.size() - i < extra) return false;
        for (std::size_t k = 0; k < extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i++]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF) return false;
    }
    return true;
}

bool writeAll(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The stream is line-buffered, so each write is whole lines (or the end of
// the output, or a piece of a line longer than the buffer).
ssize_t writeLines(void*, const char* data, std::size_t size) {
    const std::string_view text(data, size);
    std::string out;
    out.reserve(size + size / 8);
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(from, end - from);
        if (isUtf8(line))
            out += line;
        else
            out += cp1252ToUtf8(line);
        from = end;
    }
    if (!writeAll(out)) return -1;
    return static_cast<ssize_t>(size);
}

}  // namespace

void speakUtf8OnTerminal() {
    if (::isatty(STDOUT_FILENO) != 1) return;
    cookie_io_functions_t io{};
    io.write = writeLines;
    FILE* converted = ::fopencookie(nullptr, "w", io);
    if (converted == nullptr) return;
    static char buffer[1 << 16];
    std::setvbuf(converted, buffer, _IOLBF, sizeof buffer);
    stdout = converted;
}

}  // namespace zemri::learner::dialogue
