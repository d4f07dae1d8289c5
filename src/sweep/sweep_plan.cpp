/*
 * Expands the axes of --grid and --set into the numbered runs of a sweep, and judges letters and
 * values. Two orders are at work: kSettingLetters orders the settings within a run, while the axes
 * as given decide which value changes fastest.
 */
#include "sweep/sweep_plan.h"

#include <algorithm>

#include "text/cp1252.h"
#include "text/text.h"

namespace zemri::sweep {

const char* const kSettingLetters[9] = {"Y", "Z", "Q", "T", "K", "J", "W", "R.1", "R.2"};

namespace {

// An unknown letter ranks 9, behind the known ones; IsSettingLetter tests for just that.
int LetterRank(const std::string& letter) {
    for (int i = 0; i < 9; ++i)
        if (letter == kSettingLetters[i]) return i;
    return 9;
}

}  // namespace

bool IsSettingLetter(const std::string& letter) { return LetterRank(letter) < 9; }

std::vector<std::string> PlanLetters(const std::vector<SettingAxis>& axes) {
    std::vector<std::string> letters;
    for (const SettingAxis& axis : axes) letters.push_back(axis.letter);
    std::stable_sort(letters.begin(), letters.end(),
                     [](const auto& a, const auto& b) { return LetterRank(a) < LetterRank(b); });
    return letters;
}

std::vector<SweepRun> ExpandPlan(const std::vector<std::string>& files,
                                 const std::vector<SettingAxis>& axes) {
    const std::vector<std::string> letters = PlanLetters(axes);
    std::vector<SweepRun> runs;
    size_t combinations = 1;
    // Without axes the product stays 1, so each file still gets one run.
    for (const SettingAxis& axis : axes) combinations *= axis.values.size();
    for (const std::string& file : files) {
        for (size_t c = 0; c < combinations; ++c) {
            // The combination's value of each axis, the last axis turning fastest.
            std::vector<size_t> at(axes.size(), 0);
            size_t rest = c;
            // Reads c as a number with one digit per axis. With axes of 2 and 3 values, c = 4
            // gives the last axis 4 % 3 = 1, leaves 1, and gives the first 1 % 2 = 1.
            for (size_t a = axes.size(); a-- > 0;) {
                at[a] = rest % axes[a].values.size();
                rest /= axes[a].values.size();
            }
            SweepRun run;
            run.index = static_cast<int>(runs.size());
            run.file = file;
            for (const std::string& letter : letters)
                for (size_t a = 0; a < axes.size(); ++a)
                    if (axes[a].letter == letter)
                        run.settings.emplace_back(letter, axes[a].values[at[a]]);
            runs.push_back(std::move(run));
        }
    }
    return runs;
}

std::string SettingValueProblem(const std::string& letter, const std::string& text) {
    if (text.empty()) return "an empty value";
    if (letter == "R.1" || letter == "R.2") return "";
    try {
        // The number is dropped; only whether the conversion throws counts.
        TextToInt(Utf8ToCp1252(text));
        return "";
    } catch (const std::exception&) {
        return "'" + text + "' is not an integer";
    }
}

}  // namespace zemri::sweep
