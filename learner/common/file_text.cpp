/*
 * Loads a file in binary mode, so line ends arrive unchanged, and checks text for a leading UTF-8
 * mark.
 */
#include "common/file_text.h"

#include <cstdio>
#include <memory>

#include "common/input_error.h"

namespace zemri::learner {

std::string readFileText(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) throw InputError("cannot open file " + path);
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        text.append(buffer, got);
        // A short read means either the end of the file or an error; the ferror test after the
        // loop tells them apart.
        if (got < sizeof buffer) break;
    }
    if (std::ferror(file.get())) throw InputError("cannot read file " + path);
    return text;
}

void refuseByteOrderMark(std::string_view text, const std::string& file) {
    // substr stops at the end of the text, so one shorter than three bytes simply compares
    // unequal.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        throw InputError(file, 1,
                         "the file begins with a UTF-8 byte order mark; names and data files are "
                         "8-bit text (Windows-1252) without one");
}

}  // namespace zemri::learner
