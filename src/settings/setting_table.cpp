/*
 * Ties each setting's letter, component names, caption and default to a member of Settings through
 * a pointer to member. The Settings constructor walks these tables to fill a new object, and the
 * accessors hand out the same tables, so defaults and lookups draw on one set of rows.
 */
#include "settings/setting_table.h"

#include <cstring>

#include "settings/setting_labels.h"

namespace zemri {

namespace {

// Each entry is a constant expression, so the table is ready before any dynamic initialisation
// runs, even for a Settings object built at namespace scope.
const SettingField kFields[] = {
    {"R.1", "MaskEdit1", "Label2", captions::kLabel2, "00:00:05", &Settings::MaskEdit1, true},
    {"R.2", "MaskEdit2", "Label10", captions::kLabel10, "00:00:05", &Settings::MaskEdit2, true},
    {"T", "Edit4", "Label6", captions::kLabel6, "20", &Settings::Edit4, false},
    {"K", "Edit5", "Label8", captions::kLabel8, "3", &Settings::Edit5, false},
    {"Z", "Edit2", "Label4", captions::kLabel4, "5", &Settings::Edit2, false},
    {"Q", "Edit3", "Label9", captions::kLabel9, "3", &Settings::Edit3, false},
    {"Y", "Edit1", "Label1", captions::kLabel1, "20", &Settings::Edit1, false},
    {"J", "Edit6", "Label3", captions::kLabel3, "2", &Settings::Edit6, false},
    {"W", "Edit7", "Label7", captions::kLabel7, "2", &Settings::Edit7, false},
};

const SettingSwitch kTraceSwitch = {"CheckBox1", captions::kCheckBox1, false, &Settings::CheckBox1};

const SettingSwitch kReportSwitches[] = {
    {"CheckBox5", captions::kCheckBox5, false, &Settings::CheckBox5},
    {"CheckBox2", captions::kCheckBox2, false, &Settings::CheckBox2},
    {"CheckBox3", captions::kCheckBox3, false, &Settings::CheckBox3},
    {"CheckBox4", captions::kCheckBox4, false, &Settings::CheckBox4},
    {"CheckBox6", captions::kCheckBox6, true, &Settings::CheckBox6},
    {"CheckBox7", captions::kCheckBox7, true, &Settings::CheckBox7},
};

}  // namespace

// The bool members have no initialiser of their own, so a switch listed in neither table would
// start indeterminate.
Settings::Settings() {
    for (const SettingField& f : kFields) this->*f.field = f.defaultText;
    this->*kTraceSwitch.field = kTraceSwitch.defaultOn;
    for (const SettingSwitch& s : kReportSwitches) this->*s.field = s.defaultOn;
}

std::span<const SettingField> SettingFields() { return kFields; }

// The match is exact and case-sensitive: "R.1" finds the first row, "r.1" gives nullptr. The
// result points into the static table, so it stays valid and is not the caller's to free.
const SettingField* FindSettingField(const char* letter) {
    for (const SettingField& f : kFields)
        if (std::strcmp(f.letter, letter) == 0) return &f;
    return nullptr;
}

const SettingSwitch& TraceSwitch() { return kTraceSwitch; }

std::span<const SettingSwitch> ReportSwitches() { return kReportSwitches; }

}  // namespace zemri
