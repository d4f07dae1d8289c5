// Where a dialogue reads its answers and writes its questions: a file (the
// terminal, a pipe) or, for tests, text in memory. On a terminal the text
// is converted between Windows-1252 and UTF-8.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zemri::learner::dialogue {

class Console {
public:
    // Reads `in`, writes `out`; each converts at a terminal.
    Console(std::FILE* in, std::FILE* out);
    // Reads the lines of `input`; what is written collects in output().
    explicit Console(std::string input);

    void print(std::string_view text);
    // The next line without its line end (LF or CR LF); false at the end of
    // the input. Flushes what was printed first, so a question shows before
    // its answer is awaited.
    bool readLine(std::string& line);
    void flush();

    const std::string& output() const { return written_; }

private:
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
    bool inUtf8_ = false;
    bool outUtf8_ = false;
    std::string input_;
    std::size_t inputPos_ = 0;
    std::string pending_;
    std::string written_;
};

}  // namespace zemri::learner::dialogue
