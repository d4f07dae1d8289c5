// SaveEventFile on its own, with no window: the bytes it writes, the trace
// list it borrows and gives back as it was, and a saved file replayed by
// ReplayEventFile into the same event sequence.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/event_file_reader.h"
#include "files/event_replay.h"
#include "files/event_saving.h"
#include "plant/event_sequence.h"
#include "support/file_bytes.h"
#include "support/scratch_dir.h"
#include "text/platform_error.h"
#include "text/text_list.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;
using namespace std::string_literals;

TextList ListOf(const Strings& lines, TextList::Kind kind) {
    TextList list(kind);
    for (const auto& line : lines) list.Add(line);
    return list;
}

TEST(SaveEventFileTest, WritesTheTraceLinesThenEachEventAsGroupSemicolonValue) {
    ScratchDir scratch;
    const struct {
        const char* name;
        Strings trace, events;
        std::string bytes;
    } cases[] = {
        {"nothing at all", {}, {}, ""},
        {"trace lines alone", {"A, B, B, B, B, B, A_;;", ""}, {}, "A, B, B, B, B, B, A_;;\r\n\r\n"},
        {"events alone", {}, {"Sensor_1, A", "Atuador, Ex"}, "Sensor_1;A\r\nAtuador;Ex\r\n"},
        {"both", {";;x"}, {"Sensor_6, E"}, ";;x\r\nSensor_6;E\r\n"},
        {"bytes kept as they are",
         {},
         {"Sensor_1, \xC3\0"s, "\xE9, \x1A"},
         "Sensor_1;\xC3\0\r\n\xE9;\x1A\r\n"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextList trace = ListOf(c.trace, TextList::Kind::View);
        const TextList events = ListOf(c.events, TextList::Kind::List);
        SaveEventFile(trace, events, "run.csv");
        EXPECT_EQ(ReadBytes("run.csv"), c.bytes);
        EXPECT_EQ(trace.Lines(), c.trace) << "the trace list ends as it was";
        EXPECT_EQ(events.Lines(), c.events);
    }
}

TEST(SaveEventFileTest, AFileThatCannotBeWrittenFailsAndGivesTheTraceListBack) {
    ScratchDir scratch;
    std::filesystem::create_directory("folder.csv");
    TextList trace = ListOf({"kept"}, TextList::Kind::View);
    const TextList events = ListOf({"Sensor_1, A", "Atuador, Ex"}, TextList::Kind::List);
    for (const char* name : {"no-such-folder/run.csv", "folder.csv"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(SaveEventFile(trace, events, name), PlatformError);
        EXPECT_EQ(trace.Lines(), Strings{"kept"});
    }
    EXPECT_FALSE(std::filesystem::exists("no-such-folder"));
    EXPECT_TRUE(std::filesystem::is_directory("folder.csv"));
}

// An entry whose group holds no "," or ";" comes back as it was saved; the
// trace lines ahead of the events come back as events cut at their first ";".
TEST(SaveEventFileTest, ASavedFileReplaysIntoTheSameEvents) {
    ScratchDir scratch;
    const Strings entries = {"Sensor_1, A",    "Atuador, Ex", "Atuador, C_",     "Nada, x;y, z",
                             "Sensor_2, \xC7", ", ",          "Sensor_3,  lead", "Sensor_4, "};
    TextList trace = ListOf({"A, B, B, B, B, B, A_;;"}, TextList::Kind::View);
    SaveEventFile(trace, ListOf(entries, TextList::Kind::List), "run.csv");

    EventSequence replayed;
    EventFileReader file("run.csv");
    ReplayEventFile(file, replayed, [](const Text&, const Text&) {});
    Strings expected = {"A, B, B, B, B, B, A_, ;"};
    expected.insert(expected.end(), entries.begin(), entries.end());
    EXPECT_EQ(replayed.entries.Lines(), expected);
}

}  // namespace
}  // namespace zemri::testing
