// A followed replay: the file's events counted first, a report after each
// event with the learning runs so far, and a replay ended part way that keeps
// what it replayed while the load command goes on as after the whole file;
// and a stop asked for from outside, which fails the load command there.
#include <gtest/gtest.h>

#include <random>

#include "files/event_file_reader.h"
#include "files_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

TEST(EventFileReader, CountLinesGivesWhatNextLineReads) {
    ScratchDir scratch;
    std::mt19937 random(7);
    const char bytes[] = {'a', ';', '\r', '\n', '\n', 26, 'x'};
    for (int round = 0; round < 300; ++round) {
        std::string content;
        // Now and then long enough to cross the reader's buffer.
        const size_t length = round % 50 == 0 ? 100000 : random() % 40;
        for (size_t k = 0; k < length; ++k) content += bytes[random() % (round % 3 ? 6 : 7)];
        WriteBytes("f.csv", content);
        EventFileReader reader("f.csv");
        long long read = 0;
        Text line;
        while (reader.NextLine(line)) ++read;
        ASSERT_EQ(EventFileReader::CountLines("f.csv"), read) << "round " << round;
    }
}

class ReplayProgressTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        host.followReplays = true;
        // Every press stored, a learning run every two presses.
        form.Edit1 = "2";
        Strings lines;
        for (int k = 0; k < 10; ++k) {
            lines.push_back("Sensor_1;A");
            lines.push_back("Atuador;Ex");
        }
        WriteBytes("run.csv", CrLf(lines));
    }
};

TEST_F(ReplayProgressTest, EachEventIsReportedWithTheFileTotalAndTheRunsSoFar) {
    ASSERT_TRUE(Load("run.csv"));
    ASSERT_EQ(host.replayReports.size(), 20u);
    for (size_t k = 0; k < 20; ++k) {
        EXPECT_EQ(host.replayReports[k].eventsRead, static_cast<long long>(k + 1));
        EXPECT_EQ(host.replayReports[k].eventsTotal, 20);
        EXPECT_EQ(host.replayReports[k].learningRuns, static_cast<long long>((k + 1) / 4));
    }
}

TEST_F(ReplayProgressTest, AReplayEndedPartWayKeepsItsEventsAndTheCommandGoesOn) {
    form.CheckBox1 = true;
    host.saveAnswers.push_back("trace.log");
    host.stopReplayAfter = 7;
    form.Log1Click();
    host.openAnswers.push_back("run.csv");
    ASSERT_TRUE(form.RunOperatorAction([&] { form.Button4Click(); }));

    EXPECT_EQ(host.replayReports.size(), 7u);
    EXPECT_EQ(form.ListBox1.Count(), 7);
    EXPECT_EQ(form.StatusBar1, "Eventos = 7");
    EXPECT_EQ(launcher.calls.size(), 2u) << "one learning run in the first three presses";
    EXPECT_EQ(Lines(form.Memo3), Strings{"A, B, B, B, B, B, A_"});
    // Panel hidden, trace log offered and saved, report shown.
    EXPECT_FALSE(form.Panel2Visible);
    EXPECT_EQ(host.saveExtensions, Strings{"log"});
    EXPECT_TRUE(std::filesystem::exists("trace.log"));
    EXPECT_TRUE(form.Panel3Visible);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ReplayProgressTest, AStopAskedForFromOutsideFailsTheLoadAfterThatEvent) {
    for (const bool follow : {true, false}) {
        SCOPED_TRACE(follow ? "followed" : "not followed");
        host.followReplays = follow;
        host.replayReports.clear();
        host.messages.clear();
        host.eventsReplayed = 0;
        host.mustStopAfterEvents = 5;
        form.CheckBox1 = true;
        host.saveAnswers.clear();
        host.saveAnswers.push_back("trace.log");
        std::filesystem::remove("trace.log");
        form.Panel3Visible = false;
        EXPECT_FALSE(Load("run.csv"));

        EXPECT_EQ(host.messages, Strings{"Zemri+|The replay was stopped."});
        EXPECT_EQ(host.eventsReplayed, 5) << "asked once after each event";
        EXPECT_EQ(host.replayReports.size(), follow ? 4u : 0u) << "the stopping event unreported";
        EXPECT_EQ(form.ListBox1.Count(), 5) << "what was replayed stays";
        // As with any failure of the command: no trace log, no report.
        EXPECT_FALSE(std::filesystem::exists("trace.log"));
        EXPECT_FALSE(form.Panel3Visible);
    }
}

TEST_F(ReplayProgressTest, AHostThatDoesNotFollowGetsNoReports) {
    host.followReplays = false;
    ASSERT_TRUE(Load("run.csv"));
    EXPECT_TRUE(host.replayReports.empty());
    EXPECT_EQ(form.ListBox1.Count(), 20);
    EXPECT_EQ(host.actionsEnded, 1);
}

}  // namespace
}  // namespace zemri::testing
