/*
 * Checks that the settings metadata and a default-constructed Settings object agree on letters,
 * component names, members and defaults. Fields are looked up by letter and switches are walked as
 * a list; in both cases a pointer to member ties the table entry to the value it describes. A
 * default therefore has to be changed in step with these expectations.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "settings/setting_table.h"

namespace zemri {
namespace {

TEST(SettingTable, EachLetterNamesItsFieldWithItsDefault) {
    struct Case {
        const char* letter;
        const char* component;
        Text Settings::*field;
        const char* defaultText;
    };
    const Case cases[] = {
        {"Y", "Edit1", &Settings::Edit1, "20"},
        {"Z", "Edit2", &Settings::Edit2, "5"},
        {"Q", "Edit3", &Settings::Edit3, "3"},
        {"T", "Edit4", &Settings::Edit4, "20"},
        {"K", "Edit5", &Settings::Edit5, "3"},
        {"J", "Edit6", &Settings::Edit6, "2"},
        {"W", "Edit7", &Settings::Edit7, "2"},
        {"R.1", "MaskEdit1", &Settings::MaskEdit1, "00:00:05"},
        {"R.2", "MaskEdit2", &Settings::MaskEdit2, "00:00:05"},
    };
    const Settings settings;
    for (const Case& c : cases) {
        const SettingField* f = FindSettingField(c.letter);
        ASSERT_NE(f, nullptr) << c.letter;
        EXPECT_STREQ(f->component, c.component);
        // Comparing the member pointer catches a mix-up that the default text cannot: Edit1 and
        // Edit4 both start as "20".
        EXPECT_EQ(f->field, c.field) << c.letter;
        EXPECT_EQ(settings.*c.field, c.defaultText) << c.letter;
        // The label begins with the letter in brackets.
        EXPECT_EQ(std::string(f->label).rfind("[" + std::string(c.letter) + "]", 0), 0u)
            << f->label;
    }
    // Fails when a field is added to the table without a row above.
    EXPECT_EQ(SettingFields().size(), std::size(cases));
}

TEST(SettingTable, UnknownLettersAreNotFound) {
    // The lookup wants the whole letter in its exact case, so "y" and the bare "R" find nothing.
    for (const char* letter : {"", "X", "y", "R", "R.3", "Edit1"})
        EXPECT_EQ(FindSettingField(letter), nullptr) << letter;
}

TEST(SettingTable, SwitchesStartAsThePanelShowsThem) {
    const Settings settings;
    EXPECT_FALSE(settings.CheckBox1);
    EXPECT_STREQ(TraceSwitch().component, "CheckBox1");
    // A set drops repeated names, so the final count of 6 means six different components.
    std::set<std::string> components;
    for (const SettingSwitch& s : ReportSwitches()) {
        components.insert(s.component);
        const bool onScreenOrAutomatic =
            s.field == &Settings::CheckBox6 || s.field == &Settings::CheckBox7;
        EXPECT_EQ(settings.*s.field, onScreenOrAutomatic) << s.component;
        EXPECT_EQ(s.defaultOn, onScreenOrAutomatic) << s.component;
    }
    EXPECT_EQ(components.size(), 6u);
}

}  // namespace
}  // namespace zemri
