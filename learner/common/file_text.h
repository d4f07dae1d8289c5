// Reads a whole file into memory as bytes.
#pragma once

#include <string>
#include <string_view>

namespace zemri::learner {

// Throws InputError("cannot open file <path>") if the file cannot be read.
std::string readFileText(const std::string& path);

// Names and data files are 8-bit text: one an editor saved as UTF-8 "with
// BOM" is refused by name (InputError on line 1), rather than the mark
// becoming part of its first name.
void refuseByteOrderMark(std::string_view text, const std::string& file);

}  // namespace zemri::learner
