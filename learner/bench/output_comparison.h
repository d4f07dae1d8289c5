#pragma once
// Whether our learner program and another C4.5-compatible one printed the
// same on one data set: only then is a ratio of their times honest.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemri::learner::bench {

// The part of a learner program's standard output that two programs must
// print alike. The lines before the first "Read " line are the program's
// banner (its own name, and in the reference a release number and the date
// and time of the run) and the options it was given, which programs spell
// differently; from the "Read " line on, the output is the same in every
// compatible program. Output without a "Read " line is kept whole.
std::string_view comparedPart(std::string_view output);

struct Comparison {
    enum Verdict { same, differ, oursFailed, baselineFailed };
    Verdict verdict = same;
    // For differ: the first line that differs, ours and the baseline's.
    std::string detail;
};

// Compares two outputs from their "Read " lines on.
Comparison compareOutputs(std::string_view ours, std::string_view baseline);

// Runs `program -f STEM ARGS...` once for each side (ours in
// ourFolder, the baseline in baselineFolder, each a copy of the same data
// set) with standard output captured, and compares what they print.
Comparison compareRuns(const std::string& ours, const std::string& ourFolder,
                       const std::string& baseline, const std::string& baselineFolder,
                       const std::string& stem, const std::vector<std::string>& args);

// A tree program and the rule program that reads its trees.
struct LearnerPair {
    std::string c45, c45rules;
};

// compareRuns for c4.5 with treeArgs, then (which reads the trees it left)
// c4.5rules with rulesArgs, each side in its own folder; the first that
// differs or fails, its detail naming the program.
Comparison comparePairRuns(const LearnerPair& ours, const std::string& ourFolder,
                           const LearnerPair& baseline, const std::string& baselineFolder,
                           const std::string& stem, const std::vector<std::string>& treeArgs,
                           const std::vector<std::string>& rulesArgs);

// The ratio column: baseline / ours as "12.34x" when the outputs are the
// same, else why there is no ratio: "(outputs differ)", "(baseline failed)"
// or "(ours failed)".
std::string speedUp(double ours, double baseline, const Comparison& comparison);

// Prints, under a table row, which data set and line differ (nothing unless
// the outputs differ).
void reportDifference(const std::string& dataSet, const Comparison& comparison);

// Copies folder/STEM.names, .data and (if there) .test into copyFolder, so
// that the baseline writes its own tree and rule files beside its own copy
// of the same data; false on failure.
bool copyDataSet(const std::string& folder, const std::string& copyFolder, const std::string& stem);

}  // namespace zemri::learner::bench
