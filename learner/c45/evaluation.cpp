/*
 * Runs trees over a set of cases and lays out the numbers of wrongly classified cases as text. The
 * overload for one pair of trees wraps them as a single trial and hands on to the one for several.
 * There the best trial's row is worked out case by case when a matrix is wanted, because each
 * prediction must land in a cell; other rows need only totals, which are remembered per tree.
 * Trees are held by pointer throughout, so they must stay alive and unchanged during the call.
 */
#include "c45/evaluation.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "c45/classifier.h"

namespace zemri::learner::c45 {

namespace {

constexpr int kMaxMatrixClasses = 20;  // a wider matrix is not printed

std::string confusionText(const Names& names, const std::vector<long>& matrix) {
    const int classes = names.classCount();

    std::string out = "\n\n\t";
    char cell[32];
    for (int col = 0; col < classes; ++col) {
        // Classes are lettered from 'a'; the limit of 20 classes keeps the last letter at 't'.
        std::snprintf(cell, sizeof cell, "  (%c)", 'a' + col);
        out += cell;
    }
    out += "\t<-classified as\n\t";
    for (int col = 0; col < classes; ++col) out += " ----";
    out += "\n";
    for (int row = 0; row < classes; ++row) {
        out += "\t";
        for (int col = 0; col < classes; ++col) {
            // Rows are real classes and columns predicted ones, stored row after row: with 3
            // classes, row 1 and column 2 is cell 5.
            long n = matrix[static_cast<std::size_t>(row * classes + col)];
            if (n) {
                std::snprintf(cell, sizeof cell, "%5ld", n);
                out += cell;
            } else {
                // A zero is left blank, in the same five characters a count takes, so that the
                // columns stay aligned.
                out += "     ";
            }
        }
        std::snprintf(cell, sizeof cell, "\t(%c): class ", 'a' + row);
        out += cell + names.classes[static_cast<std::size_t>(row)] + "\n";
    }
    out += "\n";
    return out;
}

// Same tests and the same leaf figures that classification uses (errors
// aside), bit for bit.
bool classifiesAlike(const TreeNode& a, const TreeNode& b) {
    if (a.kind != b.kind || a.leafClass != b.leafClass || a.items != b.items ||
        a.classDist != b.classDist)
        return false;
    if (a.isLeaf()) return true;
    // All test fields are compared whatever the kind of node. A difference in one that the kind
    // doesn't use merely costs a second run over the cases, never a wrong count. Equal branch
    // counts are needed before the loop below may index both trees.
    if (a.tested != b.tested || a.cut != b.cut || a.subsets != b.subsets ||
        a.branches.size() != b.branches.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.branches.size(); ++i) {
        if (!classifiesAlike(*a.branches[i], *b.branches[i])) return false;
    }
    return true;
}

}  // namespace

std::string evaluationTable(const Names& names, const DataSet& cases, const TreeNode& raw,
                            const TreeNode& pruned, bool confusionMatrix) {
    // Best trial 0 is the only trial here, so its row gets the "<<" mark and the matrix, if
    // wanted, is its own.
    return evaluationTable(names, cases, {TrialTrees{&raw, &pruned}}, 0, false, confusionMatrix);
}

std::string evaluationTable(const Names& names, const DataSet& cases,
                            const std::vector<TrialTrees>& trials, int best, bool trialColumn,
                            bool confusionMatrix) {
    const int classes = names.classCount();
    // Too many classes switch the matrix off quietly. From here on this flag guards each use of
    // the vector, which is empty when the flag is false.
    confusionMatrix = confusionMatrix && classes <= kMaxMatrixClasses;
    std::vector<long> matrix(confusionMatrix ? static_cast<std::size_t>(classes * classes) : 0, 0);
    Classifier classifier(classes);

    std::string out = "\n";
    if (trialColumn) {
        out += "Trial\t Before Pruning           After Pruning\n";
        out += "-----\t----------------   ---------------------------\n";
    } else {
        out += "\t Before Pruning           After Pruning\n";
        out += "\t----------------   ---------------------------\n";
    }
    out += "\tSize      Errors   Size      Errors   Estimate\n\n";
    // Errors of a tree on the cases; a tree equal to one counted before (the
    // trials often grow the same tree) is not run again.
    std::vector<std::pair<const TreeNode*, long>> counted;
    const auto errorsOf = [&](const TreeNode& tree) {
        for (const auto& [seen, errors] : counted) {
            // The address test is the cheap one and goes first; sameTree then finds equal trees
            // stored apart.
            if (seen == &tree || sameTree(*seen, tree)) return errors;
        }
        long errors = 0;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            if (classifier.classify(cases.row(i), tree) != cases.classOf(i)) ++errors;
        }
        counted.emplace_back(&tree, errors);
        return errors;
    };
    const double n = static_cast<double>(cases.size());
    for (std::size_t t = 0; t < trials.size(); ++t) {
        const TreeNode& raw = *trials[t].raw;
        const TreeNode& pruned = *trials[t].pruned;
        const bool isBest = static_cast<int>(t) == best;
        long rawErrors = 0, prunedErrors = 0;
        // This row bypasses errorsOf, since remembered totals couldn't fill the matrix. Its own
        // totals aren't remembered either, so an equal tree in a later trial is run once more.
        if (confusionMatrix && isBest) {
            // When pruning changed nothing the trees classify alike.
            const bool alike = classifiesAlike(raw, pruned);
            for (std::size_t i = 0; i < cases.size(); ++i) {
                const ClassNo real = cases.classOf(i);
                const ClassNo predicted = classifier.classify(cases.row(i), pruned);
                if ((alike ? predicted : classifier.classify(cases.row(i), raw)) != real)
                    ++rawErrors;
                if (predicted != real) ++prunedErrors;
                ++matrix[static_cast<std::size_t>(real * classes + predicted)];
            }
        } else {
            prunedErrors = errorsOf(pruned);
            // The pruned tree is counted first so that its total can stand for the raw tree when
            // both classify alike.
            rawErrors = classifiesAlike(raw, pruned) ? prunedErrors : errorsOf(raw);
        }
        char line[256];
        if (trialColumn) {
            std::snprintf(line, sizeof line, "%4d", static_cast<int>(t));
            out += line;
        }
        // With 150 cases, 3 errors show as 2.0%. The estimate comes from the pruned tree's root
        // alone, not from these cases: 4.5 errors on 150 items show as 3.0%, whichever set is
        // being evaluated.
        std::snprintf(
            line, sizeof line, "\t%4d  %3ld(%4.1f%%)   %4d  %3ld(%4.1f%%)    (%4.1f%%)%s\n",
            treeSize(raw), rawErrors, 100.0 * rawErrors / n, treeSize(pruned), prunedErrors,
            100.0 * prunedErrors / n, static_cast<double>(100 * pruned.errors / pruned.items),
            isBest ? "   <<" : "");
        out += line;
    }
    if (confusionMatrix) out += confusionText(names, matrix);
    return out;
}

}  // namespace zemri::learner::c45
