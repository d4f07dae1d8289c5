#pragma once
// Text primitives on which every line parser rests. Text is 8-bit
// Windows-1252 bytes; positions are 1-based as the line formats count them.
#include <string>
#include <string_view>

namespace zemri {

using Text = std::string;

// 1-based position of the first occurrence of sub in s; 0 when sub does not
// occur, when sub is empty and when s is empty.
int PosOf(std::string_view sub, std::string_view s);

// The piece of s that begins at the 1-based position start and holds count
// characters, with the clamping rules of the line formats (start < 1 is
// taken as 1, a count past the end is cut, a negative count gives "").
Text SubStr(const Text& s, int start, int count);
// The same piece, as a view into s.
std::string_view SubView(std::string_view s, int start, int count);

// The integer written in t: leading blanks, then decimal with an optional sign,
// or hexadecimal with one of the prefixes $ x X 0x 0X taken as 32-bit two's
// complement. Throws PlatformError "'t' is not a valid integer value".
int TextToInt(const Text& t);

// n in decimal digits, "-" before a negative number.
Text IntToText(long long n);

}  // namespace zemri
