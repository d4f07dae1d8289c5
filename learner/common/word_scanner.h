#pragma once
// Reads a saved tree or rule file line by line, word by word. Blank lines are
// passed over; a word that is not what the file must hold is an InputError
// naming the file and the line.
#include <string>
#include <string_view>

namespace zemri::learner {

class WordScanner {
public:
    WordScanner(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    // Moves to the next line that is not blank; false at the end of the text.
    bool nextLine();

    [[noreturn]] void fail(const std::string& what) const;

    // The current line's next word, consumed; a failure at the line's end.
    std::string_view word();
    // The current line's next word, not consumed; empty at the line's end.
    std::string_view peekWord() const;
    // The next word must be keyword.
    void expect(std::string_view keyword);
    // A whole number in low .. high; what names it in the message.
    long integer(long low, long high, const char* what);
    // A finite number.
    float number(const char* what);
    // Nothing but blanks may be left on the line.
    void endOfLine();

private:
    std::string_view text_;
    const std::string& file_;
    std::size_t pos_ = 0;
    std::string_view line_;
    long lineNo_ = 0;
};

}  // namespace zemri::learner
