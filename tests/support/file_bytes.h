#pragma once
// Files written and read as raw bytes, and line lists joined the way the
// system (CR LF) and our programs (LF) end their lines.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zemri::testing {

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines joined, each followed by CR LF, as the system writes its files.
inline std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// The lines joined, each followed by LF.
inline std::string Lf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

}  // namespace zemri::testing
