#include "dialogue/terminal_output.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

#include <unistd.h>

#include "dialogue/terminal_text.h"

namespace zemri::learner::dialogue {

namespace {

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
        out += asUtf8(text.substr(from, end - from));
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
