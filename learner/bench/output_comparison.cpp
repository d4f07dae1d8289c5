/*
 * Runs two learner programs on copies of one data set, compares what they print and turns the
 * verdict into the text of a benchmark table. Outputs are cut to their comparable part, compared
 * byte by byte and, if unequal, searched for the first differing line. The resulting Comparison
 * then decides whether speedUp gives a ratio or a reason, and whether reportDifference prints. The
 * data set has to be copied before the baseline runs in its own folder.
 */
#include "bench/output_comparison.h"

#include <cstdio>
#include <filesystem>

#include "bench/program_timer.h"

namespace zemri::learner::bench {

namespace {

// The line of `text` that starts at `at`, without its line end; a view
// without data past the end of the text.
std::string_view lineAt(std::string_view text, std::size_t at) {
    // The null data pointer is what tells a missing line from a blank one, whose view is empty but
    // still points into the text.
    if (at >= text.size()) return {};
    std::string_view line = text.substr(at, text.find('\n', at) - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Line `line` of both outputs as shown in a difference report: quoted, and
// a long line cut to the 60 characters around where the two first differ.
std::string shown(std::string_view line, std::size_t from) {
    if (line.data() == nullptr) return "(end of output)";
    std::string text = "\"";
    if (from > 0) text += "...";
    // The caller keeps from within both lines, so substr cannot throw; a line shorter than from +
    // 60 is simply shown to its end.
    text += line.substr(from, 60);
    return text + (line.size() > from + 60 ? "...\"" : "\"");
}

}  // namespace

std::string_view comparedPart(std::string_view output) {
    // Looks at line starts only, so "Read " in the middle of a banner line does not begin the
    // compared part.
    for (std::size_t at = 0; at < output.size();) {
        if (output.substr(at, 5) == "Read ") return output.substr(at);
        const std::size_t end = output.find('\n', at);
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return output;
}

Comparison compareOutputs(std::string_view ours, std::string_view baseline) {
    const std::string_view a = comparedPart(ours), b = comparedPart(baseline);
    if (a == b) return {};
    // The first line that differs, counted from the compared part's start.
    std::size_t at = 0;
    int line = 1;
    // One offset serves both texts because all lines before it are equal. The loop must end, since
    // the texts are known to differ: for "x\n" and "x\ny" it stops at offset 2, where ours has
    // ended and the baseline's line is "y".
    for (;;) {
        const std::size_t endA = a.find('\n', at), endB = b.find('\n', at);
        if (endA != endB || endA == std::string_view::npos ||
            a.substr(at, endA - at) != b.substr(at, endB - at))
            break;
        at = endA + 1;
        ++line;
    }
    const std::string_view lineA = lineAt(a, at), lineB = lineAt(b, at);
    std::size_t column = 0;
    while (column < lineA.size() && column < lineB.size() && lineA[column] == lineB[column])
        ++column;
    // Keeps 20 characters of common text before a late difference: at column 50 the excerpt starts
    // at 30, while up to column 40 the line is shown from its start.
    const std::size_t from = column > 40 ? column - 20 : 0;
    Comparison c;
    c.verdict = Comparison::differ;
    c.detail = "line " + std::to_string(line) + " from \"Read \": ours " + shown(lineA, from) +
               ", baseline " + shown(lineB, from);
    return c;
}

Comparison compareRuns(const std::string& ours, const std::string& ourFolder,
                       const std::string& baseline, const std::string& baselineFolder,
                       const std::string& stem, const std::vector<std::string>& args) {
    const auto ourOutput = programOutput(ours, ourFolder, stem, args);
    // A failure on our side is reported first, and the baseline is then not run at all.
    if (!ourOutput) return {Comparison::oursFailed, {}};
    const auto baselineOutput = programOutput(baseline, baselineFolder, stem, args);
    if (!baselineOutput) return {Comparison::baselineFailed, {}};
    return compareOutputs(*ourOutput, *baselineOutput);
}

Comparison comparePairRuns(const LearnerPair& ours, const std::string& ourFolder,
                           const LearnerPair& baseline, const std::string& baselineFolder,
                           const std::string& stem, const std::vector<std::string>& treeArgs,
                           const std::vector<std::string>& rulesArgs) {
    // The tree programs must run first, because each rule program reads the trees left in its
    // folder. If they differ or fail, the rule programs are skipped, as their input would no
    // longer be comparable.
    Comparison c = compareRuns(ours.c45, ourFolder, baseline.c45, baselineFolder, stem, treeArgs);
    const char* program = "c4.5";
    if (c.verdict == Comparison::same) {
        c = compareRuns(ours.c45rules, ourFolder, baseline.c45rules, baselineFolder, stem,
                        rulesArgs);
        program = "c4.5rules";
    }
    if (c.verdict == Comparison::differ) c.detail = std::string(program) + ", " + c.detail;
    return c;
}

std::string speedUp(double ours, double baseline, const Comparison& comparison) {
    // Failures are tested before the division, so both times are positive there. A timing of -1
    // counts as a failure even when the outputs matched. With ours 0.5 and baseline 1.25 the text
    // is "2.50x".
    if (comparison.verdict == Comparison::oursFailed || ours <= 0) return "(ours failed)";
    if (comparison.verdict == Comparison::baselineFailed || baseline <= 0)
        return "(baseline failed)";
    if (comparison.verdict == Comparison::differ) return "(outputs differ)";
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", baseline / ours);
    return text;
}

void reportDifference(const std::string& dataSet, const Comparison& comparison) {
    if (comparison.verdict != Comparison::differ) return;
    std::printf("  outputs differ on %s: %s\n", dataSet.c_str(), comparison.detail.c_str());
}

bool copyDataSet(const std::string& folder, const std::string& copyFolder,
                 const std::string& stem) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(copyFolder, error);
    if (error) return false;
    for (const char* extension : {".names", ".data", ".test"}) {
        const fs::path from = fs::path(folder) / (stem + extension);
        // Only .test may be absent; a missing .names or .data reaches copy_file, which sets error
        // and makes the copy fail.
        if (!fs::exists(from) && std::string(extension) == ".test") continue;
        fs::copy_file(from, fs::path(copyFolder) / (stem + extension),
                      fs::copy_options::overwrite_existing, error);
        if (error) return false;
    }
    return true;
}

}  // namespace zemri::learner::bench
