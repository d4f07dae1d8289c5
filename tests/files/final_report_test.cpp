// The final report: settings lines, totals, the four sections in their fixed
// order, the report panel and the optional file.
#include <gtest/gtest.h>

#include "files_fixture.h"
#include "form/captions.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

// The seven lines of the totals block, the two blank ones at its head included. The counts come in
// the order embryonic created and discarded, then active created and discarded.
Strings Totals(int ec, int ed, int ac, int ad) {
    return {"",
            "",
            "TOTAIS:",
            "REGRAS EMBRION\xC1RIAS CRIADAS = " + std::to_string(ec),
            "REGRAS EMBRION\xC1RIAS DESCARTADAS = " + std::to_string(ed),
            "REGRAS ATIVAS CRIADAS = " + std::to_string(ac),
            "REGRAS ATIVAS DESCARTADAS = " + std::to_string(ad)};
}

// The left operand is taken by value and extended, so the const members of the fixture stay as
// they are and a chain such as settings + Totals(3, 1, 2, 7) + active builds the file text from
// top to bottom.
Strings operator+(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives each section an entry of its own and the four counters the different values 3, 1, 2 and 7,
// so that a swapped section or counter changes the text. CheckBox6 is switched off to have the
// report offer a file, and one answer waits for that dialog; a test that reports more than once
// has to refill the queue.
class ReportTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        form.Memo7.Add("*Sensor_1=A, C_, ok 0, nok 0");
        form.Memo2.Add(" Sensor_2=B, B_, ativ 3, exc 1");
        form.Memo3.Add("B, B, B, B, B, B, A_");
        form.ListBox1.Add("Sensor_1, A");
        form.EmbryonicCreated = 3;
        form.EmbryonicDiscarded = 1;
        form.ActiveCreated = 2;
        form.ActiveDiscarded = 7;
        form.Edit1 = " 12";  // written as it stands, not converted
        form.CheckBox6 = false;
        host.saveAnswers.push_back("run.fim");
    }
    // A failure inside the report comes back as false, with its text in host.messages.
    bool Report() {
        return form.RunOperatorAction([&] { form.RelatorioFinal(); });
    }

    // Heads every report file. Edit1 holds " 12" with its blank, hence the two blanks before 12
    // here and in the heading of store.
    const Strings settings = {
        std::string(captions::kLabel6) + " = 20",  std::string(captions::kLabel8) + " = 3",
        std::string(captions::kLabel4) + " = 5",   std::string(captions::kLabel9) + " = 3",
        std::string(captions::kLabel1) + " =  12", std::string(captions::kLabel3) + " = 2",
        std::string(captions::kLabel7) + " = 2"};
    const Strings embryonic = {"", "", "REGRAS EMBRION\xC1RIAS", "*Sensor_1=A, C_, ok 0, nok 0",
                               ""};
    const Strings active = {"", "", "REGRAS ATIVAS", " Sensor_2=B, B_, ativ 3, exc 1", ""};
    // The literal is split after \xDC because the E that follows is a hex digit and would be read
    // as part of the escape. Unlike the other three sections, this one has no blank line at its
    // end.
    const Strings sequence = {"", "",
                              "SEQ\xDC"
                              "ENCIA DE EVENTOS",
                              "Atuador, A_", "Sensor_1, A"};
    const Strings store = {
        "", "",
        "EVENTOS FINAIS, N\xC3O CONSIDERADOS, POIS " + std::string(captions::kLabel1) + " =  12",
        "B, B, B, B, B, B, A_", ""};
};

