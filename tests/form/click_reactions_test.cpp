// Selection, click reactions, recording and the clear-screens command, on the form.
#include <gtest/gtest.h>

#include "support/form_fixture.h"

namespace zemri::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(FormTest, StartState) {
    // The window opens with one event already in the list, the selected actuator value, so the
    // event counts in the tests below start from 1.
    EXPECT_EQ(Lines(form.ListBox1), Strings{"Atuador, A_"});
    EXPECT_EQ(form.StatusBar1, "Eventos = 1");
    EXPECT_EQ(form.SelectedValue(Plant::kActuator), "A_");
    for (int g = Plant::kFirstSensor; g <= Plant::kLastSensor; ++g)
        EXPECT_EQ(form.SelectedValue(g), "B");
    EXPECT_TRUE(form.Image3Visible);
    EXPECT_FALSE(form.Image1Visible || form.Image2Visible);
    EXPECT_FALSE(form.Panel1Visible || form.Panel2Visible || form.Panel3Visible);
    EXPECT_EQ((Strings{form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6,
                       form.Edit7, form.MaskEdit1, form.MaskEdit2}),
              (Strings{"20", "5", "3", "20", "3", "2", "2", "00:00:05", "00:00:05"}));
    EXPECT_FALSE(form.CheckBox1 || form.CheckBox2 || form.CheckBox3 || form.CheckBox4 ||
                 form.CheckBox5);
    EXPECT_TRUE(form.CheckBox6 && form.CheckBox7);
}

TEST_F(FormTest, PlantGroupsAndCaptions) {
    const Strings groups = {"Atuador",  "Sensor_1", "Sensor_2", "Sensor_3",
                            "Sensor_4", "Sensor_5", "Sensor_6"};
    const int sizes[] = {3, 3, 3, 3, 3, 4, 5};
    // Button numbers run on from group to group without a gap: Atuador has 1 to 3, Sensor_1 has 4
    // to 6, Sensor_5 has 16 to 19 and Sensor_6 ends at 24.
    int button = 1;
    for (int g = 0; g < form.plant.GroupCount(); ++g) {
        EXPECT_EQ(form.plant.Group(g).caption, groups[static_cast<size_t>(g)]);
        // Asserted rather than expected: the check after the loop indexes values[4] of group 6,
        // which needs its size of 5 to hold.
        ASSERT_EQ(form.plant.Group(g).values.size(), static_cast<size_t>(sizes[g]));
        for (const auto& value : form.plant.Group(g).values) EXPECT_EQ(value.button, button++);
    }
    EXPECT_EQ(form.plant.Group(6).values[4].caption, "E");
    // Names are matched with their case, and a value is looked up only in its own group: D exists
    // for Sensor_5 but not for group 1. Both misses give -1.
    EXPECT_EQ(form.plant.FindGroup("sensor_1"), -1);
    EXPECT_EQ(form.plant.FindValue(1, "D"), -1);
}

TEST_F(FormTest, ClicksAreRecordedInOrderAndCounted) {
    Click("Sensor_1", "A");
    Click("Atuador", "C_");
    Click("Sensor_6", "E");
    EXPECT_EQ(Lines(form.ListBox1),
              (Strings{"Atuador, A_", "Sensor_1, A", "Atuador, C_", "Sensor_6, E"}));
    EXPECT_EQ(form.StatusBar1, "Eventos = 4");
}

// B and A_ are the values selected at the start. A click is recorded only when it changes the
// selection.
TEST_F(FormTest, ClickOnTheSelectedValueDoesNothing) {
    Click("Sensor_1", "B");
    Click("Atuador", "A_");
    EXPECT_EQ(form.ListBox1.Count(), 1);
    EXPECT_EQ(form.StatusBar1, "Eventos = 1");
}

TEST_F(FormTest, ActuatorValueShowsItsPictureOnly) {
    const struct {
        const char* value;
        bool image1, image2, image3;
    } cases[] = {
        {"C_", false, true, false}, {"B_", true, false, false}, {"A_", false, false, true}};
    for (const auto& c : cases) {
        Click("Atuador", c.value);
        EXPECT_EQ(form.Image1Visible, c.image1) << c.value;
        EXPECT_EQ(form.Image2Visible, c.image2) << c.value;
        EXPECT_EQ(form.Image3Visible, c.image3) << c.value;
    }
}

