// Windows-1252 to UTF-8 and back, for a dialogue on a terminal.
#include "dialogue/terminal_text.h"

#include <gtest/gtest.h>

namespace zemri::learner::dialogue {
namespace {

TEST(TerminalText, EveryUsedByteRoundTrips) {
    const std::string unused = "\x81\x8d\x8f\x90\x9d";
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        if (unused.find(byte) != std::string::npos) continue;
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(byte)), byte) << b;
    }
}

TEST(TerminalText, KnownCharacters) {
    EXPECT_EQ(cp1252ToUtf8("Seq\xfc\xeancia \x80 \x93x\x94"),
              "Seq\xc3\xbc\xc3\xaa"
              "ncia \xe2\x82\xac \xe2\x80\x9cx\xe2\x80\x9d");
    EXPECT_EQ(utf8ToCp1252("REGRAS EMBRION\xc3\x81RIAS"), "REGRAS EMBRION\xc1RIAS");
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\xef\xbf\xbd");
}

TEST(TerminalText, WhatWindows1252LacksBecomesAQuestionMark) {
    const struct {
        const char* utf8;
        const char* cp1252;
    } cases[] = {
        {"\xe4\xb8\xad", "?"},      // a CJK character
        {"\xf0\x9f\x98\x80", "?"},  // an emoji (four bytes)
        {"a\xc3", "a?"},            // cut short
        {"\xff"
         "b",
         "?b"},              // not UTF-8
        {"\xc3\x28", "?("},  // a bad continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

}  // namespace
}  // namespace zemri::learner::dialogue
