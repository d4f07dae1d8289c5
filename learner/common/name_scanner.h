// Splits the text of a .names or .data file into names the way the classic
// C4.5 programs read them: names end at ',', ':', a line end, a '|' comment or
// a '.' followed by a blank; '\' makes the next byte part of the name; runs
// of blanks inside a name shrink to one; leading and trailing blanks go.
// CR LF and LF line ends read alike.
#pragma once

#include <string>
#include <string_view>

namespace zemri::learner {

class NameScanner {
public:
    static constexpr int kEnd = -1;  // delimiter() at the end of the text

    NameScanner(std::string_view text, std::string file);

    // Reads the next name into `name`; false when only blanks and comments
    // remain. Throws InputError on a control byte (binary data) in a name.
    bool next(std::string& name);
    // The same, faster: `name` may point into the text or into a buffer of the
    // scanner, and stays valid until the next call.
    bool next(std::string_view& name);

    // What ended the last name: ',', ':', '\n', kEnd, or the blank after a '.'.
    int delimiter() const { return delimiter_; }
    // The line the last name began on (1-based).
    long line() const { return nameLine_; }
    // The line the scanner has reached.
    long currentLine() const { return line_; }
    const std::string& file() const { return file_; }

    // True if the last name ended its line: a line end, the end of the text,
    // or a '.' with nothing but blanks or a comment after it on the line.
    bool endedLine();

private:
    int get() {
        if (pos_ >= text_.size()) return kEnd;
        int c = static_cast<unsigned char>(text_[pos_++]);
        if (c == '\r') {
            // CR LF, or a lone CR, ends a line like LF.
            if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
            c = '\n';
        }
        if (c == '\n') ++line_;
        return c;
    }
    int peek() const {
        return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : kEnd;
    }
    void skipComment();
    void checkByte(int c) const {
        if ((c < 0x20 && c != '\t') || c == 0x7f) badByte(c);
    }
    [[noreturn]] void badByte(int c) const;

    bool nextPlain(std::string_view& name);

    std::string_view text_;
    std::string file_;
    std::string buffer_;
    std::size_t pos_ = 0;
    long line_ = 1;
    long nameLine_ = 1;
    int delimiter_ = kEnd;
};

}  // namespace zemri::learner
