/*
 * Runs small hand-written scripts of edits on a TextList and compares the resulting lines, text,
 * change mark or saved bytes with literal values. One test instead drives the list and a plain
 * vector side by side through a long pseudo-random run and compares them once at the end. The save
 * tests go through real files or devices, read back as raw bytes where content matters. Tests
 * share no state, as each builds its own list.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "text/platform_error.h"
#include "text/text_list.h"

namespace zemri {
namespace {

// Binary mode keeps CR LF pairs as stored, so line ends can be compared byte for byte. A file that
// cannot be opened also gives "", so an empty result alone does not prove that the file exists.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(TextListView, PositionsPastTheEnd) {
    TextList view(TextList::Kind::View);
    view.Add("a");
    view.Add("b");
    view.Add("c");
    EXPECT_EQ(view.Count(), 3);
    EXPECT_EQ(view.Get(3), "");
    EXPECT_EQ(view.Get(1000), "");
    view.Delete(3);  // nothing
    EXPECT_EQ(view.Count(), 3);
    view.Insert(5, "x");  // nothing
    EXPECT_EQ(view.Count(), 3);
    // The count is the one position where the calls differ: with three lines, Insert(3) is valid
    // and appends, while Get(3) and Delete(3) already count as past the end.
    view.Insert(3, "d");  // appends
    EXPECT_EQ(view.Lines(), (std::vector<std::string>{"a", "b", "c", "d"}));
    view.Add("");
    EXPECT_EQ(view.Count(), 5);  // an appended empty line counts
}

TEST(TextListList, ReadingPastTheEndFails) {
    TextList list(TextList::Kind::List);
    list.Add("Atuador, A_");
    EXPECT_EQ(list.Get(0), "Atuador, A_");
    try {
        list.Get(1);
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below sees only what Get threw.
        FAIL();
    } catch (const PlatformError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (1)");
    }
}

TEST(TextList, InsertDeleteReplaceKeepOrder) {
    TextList view;
    // The content goes 0 1 2 3 4, then 0 2 3 4, x 0 2 3 4, x 0 y 3 4, x 0 y 3 and finally x 0 z y
    // 3. Each index refers to the list as the previous edit left it.
    for (const char* s : {"0", "1", "2", "3", "4"}) view.Add(s);
    view.Delete(1);
    view.Insert(0, "x");
    view.Replace(2, "y");
    view.Delete(4);
    view.Insert(2, "z");
    EXPECT_EQ(view.Lines(), (std::vector<std::string>{"x", "0", "z", "y", "3"}));
    view.Replace(5, "end");  // at the count: delete does nothing, insert appends
    view.Replace(9, "no");   // past it: nothing
    EXPECT_EQ(view.Lines(), (std::vector<std::string>{"x", "0", "z", "y", "3", "end"}));
}

TEST(TextList, LongRunsOfEditsStayConsistent) {
    // A reference model of plain vector operations against the gap buffer.
    TextList view;
    std::vector<std::string> model;
    unsigned seed = 7;
    for (int step = 0; step < 20000; ++step) {
        // Unsigned arithmetic wraps, so the fixed seed gives the same edits on every run. The
        // lowest bits of such a generator repeat quickly, which is why the position and the
        // operation are taken from shifted values.
        seed = seed * 1103515245u + 12345u;
        const int n = static_cast<int>(model.size());
        // The position runs from 0 to n inclusive, so Insert also gets the append case. Delete and
        // Replace must skip at == n, where the vector has no element to erase or assign.
        const int at = n == 0 ? 0 : static_cast<int>((seed >> 8) % static_cast<unsigned>(n + 1));
        const std::string s = std::to_string(step);
        switch ((seed >> 4) % 4) {
            case 0:
                view.Add(s);
                model.push_back(s);
                break;
            case 1:
                view.Insert(at, s);
                model.insert(model.begin() + at, s);
                break;
            case 2:
                if (at < n) {
                    view.Delete(at);
                    model.erase(model.begin() + at);
                }
                break;
            case 3:
                if (at < n) {
                    view.Replace(at, s);
                    model[static_cast<size_t>(at)] = s;
                }
                break;
        }
    }
    EXPECT_EQ(view.Lines(), model);
}

TEST(TextList, ViewTextSplitsAtCrLfOnly) {
    TextList view;
    // The lone LF stays inside "b\nc", two CR LF in a row give an empty line, and the final CR LF
    // closes "d" without starting a fifth line.
    view.SetText("a\r\nb\nc\r\n\r\nd\r\n");
    EXPECT_EQ(view.Lines(), (std::vector<std::string>{"a", "b\nc", "", "d"}));
    view.SetText("");
    EXPECT_EQ(view.Count(), 0);
}

TEST(TextList, AppendedTextContinuesAnOpenLastLine) {
    TextList view;
    view.AppendText("Rule 1:\r\n    \tSens");
    view.AppendText("or_1 = A\r\n");
    view.AppendText("\t->  class B_  [50.0%]");
    EXPECT_EQ(view.Lines(), (std::vector<std::string>{"Rule 1:", "    \tSensor_1 = A",
                                                      "\t->  class B_  [50.0%]"}));
    // GetText puts no CR LF after the last line while it is still open, so the appended pieces
    // come back exactly as they went in.
    EXPECT_EQ(view.GetText(), "Rule 1:\r\n    \tSensor_1 = A\r\n\t->  class B_  [50.0%]");
    view.Add("next");  // a new line, not a continuation
    EXPECT_EQ(view.Count(), 4);
}

TEST(TextList, ChangeTrackingTellsAppendsFromEdits) {
    TextList view;
    view.Add("a");
    view.MarkSynced();
    view.Add("b");
    EXPECT_EQ(view.ChangedFrom(), INT_MAX);
    view.Replace(1, "c");
    view.Replace(0, "d");
    EXPECT_EQ(view.ChangedFrom(), 0);
    view.MarkSynced();
    view.Clear();
    EXPECT_EQ(view.ChangedFrom(), 0);
}

TEST(TextList, SaveWritesEveryLineWithCrLf) {
    const std::string path = ::testing::TempDir() + "text_list_save.txt";
    TextList view;
    view.Add("Sensor_1;A");
    view.Add("");
    view.Add("\xE9t\xE9");
    view.SaveToFile(path);
    // Unlike GetText with an open last line, saving ends the last line with CR LF too. The empty
    // line becomes a bare CR LF, and the 8-bit characters are written as single bytes.
    EXPECT_EQ(ReadFile(path), "Sensor_1;A\r\n\r\n\xE9t\xE9\r\n");
    TextList empty;
    empty.SaveToFile(path);  // an existing file is emptied
    EXPECT_EQ(ReadFile(path), "");
    std::remove(path.c_str());
}

TEST(TextList, SaveFailuresAreReported) {
    TextList view;
    view.Add("x");
    try {
        view.SaveToFile("/nonexistent-folder/x.csv");
        FAIL();
    } catch (const PlatformError& e) {
        EXPECT_STREQ(e.what(), "Cannot create file /nonexistent-folder/x.csv");
    }
    // A device that accepts the file but fails every write.
    std::FILE* full = std::fopen("/dev/full", "wb");
    // The probe comes after the first half, so a system without this device still checks the
    // failed create before skipping.
    if (full == nullptr) GTEST_SKIP() << "no /dev/full here";
    std::fclose(full);
    EXPECT_THROW(view.SaveToFile("/dev/full"), PlatformError);
}

}  // namespace
}  // namespace zemri
