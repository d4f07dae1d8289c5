// BuildFinalReport on its own, with no window: the report's text from given
// settings, counters and lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/final_report.h"
#include "settings/settings.h"
#include "text/text_list.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

TextList ListOf(const Strings& lines) {
    TextList list;
    for (const auto& line : lines) list.Add(line);
    return list;
}

Strings Totals(const std::string& ec, const std::string& ed, const std::string& ac,
               const std::string& ad) {
    return {"",
            "",
            "TOTAIS:",
            "REGRAS EMBRION\xC1RIAS CRIADAS = " + ec,
            "REGRAS EMBRION\xC1RIAS DESCARTADAS = " + ed,
            "REGRAS ATIVAS CRIADAS = " + ac,
            "REGRAS ATIVAS DESCARTADAS = " + ad};
}

Strings operator+(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class BuildFinalReportTest : public ::testing::Test {
protected:
    Settings settings;
    TextList embryonic = ListOf({"*Sensor_1=A, C_, ok 0, nok 0"});
    TextList active = ListOf({" Sensor_2=B, B_, ativ 3, exc 1"});
    TextList eventSequence = ListOf({"Atuador, A_"});
    TextList eventStore = ListOf({"B, B, B, B, B, B, A_"});
    TextList report;
    TextList totals;

    void SetUp() override {
        for (bool Settings::*section : {&Settings::CheckBox2, &Settings::CheckBox3,
                                        &Settings::CheckBox4, &Settings::CheckBox5})
            settings.*section = false;
    }
    void Build(int ec, int ed, int ac, int ad) {
        BuildFinalReport({settings, ec, ed, ac, ad, embryonic, active, eventSequence, eventStore},
                         report, totals);
    }
    // The report's lines from the first line of its totals on.
    Strings FromTotals() const {
        const Strings lines = report.Lines();
        return Strings(lines.begin() + 7, lines.end());
    }
};

// Each count field's line carries its own field's text as typed, in the
// options panel's order; a value that is no number fails nothing here, and the
// time fields are left out.
TEST_F(BuildFinalReportTest, EachSettingLineHoldsItsOwnFieldAsTyped) {
    settings.Edit1 = "y1";
    settings.Edit2 = " 7 ";
    settings.Edit3 = "";
    settings.Edit4 = "-4";
    settings.Edit5 = "k\xE9";
    settings.Edit6 = "0x10";
    settings.Edit7 = "w 7";
    settings.MaskEdit1 = "11:11:11";
    settings.MaskEdit2 = "22:22:22";
    Build(0, 0, 0, 0);
    const Strings lines = report.Lines();
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(
        Strings(lines.begin(), lines.begin() + 7),
        (Strings{"[T] Valor m\xE1ximo - ATIV: = -4", "[K] Valor m\xE1ximo - EXC: = k\xE9",
                 "[Z] Valor m\xE1ximo - OK: =  7 ",
                 "[Q] Valor m\xE1ximo - NOK: = ", "[Y] N\xFAmero m\xE1ximo - eventos: = y1",
                 "[J] ATIV limite para rebaixar: = 0x10", "[W] OK limite para excluir: = w 7"}));
    EXPECT_EQ(FromTotals(), Totals("0", "0", "0", "0"));
}

// The totals go to both lists, after whatever each already holds.
TEST_F(BuildFinalReportTest, TotalsAreAddedToTheReportAndToTheTotals) {
    report.Add("earlier report line");
    totals.Add("earlier totals line");
    Build(3, 0, -1, 2147483647);
    const Strings expected = Totals("3", "0", "-1", "2147483647");
    EXPECT_EQ(totals.Lines(), Strings{"earlier totals line"} + expected);
    const Strings lines = report.Lines();
    ASSERT_EQ(lines.size(), 1u + 7u + expected.size());
    EXPECT_EQ(lines.front(), "earlier report line");
    EXPECT_EQ(Strings(lines.begin() + 8, lines.end()), expected);
}

// Only the four section switches change the text: the trace switch, "on screen
// only" and "after a replay" are the report command's, not the report's.
TEST_F(BuildFinalReportTest, TheSectionsComeFromTheGivenListsUnderTheirSwitches) {
    settings.Edit1 = "9";
    settings.CheckBox2 = settings.CheckBox3 = settings.CheckBox4 = settings.CheckBox5 = true;
    const Strings expected =
        Totals("1", "2", "3", "4") +
        Strings{"",
                "",
                "REGRAS EMBRION\xC1RIAS",
                "*Sensor_1=A, C_, ok 0, nok 0",
                "",
                "",
                "",
                "REGRAS ATIVAS",
                " Sensor_2=B, B_, ativ 3, exc 1",
                "",
                "",
                "",
                "SEQ\xDC"
                "ENCIA DE EVENTOS",
                "Atuador, A_",
                "",
                "",
                "EVENTOS FINAIS, N\xC3O CONSIDERADOS, POIS [Y] N\xFAmero m\xE1ximo - eventos: = 9",
                "B, B, B, B, B, B, A_",
                ""};
    for (const bool other : {false, true}) {
        SCOPED_TRACE(other);
        settings.CheckBox1 = settings.CheckBox6 = settings.CheckBox7 = other;
        report.Clear();
        Build(1, 2, 3, 4);
        EXPECT_EQ(FromTotals(), expected);
    }
}

TEST_F(BuildFinalReportTest, ListsAreCopiedWholeWithTheirEmptyLines) {
    settings.CheckBox5 = true;
    embryonic = ListOf({"", "*Sensor_1=A, C_, ok 0, nok 0", ""});
    Build(0, 0, 0, 0);
    const Strings section = {"", "", "REGRAS EMBRION\xC1RIAS", "", "*Sensor_1=A, C_, ok 0, nok 0",
                             "", ""};
    EXPECT_EQ(FromTotals(), Totals("0", "0", "0", "0") + section);
    EXPECT_EQ(embryonic.Count(), 3) << "the lists are read, not emptied";
}

}  // namespace
}  // namespace zemri::testing
