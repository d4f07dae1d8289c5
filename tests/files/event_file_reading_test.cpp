// How an event file is read: line ends, the end-of-file byte, the cutting of
// a line at its first ";", and which lines reach the plant.
#include <gtest/gtest.h>

#include "files/event_file_reader.h"
#include "files_fixture.h"
#include "text/platform_error.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;
using namespace std::string_literals;

// One file and the list it must leave. An entry is the line cut at its first ";" and joined again
// with ", ", and the number of entries is also the number the status bar must show.
struct ReadingCase {
    const char* name;
    // A std::string and not a const char*, because one case contains a NUL: its literal has the s
    // suffix, which keeps the full length where a plain pointer would end at the NUL.
    std::string bytes;
    Strings entries;  // the event sequence after the load
};

TEST_F(FilesTest, EventFileReadingRules) {
    const ReadingCase cases[] = {
        {"empty file", "", {}},
        {"CR LF line ends", "Sensor_1;A\r\nSensor_2;C\r\n", {"Sensor_1, A", "Sensor_2, C"}},
        {"LF line ends", "Sensor_1;A\nSensor_2;C\n", {"Sensor_1, A", "Sensor_2, C"}},
        {"last line without a break", "Sensor_1;A\r\nSensor_2;C", {"Sensor_1, A", "Sensor_2, C"}},
        {"lone CR dropped inside a line", "Sens\ror_1;A\r\n", {"Sensor_1, A"}},
        {"lone CR does not end a line", "Sensor_1;A\rSensor_2;C\r\n", {"Sensor_1, ASensor_2;C"}},
        {"CR CR LF is one line end", "Sensor_1;A\r\r\nSensor_2;C", {"Sensor_1, A", "Sensor_2, C"}},
        {"a file of one CR is one empty line", "\r", {", "}},
        {"empty lines", "\r\n\n", {", ", ", "}},
        {"byte 26 ends the file", "Sensor_1;A\r\n\x1ASensor_2;C\r\n", {"Sensor_1, A"}},
        {"byte 26 inside a line", "Sensor_1;A\x1A;rest\r\n", {"Sensor_1, A"}},
        {"byte 26 first", "\x1ASensor_1;A\r\n", {}},
        {"further ; kept in the value", "Sensor_1;A;B\r\n", {"Sensor_1, A;B"}},
        {"line starting with ;", ";A\r\n", {", A"}},
        {"no ; loses the last character", "Sensor_1\r\n", {", Sensor_"}},
        {"blank before ;", "Sensor_1 ;A\r\n", {"Sensor_1 , A"}},
        {"blank after ;", "Sensor_1; A\r\n", {"Sensor_1,  A"}},
        {"NUL bytes are kept", "Sensor_1;A\0\r\n"s, {"Sensor_1, A\0"s}},
        {"high bytes are kept", "Sensor_1;\xC3\r\n", {"Sensor_1, \xC3"}},
    };
    // All cases share one form, so each expected list also shows that the load drops what was
    // there before: the empty file must give no entries although the form starts with "Atuador,
    // A_".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes("events.csv", c.bytes);
        ASSERT_TRUE(Load("events.csv"));
        EXPECT_EQ(Lines(form.ListBox1), c.entries);
        EXPECT_EQ(form.StatusBar1, "Eventos = " + std::to_string(c.entries.size()));
    }
}