TEST_F(FormTest, FilePanelPausesRecordingButNotThePlant) {
    // Showing the file panel pauses recording. Both clicks still change the selection and the
    // picture, but neither they nor the execute press reach the event list.
    form.Log1Click();
    Click("Sensor_2", "C");
    Click("Atuador", "B_");
    form.RunOperatorAction([&] { form.Button1Click(); });
    EXPECT_EQ(form.ListBox1.Count(), 1);
    EXPECT_EQ(form.StatusBar1, "Eventos = 1");
    EXPECT_EQ(form.SelectedValue(2), "C");
    EXPECT_TRUE(form.Image1Visible);
    // Hiding the panel resumes recording. What happened meanwhile is not added afterwards, so the
    // count goes from 1 to 2.
    form.Button3Click();
    Click("Sensor_2", "A");
    EXPECT_EQ(form.StatusBar1, "Eventos = 2");
}

TEST_F(FormTest, ExecutePressIsRecordedAsEx) {
    form.RunOperatorAction([&] { form.Button1Click(); });
    EXPECT_EQ(form.ListBox1.Get(1), "Atuador, Ex");
}

TEST_F(FormTest, ClearScreensEmptiesItsListsAndKeepsTheRest) {
    for (TextList* list :
         {&form.Memo1, &form.Memo2, &form.Memo3, &form.Memo4, &form.Memo5, &form.Memo6, &form.Memo7,
          &form.Memo8, &form.Memo9, &form.Memo10, &form.Memo11})
        list->Add("line");
    // Nonzero values, so that the reset of the four counters can be seen in their sum.
    form.EmbryonicCreated = form.EmbryonicDiscarded = form.ActiveCreated = form.ActiveDiscarded = 4;
    Click("Sensor_3", "C");
    form.Oppoes1Click();
    form.ApagaTelas1Click();

    EXPECT_EQ(form.ListBox1.Count(), 0);
    EXPECT_EQ(form.StatusBar1, "Eventos = 0");
    for (TextList* cleared : {&form.Memo2, &form.Memo3, &form.Memo7, &form.Memo10, &form.Memo11})
        EXPECT_EQ(cleared->Count(), 0);
    // These lists survive the command, among them Memo8 and Memo9, which hold the dropped
    // embryonic and the demoted rules, although the counters go back to 0.
    for (TextList* kept :
         {&form.Memo1, &form.Memo4, &form.Memo5, &form.Memo6, &form.Memo8, &form.Memo9})
        EXPECT_EQ(kept->Count(), 1);
    EXPECT_EQ(
        form.EmbryonicCreated + form.EmbryonicDiscarded + form.ActiveCreated + form.ActiveDiscarded,
        0);
    EXPECT_EQ(form.SelectedValue(3), "C");
    EXPECT_TRUE(form.Panel1Visible);

    // The selection outlives the clearing, so this click must differ from A_ to be recorded. The
    // start event is not put back.
    Click("Atuador", "B_");  // the next event becomes the first line
    EXPECT_EQ(Lines(form.ListBox1), Strings{"Atuador, B_"});
    EXPECT_EQ(form.StatusBar1, "Eventos = 1");
}

TEST_F(FormTest, FailureShowsTheMessageBoxAndTheWindowGoesOn) {
    // The list holds one entry, so index 7 throws. RunOperatorAction catches the failure, shows it
    // as a message and returns false.
    EXPECT_FALSE(form.RunOperatorAction([&] { form.ListBox1.Get(7); }));
    EXPECT_FALSE(form.RunOperatorAction([&] { TextToInt("x"); }));
    EXPECT_EQ(host.messages, (Strings{"Zemri+|List index out of bounds (7)",
                                      "Zemri+|'x' is not a valid integer value."}));
    Click("Sensor_1", "C");
    EXPECT_EQ(form.ListBox1.Count(), 2);
}

TEST_F(FormTest, PanelButtons) {
    form.Oppoes1Click();
    form.Log1Click();
    EXPECT_TRUE(form.Panel1Visible && form.Panel2Visible);
    form.Button2Click();
    form.Button3Click();
    EXPECT_FALSE(form.Panel1Visible || form.Panel2Visible);
    // Set directly here; in the file tests the panel appears after a load. Button6Click hides it
    // and also empties the report lines in Memo11.
    form.Panel3Visible = true;
    form.Memo11.Add("TOTAIS:");
    form.Button6Click();
    EXPECT_FALSE(form.Panel3Visible);
    EXPECT_EQ(form.Memo11.Count(), 0);
}

}  // namespace
}  // namespace zemri::testing
