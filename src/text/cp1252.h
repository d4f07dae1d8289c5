#pragma once
// Conversion between the system's 8-bit Windows-1252 text and UTF-8, for the
// edges where text leaves or enters the core (the window, the batch tool).
#include <string>
#include <string_view>

namespace zemri {

// Every byte as its Unicode character; the five bytes Windows-1252 leaves
// undefined (81 8D 8F 90 9D) map to the control characters of the same code.
std::string Cp1252ToUtf8(std::string_view text);

// Every character that Windows-1252 has becomes its byte; any other character,
// and any malformed UTF-8 sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view text);

// The text itself when it is well-formed UTF-8, else the text read as
// Windows-1252: for quoting a file's own bytes in a message to the terminal.
std::string AsUtf8(std::string_view text);

// The same for single code points, for callers that hold UTF-16 text.
char32_t Cp1252ToCodePoint(unsigned char byte);
char CodePointToCp1252(char32_t codePoint);

}  // namespace zemri
