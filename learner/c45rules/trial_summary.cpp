/*
 * Lays out the trial table as fixed-width text, with row() formatting the line of a tree or the
 * composite and formatTrialSummary summing the same figures for the closing averages.
 */
#include "c45rules/trial_summary.h"

#include <cstdio>

namespace zemri::learner::rules {

namespace {

std::string row(const char* trial, const TrialRow& r, std::size_t cases) {
    // No cases gives a rate of 0 instead of a division by zero; 3 errors in 40 cases give 7.5.
    const float rate =
        cases == 0 ? 0.0f : static_cast<float>(100 * r.errors) / static_cast<float>(cases);
    char line[96];
    std::snprintf(line, sizeof line, "%s    %4ld  %3ld(%4.1f%%)\n", trial, r.size, r.errors,
                  static_cast<double>(rate));
    return line;
}

}  // namespace

std::string formatTrialSummary(const std::vector<TrialRow>& trees, const TrialRow& composite,
                               std::size_t cases) {
    std::string out = "\nTrial   Size      Errors\n-----   ----      ------\n";
    float sizes = 0, errors = 0;  // sums in single precision
    for (std::size_t t = 0; t < trees.size(); ++t) {
        char trial[24];
        // Padded to four characters, the width of the composite's mark, so that the columns line
        // up.
        std::snprintf(trial, sizeof trial, "%4zu", t);
        out += row(trial, trees[t], cases);
        sizes += static_cast<float>(trees[t].size);
        errors += static_cast<float>(trees[t].errors);
    }
    out += row("  **", composite, cases);
    sizes += static_cast<float>(composite.size);
    errors += static_cast<float>(composite.errors);

    // The 1 stands for the composite, so the divisor is never zero. Two trees with 4 and 6 errors
    // and a composite with 2 average 12 / 3 = 4.0.
    const auto rows = static_cast<float>(trees.size() + 1);
    const float averageSize = sizes / rows, averageErrors = errors / rows;
    const float rate = cases == 0 ? 0.0f : 100 * averageErrors / static_cast<float>(cases);
    char line[128];
    std::snprintf(line, sizeof line, "\t\t\t\tAv size = %.1f,  av errors = %.1f (%.1f%%)\n",
                  static_cast<double>(averageSize), static_cast<double>(averageErrors),
                  static_cast<double>(rate));
    out += line;
    return out;
}

}  // namespace zemri::learner::rules
