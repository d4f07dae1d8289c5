// ReplayEventFile on its own, with no window: each line cut, recorded in the
// event sequence and then handed on; the replay asks after each event whether
// to go on, and a failure ends it with what was recorded so far kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/event_file_reader.h"
#include "files/event_replay.h"
#include "plant/event_sequence.h"
#include "support/file_bytes.h"
#include "support/scratch_dir.h"
#include "text/platform_error.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

// One call of the reaction: what it was given, and the length of the event
// sequence at that moment.
struct Reaction {
    std::string group, value;
    int recorded;
    bool operator==(const Reaction&) const = default;
};

class ReplayEventFileTest : public ::testing::Test {
protected:
    ScratchDir scratch;
    EventSequence events;
    std::vector<Reaction> reactions;

    std::function<void(const Text&, const Text&)> Recorder() {
        return [this](const Text& group, const Text& value) {
            reactions.push_back({group, value, events.entries.Count()});
        };
    }
};

TEST_F(ReplayEventFileTest, EachEventIsRecordedBeforeItIsHandedOnAndAddsToTheSequence) {
    events.Record("Atuador", "A_");  // recorded before the replay: kept
    WriteBytes("run.csv", CrLf({"Sensor_1;A", "Atuador;Ex", "Nada;x", ";"}));
    EventFileReader file("run.csv");
    ReplayEventFile(file, events, Recorder());

    // Every line is handed on, also those that name no group of the plant.
    EXPECT_EQ(reactions,
              (std::vector<Reaction>{
                  {"Sensor_1", "A", 2}, {"Atuador", "Ex", 3}, {"Nada", "x", 4}, {"", "", 5}}));
    EXPECT_EQ(events.entries.Lines(),
              (Strings{"Atuador, A_", "Sensor_1, A", "Atuador, Ex", "Nada, x", ", "}));
    EXPECT_EQ(events.status, "Eventos = 5");
}

TEST_F(ReplayEventFileTest, GoOnIsAskedAfterEachEventAndNoEndsTheReplayThere) {
    const Strings lines = {"Sensor_1;A", "Sensor_2;B", "Atuador;Ex", "Sensor_3;C"};
    WriteBytes("run.csv", CrLf(lines));
    for (const long long stopAfter : {1, 3, 4}) {
        SCOPED_TRACE(stopAfter);
        events = EventSequence();
        reactions.clear();
        std::vector<long long> asked;
        EventFileReader file("run.csv");
        ReplayEventFile(file, events, Recorder(), [&](long long read) {
            asked.push_back(read);
            EXPECT_EQ(events.entries.Count(), read) << "asked once the event has run";
            return read < stopAfter;
        });

        std::vector<long long> expectedAsks;
        for (long long k = 1; k <= stopAfter; ++k) expectedAsks.push_back(k);
        EXPECT_EQ(asked, expectedAsks);
        EXPECT_EQ(reactions.size(), static_cast<size_t>(stopAfter));
        EXPECT_EQ(events.status, "Eventos = " + std::to_string(stopAfter));
        // The lines after the stop are left unread in the file.
        Text next;
        const bool more = file.NextLine(next);
        EXPECT_EQ(more, stopAfter < 4);
        if (more) {
            EXPECT_EQ(next, lines[stopAfter]);
        }
    }
}

TEST_F(ReplayEventFileTest, AReactionThatFailsEndsTheReplayWithItsEventRecorded) {
    WriteBytes("run.csv", CrLf({"Sensor_1;A", "Atuador;Ex", "Sensor_2;C"}));
    EventFileReader file("run.csv");
    int asked = 0;
    const auto react = [](const Text&, const Text& value) {
        if (value == "Ex") throw PlatformError("'lots' is not a valid integer value");
    };
    EXPECT_THROW(ReplayEventFile(file, events, react,
                                 [&](long long) {
                                     ++asked;
                                     return true;
                                 }),
                 PlatformError);
    EXPECT_EQ(events.entries.Lines(), (Strings{"Sensor_1, A", "Atuador, Ex"}));
    EXPECT_EQ(events.status, "Eventos = 2");
    EXPECT_EQ(asked, 1) << "not asked after the failed event";
    Text next;
    ASSERT_TRUE(file.NextLine(next));
    EXPECT_EQ(next, "Sensor_2;C");
}

// A file that opens but cannot be read (the process's own memory, unreadable
// at its start) fails with the read message and records nothing.
TEST_F(ReplayEventFileTest, AFileThatCannotBeReadGivesTheReadMessage) {
    const char* const unreadable = "/proc/self/mem";
    if (!std::filesystem::exists(unreadable)) GTEST_SKIP() << "no " << unreadable;
    events.Record("Sensor_1", "A");
    EventFileReader file(unreadable);
    try {
        ReplayEventFile(file, events, Recorder());
        ADD_FAILURE() << "read " << unreadable;
    } catch (const PlatformError& failure) {
        EXPECT_EQ(failure.what(), "Cannot read file " + std::string(unreadable));
    }
    EXPECT_TRUE(reactions.empty());
    EXPECT_EQ(events.entries.Lines(), Strings{"Sensor_1, A"});
    EXPECT_EQ(events.status, "Eventos = 1");
}

}  // namespace
}  // namespace zemri::testing