// Which lines select a value: the caption must match exactly, and a value the
// group does not offer selects nothing.
TEST_F(FilesTest, ReplayedLinesSelectOnlyExactCaptions) {
    // Sensors start at "B" and the actuator, group 0, at "A_", so these two mean that the line
    // selected nothing. In the last row the cut leaves the value "A;", which matches no caption.
    const struct {
        const char* line;
        int group;
        const char* selected;  // that group's selection after the replay
    } cases[] = {
        {"Sensor_1;A", 1, "A"},  {"Sensor_1;A ", 1, "B"}, {"sensor_1;A", 1, "B"},
        {"Sensor_1;a", 1, "B"},  {"Sensor_1;D", 1, "B"},  {"Sensor_6;E", 6, "E"},
        {"Sensor_5;D", 5, "D"},  {"Atuador;C_", 0, "C_"}, {"Atuador;C", 0, "A_"},
        {"Sensor_1 ;A", 1, "B"}, {"Sensor_2;A;", 2, "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new form for each case, because a load keeps the plant's selections: on a shared form
        // the "A" of the first row would still be selected in the second, which expects "B".
        FakeHost freshHost;
        TForm1 fresh{freshHost};
        fresh.SetProgramLauncher(launcher);
        WriteBytes("events.csv", std::string(c.line) + "\r\n");
        fresh.Log1Click();
        freshHost.openAnswers.push_back("events.csv");
        ASSERT_TRUE(fresh.RunOperatorAction([&] { fresh.Button4Click(); }));
        EXPECT_EQ(fresh.SelectedValue(c.group), c.selected);
        EXPECT_EQ(fresh.ListBox1.Count(), 1);
    }
}

// "Ex" runs the execute operation whatever its group; each execute press on
// empty rule lists stores one snapshot.
TEST_F(FilesTest, ExRunsTheExecuteOperationWhateverTheGroup) {
    // "Exx" has no ";", so it loses its last character and the value becomes "Ex"; "Ex" becomes
    // "E" in the same way and presses nothing.
    const struct {
        const char* line;
        int presses;
    } cases[] = {
        {"Atuador;Ex", 1}, {";Ex", 1},         {"Nada;Ex", 1},    {"Sensor_1;Ex", 1}, {"Exx", 1},
        {"Ex", 0},         {"Atuador;Ex;", 0}, {"Atuador;ex", 0}, {"Atuador;Ex ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WriteBytes("events.csv", std::string(c.line) + "\r\n");
        ASSERT_TRUE(Load("events.csv"));
        EXPECT_EQ(form.Memo3.Count(), c.presses);
    }
}

TEST_F(FilesTest, ThousandsOfExLinesReplayEveryPress) {
    std::string bytes;
    for (int i = 0; i < 2000; ++i) bytes += "Atuador;Ex\r\n";
    WriteBytes("events.csv", bytes);
    ASSERT_TRUE(Load("events.csv"));
    EXPECT_EQ(form.ListBox1.Count(), 2000);
    // 2000 presses at one run per 20 are 100 runs, and each run starts two programs, the learner
    // and the rule generator: 200 command lines.
    EXPECT_EQ(launcher.calls.size(), 2u * 2000 / 20) << "a learning run every 20 presses";
    EXPECT_EQ(form.StatusBar1, "Eventos = 2000");
}

// A huge line, and a file without any line break, are one line each.
TEST_F(FilesTest, HugeLineIsOneEntry) {
    const std::string huge(10 * 1024 * 1024, 'x');
    const struct {
        const char* name;
        std::string bytes;
        std::string entry;
    } cases[] = {
        {"no ; at all", huge, ", " + huge.substr(0, huge.size() - 1)},
        {"a value of 10 MB", "Sensor_1;" + huge + "\r\nSensor_1;A", "Sensor_1, " + huge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes("events.csv", c.bytes);
        ASSERT_TRUE(Load("events.csv"));
        ASSERT_GE(form.ListBox1.Count(), 1);
        // A plain comparison instead of EXPECT_EQ, which would print both 10 MB strings on a
        // failure.
        EXPECT_TRUE(form.ListBox1.Get(0) == c.entry);
    }
    // Comes from the second line of the last case: the huge value before it selects nothing and
    // must not swallow the line that follows.
    EXPECT_EQ(form.SelectedValue(1), "A");
}

TEST(EventFileReader, LinesAcrossTheReadBuffer) {
    ScratchDir scratch;
    // Line ends that fall on and around the reader's 64 KiB buffer edge.
    std::string bytes;
    Strings expected;
    // With the edge at 65536, the first CR is byte 65535, the last of the first block, and its LF
    // opens the next. The third line runs over the second edge at 131072, and the last line is
    // longer than a whole buffer.
    for (const size_t length : {65535u, 1u, 65534u, 0u, 70000u}) {
        expected.emplace_back(length, 'a');
        bytes += std::string(length, 'a') + "\r\n";
    }
    WriteBytes("lines.csv", bytes);
    EventFileReader reader("lines.csv");
    Strings lines;
    // Reused for every call, so NextLine has to replace its content: the empty fourth line must
    // not come back as the third.
    Text line;
    while (reader.NextLine(line)) lines.push_back(line);
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(reader.NextLine(line)) << "stays at the end";
}

TEST(EventFileReader, FileThatCannotBeOpenedGivesTheOpenMessage) {
    ScratchDir scratch;
    std::filesystem::create_directory("folder.csv");
    // A folder has its own case because Linux lets a directory be opened for reading, so a
    // successful open alone does not prove that there is a file to read.
    for (const char* name : {"missing.csv", "folder.csv", ""}) {
        try {
            EventFileReader reader(name);
            ADD_FAILURE() << "opened " << name;
        } catch (const PlatformError& failure) {
            EXPECT_EQ(failure.what(), "Cannot open file " + std::string(name));
        }
    }
}

}  // namespace
}  // namespace zemri::testing
