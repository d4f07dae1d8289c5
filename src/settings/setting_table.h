#pragma once
// Every setting once: its letter, its component, its label and the field it
// fills. The options panel, the final report and the batch tool all iterate
// these tables, so a setting is added or renamed in one place.
#include <span>

#include "settings/settings.h"

namespace zemri {

struct SettingField {
    const char* letter;          // "Y", "R.1": as the label and the batch tool name it
    const char* component;       // "Edit1"
    const char* labelComponent;  // "Label1"
    const char* label;           // the label's text (Windows-1252)
    const char* defaultText;     // what the field holds at start
    Text Settings::*field;
    bool time;  // a masked time field hh:mm:ss
};

struct SettingSwitch {
    const char* component;  // "CheckBox1"
    const char* caption;    // the check box's text (Windows-1252)
    bool defaultOn;
    bool Settings::*field;
};

// The fields top to bottom as the options panel shows them; the final report
// lists the count fields (not the time fields) in the same order.
std::span<const SettingField> SettingFields();
// The field of the setting with this letter, or nullptr.
const SettingField* FindSettingField(const char* letter);

// The trace switch, alone in its box on the options panel.
const SettingSwitch& TraceSwitch();
// The report's switches top to bottom as the options panel shows them.
std::span<const SettingSwitch> ReportSwitches();

}  // namespace zemri
