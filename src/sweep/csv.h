#pragma once
// The comma-separated tables of the sweep: UTF-8, one record a line, LF; a
// field is quoted ("...", with "" for a quote) when it holds a comma, a quote
// or a line break.
#include <string>
#include <string_view>
#include <vector>

namespace zemri::sweep {

using Record = std::vector<std::string>;

// The record as one line, LF included.
std::string CsvLine(const Record& record);

// Every complete record of text. A last line without its LF is left out, so a
// record cut short by a stop is not read as a whole one; a CR before the LF
// is dropped. complete, when given, receives the length of text up to the end
// of the last complete record.
std::vector<Record> ParseCsv(std::string_view text, size_t* complete = nullptr);

}  // namespace zemri::sweep
