/*
 * Collects printed text and sends it out in one piece when a line is read or flush() is called. A
 * null stream pointer marks the in-memory console, whose text is kept unconverted. Text printed
 * after the last readLine needs an explicit flush(), as the class has no destructor to do it.
 */
#include "dialogue/console.h"

#include <unistd.h>

#include "dialogue/terminal_text.h"

namespace zemri::learner::dialogue {

Console::Console(std::FILE* in, std::FILE* out)
    : in_(in), out_(out), inUtf8_(isatty(fileno(in)) == 1), outUtf8_(isatty(fileno(out)) == 1) {}

Console::Console(std::string input) : input_(std::move(input)) {}

void Console::print(std::string_view text) { pending_ += text; }

void Console::flush() {
    if (pending_.empty()) return;
    if (out_ == nullptr) {
        written_ += pending_;
    } else {
        const std::string text = outUtf8_ ? cp1252ToUtf8(pending_) : pending_;
        std::fwrite(text.data(), 1, text.size(), out_);
        std::fflush(out_);
    }
    pending_.clear();
}

bool Console::readLine(std::string& line) {
    flush();
    line.clear();
    // A question that could not be shown is not waited for.
    if (out_ != nullptr && std::ferror(out_)) return false;
    if (in_ == nullptr) {
        if (inputPos_ >= input_.size()) return false;
        std::size_t end = input_.find('\n', inputPos_);
        if (end == std::string::npos) end = input_.size();
        line.assign(input_, inputPos_, end - inputPos_);
        // Steps past the line end, so a final newline does not yield one more empty line.
        inputPos_ = end + 1;
    } else {
        int c = std::getc(in_);
        // End of file counts only before the first character; a last line without a newline is
        // still returned.
        if (c == EOF) return false;
        while (c != EOF && c != '\n') {
            line += static_cast<char>(c);
            c = std::getc(in_);
        }
        if (inUtf8_) line = utf8ToCp1252(line);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace zemri::learner::dialogue
