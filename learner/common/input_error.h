// The error every reader throws on bad input: its message is the whole
// "ERROR: ..." line the programs print, naming the file and, where it
// applies, the line.
#pragma once

#include <stdexcept>
#include <string>

namespace zemri::learner {

class InputError : public std::runtime_error {
public:
    // "ERROR: <file>, line <line>: <what>"; line 0 leaves the line out.
    InputError(const std::string& file, long line, const std::string& what);
    // A message that is already complete apart from the "ERROR: " prefix.
    explicit InputError(const std::string& what);

    const std::string& file() const { return file_; }
    long line() const { return line_; }

private:
    std::string file_;
    long line_ = 0;
};

// Text of a name for an error message: bytes that would garble a terminal
// (control bytes) are shown as \xNN, and very long names are cut short.
std::string printable(std::string_view text);

}  // namespace zemri::learner
