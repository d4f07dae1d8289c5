// The save command "Salvar eventos": the file holds the trace lines collected
// so far and then every event once; the trace list ends as it was.
#include <gtest/gtest.h>

#include "files_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(FilesTest, SaveWritesEveryEventAsGroupSemicolonValue) {
    Click("Sensor_1", "A");
    Click("Atuador", "C_");
    Press();
    ASSERT_TRUE(Save("run.csv"));
    EXPECT_EQ(host.saveExtensions, Strings{"csv"});
    EXPECT_EQ(ReadBytes("run.csv"), CrLf({"Atuador;A_", "Sensor_1;A", "Atuador;C_", "Atuador;Ex"}));
    EXPECT_FALSE(form.Panel2Visible);
    EXPECT_EQ(form.Memo10.Count(), 0) << "the event lines are gone again";
}

TEST_F(FilesTest, SavingTwiceWritesTheEventsOncePerFile) {
    Click("Sensor_2", "C");
    form.Memo10.Add("A, B, B, B, B, B, A_;;");  // a trace line gathered before
    ASSERT_TRUE(Save("first.csv"));
    ASSERT_TRUE(Save("second.csv"));
    const std::string expected = CrLf({"A, B, B, B, B, B, A_;;", "Atuador;A_", "Sensor_2;C"});
    EXPECT_EQ(ReadBytes("first.csv"), expected);
    EXPECT_EQ(ReadBytes("second.csv"), expected);
    EXPECT_EQ(Lines(form.Memo10), Strings{"A, B, B, B, B, B, A_;;"});
}

// The cutting of an event sequence entry back into a file line.
TEST_F(FilesTest, EntriesAreCutAtTheirFirstComma) {
    const struct {
        const char* entry;
        const char* line;
    } cases[] = {
        {"Sensor_1, A", "Sensor_1;A"},
        {", ", ";"},          // made from an empty loaded line
        {"a,b, c", "a;, c"},  // a group with a "," is cut at it
        {"Sensor_1, A;B", "Sensor_1;A;B"},
        {"NoComma", ";oComma"},
        {"", ";"},
        {",", ";"},
    };
    form.ListBox1.Clear();
    Strings expected;
    for (const auto& c : cases) {
        form.ListBox1.Add(c.entry);
        expected.push_back(c.line);
    }
    ASSERT_TRUE(Save("run.csv"));
    EXPECT_EQ(ReadBytes("run.csv"), CrLf(expected));
}

TEST_F(FilesTest, SavingAnEmptySequenceWritesOnlyTheTraceList) {
    form.ApagaTelas1Click();
    ASSERT_TRUE(Save("empty.csv"));
    EXPECT_EQ(ReadBytes("empty.csv"), "");
    form.Memo10.Add(";;x");
    ASSERT_TRUE(Save("trace.csv"));
    EXPECT_EQ(ReadBytes("trace.csv"), CrLf({";;x"}));
}

TEST_F(FilesTest, SaveReplacesAnExistingFileWithoutAsking) {
    WriteBytes("run.csv", "old content that is longer than the new one\r\n");
    ASSERT_TRUE(Save("run.csv"));
    EXPECT_EQ(ReadBytes("run.csv"), CrLf({"Atuador;A_"}));
}

TEST_F(FilesTest, CancelledSaveWritesNothingAndHidesThePanel) {
    form.Log1Click();
    host.saveAnswers.push_back(std::nullopt);
    ASSERT_TRUE(form.RunOperatorAction([&] { form.Button5Click(); }));
    EXPECT_FALSE(form.Panel2Visible);
    EXPECT_EQ(form.Memo10.Count(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

TEST_F(FilesTest, SaveThatCannotCreateItsFileKeepsThePanelAndTheTraceList) {
    form.Memo10.Add("kept");
    ASSERT_FALSE(Save("no-such-folder/run.csv"));
    EXPECT_EQ(host.messages, Strings{"Zemri+|Cannot create file no-such-folder/run.csv."});
    EXPECT_TRUE(form.Panel2Visible);
    EXPECT_EQ(Lines(form.Memo10), Strings{"kept"});
    EXPECT_EQ(Lines(form.ListBox1), Strings{"Atuador, A_"});
}

}  // namespace
}  // namespace zemri::testing
