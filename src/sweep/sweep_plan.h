#pragma once
// The runs of a sweep: every event file under every combination of the grid,
// with the fixed settings, in a stable order: file by file as given, and for
// each file the combinations with the first --grid varying slowest.
#include <string>
#include <utility>
#include <vector>

namespace zemri::sweep {

// The settings of the options panel a sweep may set, in the panel's order:
// the columns of the table follow it.
extern const char* const kSettingLetters[9];

struct SettingAxis {
    std::string letter;               // "Y", ..., "R.2"
    std::vector<std::string> values;  // one for a fixed setting
};

struct SweepRun {
    int index = 0;     // place in the plan, 0 up
    std::string file;  // the event file as given
    // (letter, text) for every letter of the plan, in the panel's order.
    std::vector<std::pair<std::string, std::string>> settings;
};

// The letters of the axes in the panel's order.
std::vector<std::string> PlanLetters(const std::vector<SettingAxis>& axes);

// The runs of files under axes (grid and fixed settings, in the order given).
std::vector<SweepRun> ExpandPlan(const std::vector<std::string>& files,
                                 const std::vector<SettingAxis>& axes);

// "" when text is a sound value of the setting, else why not: the limits Y
// to W must be integers as the system converts them; R.1 and R.2 may not be
// empty.
std::string SettingValueProblem(const std::string& letter, const std::string& text);

bool IsSettingLetter(const std::string& letter);

}  // namespace zemri::sweep
