// The .names and .data readers: what they accept, and a clear error naming
// file and line for everything they do not.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/data_reader.h"
#include "common/input_error.h"
#include "common/names_reader.h"

namespace zemri::learner {
namespace {

// Carries CR LF line ends and a blank line on purpose; the line-end test strips the CRs from a
// copy and expects the same names.
const char* kPlantNames =
    "A_, B_, C_.\r\n\r\nSensor_1: A, B, C.\r\nSensor_2: A, B.\r\nLevel: continuous.\r\n";

TEST(NamesReader, ReadsClassesAndAttributeKinds) {
    // The text packs several rules of the format together: comments on their own line and behind
    // an entry, a value list running over two lines, and a backslash that makes a comma or period
    // part of a name. The two blanks in the last value are read as one.
    Names names = parseNames(
        "| a comment line\n"
        "yes, no.   | classes\n"
        "outlook: sunny, overcast,\n   rainy.\n"
        "temp: continuous.\n"
        "id: ignore.\n"
        "colour: discrete 4.\n"
        "odd\\, name: a\\.b, c  d.\n",
        "t.names");
    ASSERT_EQ(names.classes, (std::vector<std::string>{"yes", "no"}));
    // This is an assertion, not an expectation, because the lines below index five attributes.
    ASSERT_EQ(names.attributeCount(), 5);
    EXPECT_EQ(names.attributes[0].values, (std::vector<std::string>{"sunny", "overcast", "rainy"}));
    EXPECT_TRUE(names.attributes[1].isContinuous());
    EXPECT_TRUE(names.attributes[2].isIgnored());
    EXPECT_EQ(names.attributes[3].kind, AttributeKind::DiscreteCollected);
    EXPECT_EQ(names.attributes[3].maxValues, 4);
    // A collected attribute has a limit but no values yet; they are added while the data is read.
    EXPECT_EQ(names.attributes[3].valueCount(), 0);
    EXPECT_EQ(names.attributes[4].name, "odd, name");
    EXPECT_EQ(names.attributes[4].values, (std::vector<std::string>{"a.b", "c d"}));
}

TEST(NamesReader, CrLfAndLfReadAlike) {
    std::string lf = kPlantNames;
    std::erase(lf, '\r');
    Names a = parseNames(kPlantNames, "a.names");
    Names b = parseNames(lf, "b.names");
    EXPECT_EQ(a.classes, b.classes);
    // Must stop the test on a difference, since the loop indexes both lists with the count of the
    // first.
    ASSERT_EQ(a.attributeCount(), b.attributeCount());
    for (int i = 0; i < a.attributeCount(); ++i) {
        EXPECT_EQ(a.attributes[i].name, b.attributes[i].name);
        EXPECT_EQ(a.attributes[i].values, b.attributes[i].values);
    }
}

TEST(NamesReader, KeepsEightBitBytes) {
    // A hex escape in a C++ literal takes in every hex digit that follows. These work because n, l
    // and the comma are not hex digits; a letter from a to f there would change the byte.
    Names names = parseNames("gr\xfcn, rot.\nK\xe4lte: hei\xdf, kalt.\n", "t.names");
    EXPECT_EQ(names.classes[0], "gr\xfcn");
    EXPECT_EQ(names.attributes[0].name, "K\xe4lte");
    EXPECT_EQ(names.attributes[0].values[0], "hei\xdf");
}

// `text` is a std::string so that a row can hold NUL bytes. Such a row must pass its length
// explicitly, or the string would end at the first NUL.
struct BadInput {
    const char* label;
    std::string text;
    std::string expected;  // the whole message, or its start when it ends in "..."
};

// Runs the reader and requires an InputError with the expected message. Other exception types are
// not caught here. A wrong message is recorded without ending the test, so the remaining rows
// still run.
void expectError(const std::function<void()>& read, const BadInput& bad) {
    try {
        read();
        ADD_FAILURE() << bad.label << ": no error";
    } catch (const InputError& e) {
        std::string message = e.what();
        std::string expected = bad.expected;
        if (expected.ends_with("...")) {
            // Cuts off the three dots and compares only as many leading characters as remain, for
            // messages whose tail is long or unimportant here.
            expected.resize(expected.size() - 3);
            EXPECT_EQ(message.substr(0, expected.size()), expected) << bad.label;
        } else {
            EXPECT_EQ(message, expected) << bad.label;
        }
    }
}

TEST(NamesReader, ReportsDamagedFiles) {
    const BadInput cases[] = {
        {"empty file", "", "ERROR: t.names, line 1: no class names (the file is empty)"},
        {"only comments", "| nothing\n\n",
         "ERROR: t.names, line 3: no class names (the file is empty)"},
        {"no attributes", "a, b.\n", "ERROR: t.names, line 2: no attributes declared"},
        {"missing colon", "a, b.\nx: p, q.\ny p, q.\n",
         "ERROR: t.names, line 3: colon expected after attribute name y p"},
        {"eof in values", "a, b.\nx: p, q,",
         "ERROR: t.names, line 2: unexpected end of file while reading attribute x"},
        {"one value", "a, b.\nx: p.\n", "ERROR: t.names, line 2: attribute x has only one value"},
        {"discrete without N", "a, b.\nx: discrete.\n",
         "ERROR: t.names, line 2: illegal number of discrete values..."},
        {"discrete 1", "a, b.\nx: discrete 1.\n",
         "ERROR: t.names, line 2: illegal number of discrete values..."},
        {"discrete junk", "a, b.\nx: discrete 3x.\n",
         "ERROR: t.names, line 2: illegal number of discrete values..."},
        {"empty class", "a, , b.\nx: p, q.\n", "ERROR: t.names, line 1: empty class name"},
        {"empty value", "a, b.\nx: p, , q.\n",
         "ERROR: t.names, line 2: empty value name for attribute x"},
        {"NUL byte", std::string("a, b.\nx: p\0q, r.\n", 17),
         "ERROR: t.names, line 2: unexpected byte 0x00 (binary data?)"},
        {"binary junk", "\x01\x02\x03",
         "ERROR: t.names, line 1: unexpected byte 0x01 (binary data?)"},
        // Saved by an editor as UTF-8 "with BOM": the mark would become part of
        // the first class name, and every case's class then unknown.
        {"UTF-8 byte order mark", "\xEF\xBB\xBFy, n.\nx: p, q.\n",
         "ERROR: t.names, line 1: the file begins with a UTF-8 byte order mark; names and "
         "data files are 8-bit text (Windows-1252) without one"},
    };
    for (const BadInput& bad : cases) expectError([&] { parseNames(bad.text, "t.names"); }, bad);
}

TEST(DataReader, ReadsValuesUnknownsAndCollectedValues) {
    Names names =
        parseNames("y, n.\nc: p, q.\nt: continuous.\ni: ignore.\nd: discrete 3.\n", "t.names");
    // Six lines hold four cases, as the blank line and the comment line are passed over. A period
    // after the class, a comment behind it and a missing last line end are all accepted.
    DataSet data = parseData(
        "p, 1.5, whatever, r, y\r\n"
        "\r\n"
        "| a comment\r\n"
        "?, ?, x, s, n.\r\n"
        "q, -2e3, x, r, n | trailing comment\r\n"
        "q, 7, x, ?, y",
        "t.data", names);
    ASSERT_EQ(data.size(), 4u);
    // The arguments are the case and then the attribute, both counted from 0. The values
    // themselves count from 1 in declared order, so p is 1.
    EXPECT_EQ(data.discrete(0, 0), 1);
    EXPECT_FLOAT_EQ(data.continuous(0, 1), 1.5f);
    // An ignored attribute reads as unknown, whatever text stands in its column.
    EXPECT_EQ(data.discrete(0, 2), kUnknownValue);
    EXPECT_EQ(data.discrete(1, 0), kUnknownValue);
    EXPECT_TRUE(isUnknown(data.continuous(1, 1)));
    EXPECT_FLOAT_EQ(data.continuous(2, 1), -2000.0f);
    // Collected values get their numbers in order of first appearance: r becomes 1, s becomes 2,
    // and the r in the third case is 1 again.
    EXPECT_EQ(data.discrete(0, 3), 1);
    EXPECT_EQ(data.discrete(1, 3), 2);
    EXPECT_EQ(data.discrete(2, 3), 1);
    EXPECT_EQ(data.discrete(3, 3), kUnknownValue);
    // Reading the data has extended the names object that was passed in, which is why it cannot be
    // const.
    EXPECT_EQ(names.attributes[3].values, (std::vector<std::string>{"r", "s"}));
    // Classes count from 0, unlike discrete values, so y is 0 and n is 1.
    EXPECT_EQ(data.classOf(0), 0);
    EXPECT_EQ(data.classOf(1), 1);
    EXPECT_EQ(data.classOf(3), 0);
}

TEST(DataReader, ReportsBadCases) {
    const std::string names = "y, n.\nc: p, q.\nt: continuous.\nd: discrete 2.\n";
    // In the rows that name a case, its number equals the line number because every line before it
    // holds one case. The E of the binary row is written as an escape since a plain E would be
    // taken as a further digit of the escape before it. The length 13 in the NUL row counts the
    // bytes up to the line end.
    const BadInput cases[] = {
        {"empty file", "", "ERROR: t.data: no cases"},
        {"undeclared value", "p, 1, a, y\nx, 1, a, y\n",
         "ERROR: t.data, line 2: case 2: value 'x' of attribute c is not declared"},
        {"class not in list", "p, 1, a, y\np, 1, a, maybe\n",
         "ERROR: t.data, line 2: case 2: class 'maybe' is not in the class list"},
        {"not a number", "p, 1.5.3, a, y\n",
         "ERROR: t.data, line 1: case 1: value '1.5.3' of attribute t is not a number"},
        {"not finite", "p, inf, a, y\n",
         "ERROR: t.data, line 1: case 1: value 'inf' of attribute t is not a finite number"},
        {"too big for float", "p, 1e60, a, y\n",
         "ERROR: t.data, line 1: case 1: value '1e60' of attribute t is not a finite number"},
        {"too few values", "p, 1, y\n",
         "ERROR: t.data, line 1: case 1: only 3 values on the line, expected 3 attribute values "
         "and the class"},
        {"too many values", "p, 1, a, y, y\n",
         "ERROR: t.data, line 1: case 1: more than 3 attribute values and the class on the line"},
        {"too many collected values", "p, 1, a, y\np, 1, b, y\np, 1, c, n\n",
         "ERROR: t.data, line 3: case 3: too many values for attribute d (at most 2): 'c'"},
        {"eof inside a case", "p, 1, a,",
         "ERROR: t.data, line 1: case 1: unexpected end of file after 3 values"},
        {"binary bytes", "p, 1, a, y\n\x7f\x45LF\x02\x01\x01",
         "ERROR: t.data, line 2: unexpected byte 0x7F (binary data?)"},
        {"NUL in a value", std::string("p, 1, a\0b, y\n", 13),
         "ERROR: t.data, line 1: unexpected byte 0x00 (binary data?)"},
        {"control bytes shown escaped", "p, 1, a, y\\\x1b",
         "ERROR: t.data, line 1: unexpected byte 0x1B (binary data?)"},
        {"UTF-8 byte order mark", "\xEF\xBB\xBFp, 1, a, y\n",
         "ERROR: t.data, line 1: the file begins with a UTF-8 byte order mark; names and "
         "data files are 8-bit text (Windows-1252) without one"},
    };
    for (const BadInput& bad : cases) {
        // The names are parsed afresh for each row because reading data adds collected values to
        // them. Otherwise values of d from one row would count against its limit of two in the
        // next.
        Names parsed = parseNames(names, "t.names");
        expectError([&] { parseData(bad.text, "t.data", parsed); }, bad);
    }
}

TEST(DataReader, HandlesAVeryLongLine) {
    Names names = parseNames("y, n.\nc: p, q.\n", "t.names");
    std::string text = "p, y\n" + std::string(10 * 1024 * 1024, 'x') + ", y\n";
    // Only the start of the message is compared, up to the eighth x; how the rest of the value is
    // shown is left open.
    BadInput bad{"10 MB value", text, "ERROR: t.data, line 2: case 2: value 'xxxxxxxx..."};
    expectError([&] { parseData(text, "t.data", names); }, bad);
}

TEST(Readers, MissingFileIsReported) {
    // The data reader needs a names object even though it fails at opening the file.
    Names names = parseNames("y, n.\nc: p, q.\n", "t.names");
    // Nothing has been read at this point, so the message gives the path and no line number.
    BadInput names_missing{"names", "", "ERROR: cannot open file /nonexistent/x.names"};
    expectError([] { readNamesFile("/nonexistent/x.names"); }, names_missing);
    BadInput data_missing{"data", "", "ERROR: cannot open file /nonexistent/x.data"};
    expectError([&] { readDataFile("/nonexistent/x.data", names); }, data_missing);
}

}  // namespace
}  // namespace zemri::learner
