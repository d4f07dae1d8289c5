#pragma once
// Reads an event file line by line, streaming: a line ends at a line feed,
// carriage returns are dropped wherever they stand (so CR LF and LF both end a
// line, and a lone CR vanishes), and a byte 26 ends the file. The last line
// needs no line break. Each byte is looked at once, so a file of one huge line
// costs no more than a file of many short ones.
#include <cstdio>
#include <memory>
#include <string>

#include "text/text.h"

namespace zemri {

class EventFileReader {
public:
    // Opens the file; throws PlatformError "Cannot open file <name>".
    explicit EventFileReader(const std::string& name);

    // The next line into line; false at the end of the file. Throws
    // PlatformError "Cannot read file <name>" when reading fails.
    bool NextLine(Text& line);

    // The number of lines NextLine gives for the whole file, counted in a
    // pass of its own (a few milliseconds for a million lines). Throws as
    // NextLine does.
    static long long CountLines(const std::string& name);

private:
    bool Refill();

    std::string name_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    char buffer_[65536];
    size_t at_ = 0;
    size_t size_ = 0;
    bool ended_ = false;
};

}  // namespace zemri