TEST_F(ReportTest, SectionsFollowTheirFixedOrder) {
    const struct {
        const char* name;
        bool embryonic, active, sequence, store;
    } cases[] = {
        {"none", false, false, false, false},
        {"embryonic", true, false, false, false},
        {"active", false, true, false, false},
        {"sequence", false, false, true, false},
        {"store", false, false, false, true},
        {"store and embryonic", true, false, false, true},
        {"sequence and active", false, true, true, false},
        {"all", true, true, true, true},
    };
    // One form serves all rows, so each exact file comparison also shows that no text of the
    // previous report is left over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.CheckBox5 = c.embryonic;
        form.CheckBox2 = c.active;
        form.CheckBox3 = c.sequence;
        form.CheckBox4 = c.store;
        host.saveAnswers = {"run.fim"};
        ASSERT_TRUE(Report());
        Strings expected = settings + Totals(3, 1, 2, 7);
        if (c.embryonic) expected = expected + embryonic;
        if (c.active) expected = expected + active;
        if (c.sequence) expected = expected + sequence;
        if (c.store) expected = expected + store;
        EXPECT_EQ(ReadBytes("run.fim"), CrLf(expected));
    }
    EXPECT_EQ(host.saveExtensions, Strings(8, "fim"));
}

TEST_F(ReportTest, PanelShowsOnlyTheTotalsAndTheyPileUp) {
    ASSERT_TRUE(Report());
    EXPECT_TRUE(form.Panel3Visible);
    EXPECT_EQ(Lines(form.Memo11), Totals(3, 1, 2, 7));
    form.ActiveCreated = 9;
    // The second dialog is cancelled, yet its totals are still added: 7 + 7 lines.
    host.saveAnswers = {std::nullopt};
    ASSERT_TRUE(Report());
    EXPECT_EQ(Lines(form.Memo11), Totals(3, 1, 2, 7) + Totals(3, 1, 9, 7));
    form.Button6Click();
    EXPECT_FALSE(form.Panel3Visible);
    EXPECT_EQ(form.Memo11.Count(), 0);
}

TEST_F(ReportTest, EmptyListsGiveTheirHeadings) {
    form.Memo7.Clear();
    form.ListBox1.Clear();
    form.CheckBox5 = form.CheckBox3 = true;
    ASSERT_TRUE(Report());
    // Three blank lines stand between the two headings: the first closes the embryonic section and
    // the other two open the sequence.
    EXPECT_EQ(ReadBytes("run.fim"), CrLf(settings + Totals(3, 1, 2, 7) +
                                         Strings{"", "", "REGRAS EMBRION\xC1RIAS", "", "", "",
                                                 "SEQ\xDC"
                                                 "ENCIA DE EVENTOS"}));
}

TEST_F(ReportTest, OnScreenOnlyOffersNoFileAndDiscardsTheTrace) {
    form.CheckBox6 = true;
    form.Memo10.Add("trace line");
    ASSERT_TRUE(Report());
    EXPECT_TRUE(host.saveExtensions.empty());
    EXPECT_EQ(form.Memo10.Count(), 0);
    EXPECT_EQ(form.Memo7.Count() + form.Memo2.Count(), 2) << "no rule changes";
    EXPECT_EQ(form.ActiveDiscarded, 7);
}

TEST_F(ReportTest, CancelledFileDialogStillShowsThePanel) {
    host.saveAnswers = {std::nullopt};
    ASSERT_TRUE(Report());
    EXPECT_TRUE(form.Panel3Visible);
    EXPECT_FALSE(std::filesystem::exists("run.fim"));
}

TEST_F(ReportTest, FileThatCannotBeCreatedKeepsTheReportTextAndHidesNothing) {
    host.saveAnswers = {"no-such-folder/run.fim"};
    ASSERT_FALSE(Report());
    EXPECT_EQ(host.messages, Strings{"Zemri+|Cannot create file no-such-folder/run.fim."});
    EXPECT_FALSE(form.Panel3Visible);
    // Both lists are filled before the file is created, while emptying Memo10 and showing the
    // panel come after it, so the failure leaves the text and no panel.
    EXPECT_EQ(Lines(form.Memo10), settings + Totals(3, 1, 2, 7));
    EXPECT_EQ(Lines(form.Memo11), Totals(3, 1, 2, 7));
}

TEST_F(ReportTest, PopupCommandRunsTheReport) {
    // On screen only, so the command needs no file dialog.
    form.CheckBox6 = true;
    form.RelatrioFinal1Click();
    EXPECT_TRUE(form.Panel3Visible);
}

}  // namespace
}  // namespace zemri::testing
