/*
 * Checks the text helpers one call at a time against literal results, mostly through tables of
 * inputs and expected values. The cases sit at the edges: positions outside the string, numbers at
 * the limits of 32 bits, and texts whose last character decides the outcome. Table loops put the
 * input in the failure message, so a broken row can be told from its neighbours.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/platform_error.h"
#include "text/text.h"

namespace zemri {
namespace {

struct SubStrCase {
    const char* s;
    int start;
    int count;
    const char* expected;
};

// The start is raised to 1 first, and only then is the count cut to what remains. With start -5
// and count 3 the result is "Atu"; counting from -5 would leave nothing.
TEST(SubStr, ClampsStartAndCountInTheirOrder) {
    const SubStrCase cases[] = {
        {"Atuador, A_", 0, 1, "A"},     // start 0 is taken as 1
        {"Atuador, A_", -5, 3, "Atu"},  // count is not reduced
        {"Atuador, A_", 10, 10, "A_"},  // count cut at the end
        {"Atuador, A_", 12, 1, ""},     // start past the end
        {"Atuador, A_", 1, -1, ""},     // negative count
        {"Atuador, A_", 11, 0, ""},     // zero count
        {"Atuador, A_", 1, 11, "Atuador, A_"},
        {"", 0, 5, ""},
        {"", 1, 1, ""},
        {"", -3, -3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubStr(c.s, c.start, c.count), c.expected)
            << c.s << " " << c.start << " " << c.count;
}

TEST(PosOf, FirstOneBasedOccurrenceOrZero) {
    EXPECT_EQ(PosOf(",", "Atuador, A_"), 8);
    EXPECT_EQ(PosOf("A", "Atuador, A_"), 1);
    EXPECT_EQ(PosOf("A_", "Atuador, A_"), 10);
    // An empty search text is never found, unlike std::string::find, which would report a match at
    // the beginning.
    EXPECT_EQ(PosOf("", "Atuador, A_"), 0);
    EXPECT_EQ(PosOf("x", ""), 0);
    EXPECT_EQ(PosOf("", ""), 0);
    EXPECT_EQ(PosOf("Z", "Atuador, A_"), 0);
    EXPECT_EQ(PosOf("a", "A"), 0);  // case-sensitive
}

// Hex digits fill a 32-bit pattern, so $FFFFFFFF reads as -1, and leading zeros do not count
// against the width. A leading 0 does not mean octal: "012" is 12. The lowest int is spelled as a
// subtraction because 2147483648 does not fit an int.
TEST(TextToInt, AcceptedForms) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0},
        {"20", 20},
        {" 5", 5},
        {"   -7", -7},
        {"+3", 3},
        {"012", 12},
        {"$1F", 31},
        {"0x10", 16},
        {"0X10", 16},
        {"x10", 16},
        {"X1f", 31},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483647 - 1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$0000000000000001", 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(TextToInt(text), value) << text;
}

TEST(TextToInt, RejectedFormsCarryTheTextUnchanged) {
    // Leading spaces are accepted, but not a tab or a trailing space, and a sign cannot precede a
    // hex prefix. $100000000 needs 33 bits.
    const char* cases[] = {"",           "5 ",  "+",   "-",   "- 5", "2147483648",
                           "-$10",       "$",   "0x",  "$1G", "1.5", "\t5",
                           "$100000000", "abc", "1e3", "--1", "+-1", "-2147483649"};
    for (const char* text : cases) {
        try {
            TextToInt(text);
            // ADD_FAILURE lets the loop go on, so one wrongly accepted text does not hide the
            // rest.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const PlatformError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(IntToText, PlainDecimal) {
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(12), "12");
    EXPECT_EQ(IntToText(-1), "-1");
    EXPECT_EQ(IntToText(-2147483648LL), "-2147483648");
}

// The last character is compared with '.', 0x2E: ')' and '-' sort below it and get no period. \xE9
// must compare as 233, since as a signed char it would be negative and lose its period.
TEST(MessageBoxText, PeriodOnlyAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(MessageBoxText("'x' is not a valid integer value"),
              "'x' is not a valid integer value.");
    EXPECT_EQ(MessageBoxText("List index out of bounds (3)"), "List index out of bounds (3)");
    EXPECT_EQ(MessageBoxText("Cannot create file /a/b.names"), "Cannot create file /a/b.names.");
    EXPECT_EQ(MessageBoxText("ends with a period."), "ends with a period.");
    EXPECT_EQ(MessageBoxText("ends with -"), "ends with -");
    EXPECT_EQ(MessageBoxText("ends with \xE9"), "ends with \xE9.");  // 8-bit text sorts high
    EXPECT_EQ(MessageBoxText(""), "");
}

}  // namespace
}  // namespace zemri
