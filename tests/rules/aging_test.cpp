// The aging passes over both rule lists.
#include <gtest/gtest.h>

#include "support/form_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

class Aging : public FormTest {
protected:
    void SetUp() override { form.CheckBox1 = true; }
    static void Fill(TextList& list, const Strings& lines) {
        list.Clear();
        for (const auto& line : lines) list.Add(line);
    }
};

TEST_F(Aging, EmbryonicPassFromTheLastLineUp) {
    Fill(form.Memo7, {" Sensor_1=A, B_, ok 3, nok 1", "*Sensor_2=B, A_, ok 0, nok 0", "",
                      " Sensor_3=C, C_, ok 2, nok 0"});
    form.W_Handler();
    EXPECT_EQ(Lines(form.Memo7),
              (Strings{" Sensor_1=A, B_, ok 2, nok 1", " Sensor_2=B, A_, ok 0, nok 0", ""}));
    EXPECT_EQ(Lines(form.Memo8), Strings{"Ok menor que W < 2 <  Sensor_3=C, C_, ok 2, nok 0"});
    EXPECT_EQ(Lines(form.Memo10),
              (Strings{"; Sensor_2=B, A_, ok 0, nok 0;", "; Sensor_1=A, B_, ok 2, nok 1;"}));
    EXPECT_EQ(form.EmbryonicDiscarded, 1);
}

TEST_F(Aging, ActivePassDemotesAfterTheEmbryonicLines) {
    Fill(form.Memo7, {" Sensor_6=E, A_, ok 4, nok 0"});
    Fill(form.Memo2, {" Sensor_1=A, B_, ativ 2, exc 1", "*Sensor_2=B, A_, ativ 0, exc 0",
                      " Sensor_3=C, C_, ativ 5, exc 2"});
    form.J_Handler();
    EXPECT_EQ(Lines(form.Memo2),
              (Strings{" Sensor_2=B, A_, ativ 0, exc 0", " Sensor_3=C, C_, ativ 4, exc 2"}));
    EXPECT_EQ(Lines(form.Memo7),
              (Strings{" Sensor_6=E, A_, ok 4, nok 0", "*Sensor_1=A, B_, ok 0, nok 0"}));
    EXPECT_EQ(Lines(form.Memo9), Strings{"ATIV. menor que < 2 <  Sensor_1=A, B_, ativ 2, exc 1"});
    EXPECT_EQ(Lines(form.Memo10),
              (Strings{";; Sensor_3=C, C_, ativ 4, exc 2", ";; Sensor_2=B, A_, ativ 0, exc 0",
                       ";*Sensor_1=A, B_, ok 0, nok 0;"}));
    EXPECT_EQ(form.EmbryonicCreated, 1);
    EXPECT_EQ(form.ActiveDiscarded, 1);
}

TEST_F(Aging, LimitsTable) {
    const struct {
        const char* w;
        const char* line;
        const char* after;  // "" = discarded
    } cases[] = {
        {"0", " Sensor_1=A, B_, ok 0, nok 0", ""},
        {"0", " Sensor_1=A, B_, ok 1, nok 0", " Sensor_1=A, B_, ok 0, nok 0"},
        {"-2", " Sensor_1=A, B_, ok 0, nok 0", " Sensor_1=A, B_, ok -1, nok 0"},
        {"-2", " Sensor_1=A, B_, ok -1, nok 0", " Sensor_1=A, B_, ok -2, nok 0"},
        {"-2", " Sensor_1=A, B_, ok -2, nok 0", ""},
        {"2", " Sensor_1=A, B_, ok 2, nok 0", ""},
        {"2", " Sensor_1=A, B_, ok 3, nok 0", " Sensor_1=A, B_, ok 2, nok 0"},
        {"2", "*Sensor_1=A, B_, ok 0, nok 9", " Sensor_1=A, B_, ok 0, nok 9"},
    };
    for (const auto& c : cases) {
        form.Edit7 = c.w;
        Fill(form.Memo7, {c.line});
        form.W_Handler();
        EXPECT_EQ(Lines(form.Memo7), *c.after ? Strings{c.after} : Strings{}) << c.w << c.line;
    }
    const struct {
        const char* j;
        const char* line;
        bool demoted;
    } active[] = {
        {"0", " Sensor_1=A, B_, ativ 0, exc 0", true},
        {"0", " Sensor_1=A, B_, ativ 1, exc 0", false},
        {"2", " Sensor_1=A, B_, ativ 2, exc 0", true},
        {"2", "*Sensor_1=A, B_, ativ 0, exc 0", false},
    };
    for (const auto& c : active) {
        form.Edit6 = c.j;
        Fill(form.Memo2, {c.line});
        form.J_Handler();
        EXPECT_EQ(form.Memo2.Count(), c.demoted ? 0 : 1) << c.j << c.line;
    }
}

TEST_F(Aging, BadSettingFailsOnlyWhenAnUnmarkedLineNeedsIt) {
    form.Edit7 = "two";
    Fill(form.Memo7, {"*Sensor_1=A, B_, ok 0, nok 0", ""});
    form.W_Handler();
    EXPECT_EQ(Lines(form.Memo7), (Strings{" Sensor_1=A, B_, ok 0, nok 0", ""}));

    Fill(form.Memo7, {" Sensor_1=A, B_, ok 5, nok 0", " Sensor_2=A, B_, ok 5, nok 0",
                      "*Sensor_3=A, B_, ok 0, nok 0"});
    EXPECT_FALSE(form.RunOperatorAction([&] { form.W_Handler(); }));
    // The marked last line was handled; the failing line and those above it are untouched.
    EXPECT_EQ(Lines(form.Memo7),
              (Strings{" Sensor_1=A, B_, ok 5, nok 0", " Sensor_2=A, B_, ok 5, nok 0",
                       " Sensor_3=A, B_, ok 0, nok 0"}));
    EXPECT_EQ(host.messages, Strings{"Zemri+|'two' is not a valid integer value."});
}

}  // namespace
}  // namespace zemri::testing
