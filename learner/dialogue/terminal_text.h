// Windows-1252 text (names, values, everything the programs print) to and
// from UTF-8, for a dialogue held on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace zemri::learner::dialogue {

std::string cp1252ToUtf8(std::string_view text);
// Text that is UTF-8 already (a file stem typed on a UTF-8 terminal) as it
// is; any other as Windows-1252, converted.
std::string asUtf8(std::string_view text);
// Characters that Windows-1252 lacks, and bytes that are not UTF-8,
// become '?'.
std::string utf8ToCp1252(std::string_view text);

}  // namespace zemri::learner::dialogue
