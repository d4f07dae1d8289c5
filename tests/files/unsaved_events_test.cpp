// What the file dialogs are asked for, and the question before closing: the
// window knows whether clicks were recorded since the event sequence was last
// saved, and closing then asks to save them with the file panel's own save.
#include <gtest/gtest.h>

#include "files_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(FilesTest, EveryDialogSaysWhatItIsFor) {
    form.CheckBox1 = true;   // the trace log is offered after the replay
    form.CheckBox6 = false;  // and the report file after it
    WriteBytes("run.csv", "Sensor_1;A\r\n");
    host.saveAnswers = {"trace.log", "report.fim"};
    ASSERT_TRUE(Load("run.csv"));
    ASSERT_TRUE(Save("events.csv"));
    EXPECT_EQ(host.openTitles, Strings{"Carregar arquivo de eventos"});
    EXPECT_EQ(host.saveTitles, (Strings{"Salvar log (tra\xE7"
                                        "ado)",
                                        "Salvar relat\xF3rio final", "Salvar eventos"}));
    EXPECT_EQ(host.saveExtensions, (Strings{"log", "fim", "csv"}));
}

TEST_F(FilesTest, ClicksAreUnsavedUntilTheEventsAreSaved) {
    EXPECT_FALSE(form.EventsUnsaved) << "the first event is the start state";
    Click("Sensor_1", "A");
    EXPECT_TRUE(form.EventsUnsaved);
    ASSERT_TRUE(Save("run.csv"));
    EXPECT_FALSE(form.EventsUnsaved);
    Press();
    EXPECT_TRUE(form.EventsUnsaved);

    form.Log1Click();  // a cancelled save keeps them unsaved
    host.saveAnswers.push_back(std::nullopt);
    ASSERT_TRUE(form.RunOperatorAction([&] { form.Button5Click(); }));
    EXPECT_TRUE(form.EventsUnsaved);

    // A save that cannot write keeps them unsaved.
    form.Log1Click();
    host.saveAnswers.push_back((scratch.path() / "no-folder" / "run.csv").string());
    EXPECT_FALSE(form.RunOperatorAction([&] { form.Button5Click(); }));
    EXPECT_TRUE(form.EventsUnsaved);

    form.ApagaTelas1Click();  // the sequence is empty: nothing to lose
    EXPECT_FALSE(form.EventsUnsaved);
}

TEST_F(FilesTest, PausedAndReplayedEventsAreNoUnsavedClicks) {
    form.Log1Click();
    Click("Sensor_2", "C");  // not recorded while the file panel is shown
    EXPECT_FALSE(form.EventsUnsaved);
    WriteBytes("run.csv", "Sensor_1;A\r\nAtuador;Ex\r\n");
    ASSERT_TRUE(Load("run.csv"));
    EXPECT_FALSE(form.EventsUnsaved) << "the events come from a file";
    Click("Sensor_3", "A");
    EXPECT_TRUE(form.EventsUnsaved);
}

TEST_F(FilesTest, NothingUnsavedClosesWithoutAQuestion) {
    EXPECT_TRUE(form.FormCloseQuery());
    EXPECT_TRUE(host.closeQuestions.empty());
}

TEST_F(FilesTest, CloseQuestionAnswers) {
    const struct {
        const char* name;
        CloseAnswer answer;
        std::optional<std::string> saveAs;  // the save dialog's answer
        bool closes;
        bool written;
    } cases[] = {
        {"save", CloseAnswer::Save, "closing.csv", true, true},
        {"save, dialog cancelled", CloseAnswer::Save, std::nullopt, false, false},
        {"discard", CloseAnswer::Discard, std::nullopt, true, false},
        {"cancel", CloseAnswer::Cancel, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.ApagaTelas1Click();
        host.closeQuestions.clear();
        host.saveTitles.clear();
        std::filesystem::remove("closing.csv");
        Click("Sensor_4", "A");
        Click("Sensor_4", "C");
        host.closeAnswers = {c.answer};
        if (c.answer == CloseAnswer::Save) host.saveAnswers = {c.saveAs};

        bool closes = false;
        ASSERT_TRUE(form.RunOperatorAction([&] { closes = form.FormCloseQuery(); }));
        EXPECT_EQ(closes, c.closes);
        ASSERT_EQ(host.closeQuestions.size(), 1u);
        EXPECT_EQ(host.closeQuestions[0].rfind("Zemri+|", 0), 0u);
        EXPECT_EQ(host.saveTitles,
                  c.answer == CloseAnswer::Save ? Strings{"Salvar eventos"} : Strings{});
        EXPECT_EQ(std::filesystem::exists("closing.csv"), c.written);
        if (c.written) {
            EXPECT_EQ(ReadBytes("closing.csv"), CrLf({"Sensor_4;A", "Sensor_4;C"}));
            EXPECT_FALSE(form.EventsUnsaved);
        }
        EXPECT_EQ(form.ListBox1.Count(), 2) << "the question changes no list";
    }
}

TEST_F(FilesTest, SaveThatFailsOnCloseKeepsTheWindowOpen) {
    Click("Sensor_5", "A");
    host.closeAnswers = {CloseAnswer::Save};
    host.saveAnswers = {(scratch.path() / "no-folder" / "run.csv").string()};
    bool closes = false;
    EXPECT_FALSE(form.RunOperatorAction([&] { closes = form.FormCloseQuery(); }));
    EXPECT_FALSE(closes);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(form.EventsUnsaved);
}

}  // namespace
}  // namespace zemri::testing
