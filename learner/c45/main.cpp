// c4.5: grows a decision tree from STEM.names and STEM.data, prunes it,
// prints both, saves them (STEM.unpruned, STEM.tree) for c4.5rules, and
// evaluates them on the training cases (and with -u on STEM.test). With
// windowing it grows one tree per trial and keeps the best.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "c45/evaluation.h"
#include "c45/options.h"
#include "c45/pruner.h"
#include "c45/soft_thresholds.h"
#include "c45/tree_builder.h"
#include "c45/tree_printer.h"
#include "c45/windowing.h"
#include "c45/working_set.h"
#include "common/data_reader.h"
#include "common/input_error.h"
#include "common/large_stack.h"
#include "common/names_reader.h"
#include "common/output_status.h"
#include "common/tree_file.h"
#include "dialogue/terminal_output.h"

namespace zemri::learner::c45 {
namespace {

// Writes by length and without a format, so a percent sign in a name or a tree comes out as it is.
void print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Both trees are kept to the end of the run, because the evaluation compares them. The pruned one
// starts as a copy, so pruning leaves the raw one as it was grown.
struct TrialResult {
    Tree raw;
    Tree pruned;
};

// Returns 0 on success and after the help text; failures leave as exceptions, which runGuarded
// turns into messages.
int run(int argc, char** argv) {
    const char* const header =
        "\nZemri+ c4.5 decision tree learner\n---------------------------------\n\n";
    Options parsed;
    try {
        parsed = parseOptions(argc, argv);
    } catch (...) {
        // The header goes out before the exception travels on, so the message printed by
        // runGuarded stands below it. The help text, in contrast, is printed without the header.
        print(header);
        throw;
    }
    const Options& options = parsed;
    if (options.help) {
        print(kHelpText);
        return 0;
    }
    print(header);
    print(describeOptions(options));

    Names names = readNamesFile(options.stem + ".names");
    const DataSet data = readDataFile(options.stem + ".data", names);
    const int n = static_cast<int>(data.size());
    print("\nRead " + std::to_string(n) + " cases (" + std::to_string(names.attributeCount()) +
          " attributes) from " + options.stem + ".data\n");

    WorkingSet cases(data);
    BuildOptions build;
    build.gainRatio = options.gainRatio;
    build.valueSubsets = options.valueSubsets;
    build.minObjs = options.minObjs;
    const std::string unprunedFile = options.stem + ".unpruned";

    std::vector<TrialResult> trials;
    int best = 0;
    if (options.windowing) {
        // The window chosen for a single case would be two cases: take the one.
        const int window = options.window ? options.window : std::min(defaultWindow(n), n);
        // The default is capped at n above, so only a window set in the options can be too large
        // here; hence the message names -w.
        if (window > n) {
            throw InputError("the initial window of " + std::to_string(window) +
                             " cases (-w) is larger than the " + std::to_string(n) +
                             " training cases");
        }
        // Zero stands for "not set", as with the window. The default follows from the window
        // really in use, so this must come after it is settled.
        const int increment = options.increment ? options.increment : defaultIncrement(window);
        Windowing windowing(names, cases, build, window, increment);
        for (int t = 0; t < options.trials; ++t) {
            print("\n--------\nTrial " + std::to_string(t) + "\n--------\n\n");
            TrialResult trial;
            trial.raw = windowing.trial(print);
            print("\n" + printTree(*trial.raw, names));
            // The unpruned file takes one tree per trial, in trial order: the first is saved and
            // the others are appended.
            if (t == 0) {
                saveTree(unprunedFile, *trial.raw, names);
            } else {
                appendTree(unprunedFile, *trial.raw, names);
            }
            trial.pruned = copyTree(*trial.raw);
            // The confidence is held in percent and passed on as a fraction, so 25 becomes 0.25.
            // The result of prune decides whether a simplified tree is shown.
            if (Pruner(names, cases, options.cf / 100, options.valueSubsets).prune(*trial.pruned)) {
                print("\nSimplified " + printTree(*trial.pruned, names));
            }
            // The first trial of strictly fewest estimated errors is the best.
            if (t > 0 &&
                trial.pruned->errors < trials[static_cast<std::size_t>(best)].pruned->errors)
                best = t;
            // Added only after the comparison, so that trials[best] there is an earlier trial.
            // Estimates of 5.2, 4.8 and 4.8 leave best at 1.
            trials.push_back(std::move(trial));
        }
        print("\n--------\n");
    } else {
        TrialResult trial;
        // The single tree becomes trial 0 and best keeps its initial 0, so the steps after this
        // branch need no special case.
        trial.raw = TreeBuilder(names, cases, build).build();
        print("\n" + printTree(*trial.raw, names));
        saveTree(unprunedFile, *trial.raw, names);
        trial.pruned = copyTree(*trial.raw);
        if (Pruner(names, cases, options.cf / 100, options.valueSubsets).prune(*trial.pruned)) {
            print("\nSimplified " + printTree(*trial.pruned, names));
        }
        trials.push_back(std::move(trial));
    }

    // A reference, not a copy: softening changes the tree held in trials, which is the one then
    // saved and evaluated.
    TreeNode& chosen = *trials[static_cast<std::size_t>(best)].pruned;
    if (options.probThresholds) {
        std::string heading = "Softening thresholds";
        if (options.windowing) heading += " for best tree from trial " + std::to_string(best);
        print(heading + "\n");
        // Must come before the save below, or STEM.tree would lack the softened thresholds.
        print(softenThresholds(chosen, names, data));
        print("\n" + printTree(chosen, names));
    }

    saveTree(options.stem + ".tree", chosen, names);
    // The number of trials decides, not the windowing option: windowing with a single trial gets
    // the short message too.
    if (trials.size() == 1) {
        print("\nTree saved\n");
    } else {
        print("\nBest tree from trial " + std::to_string(best) + " saved\n");
    }

    // The evaluation ignores soft bounds: it classifies on the cuts alone.
    std::vector<TrialTrees> table;
    // These pointers borrow from trials, which must not be changed while the table is in use. Both
    // evaluations below share it.
    for (const TrialResult& t : trials) table.push_back({t.raw.get(), t.pruned.get()});
    const bool trialColumn = trials.size() > 1;
    print("\n\nEvaluation on training data (" + std::to_string(n) + " items):\n");
    print(evaluationTable(names, data, table, best, trialColumn, false));

    if (options.evaluateTest) {
        // Read only after the trees are saved, so an unreadable test file ends the run with an
        // error but doesn't cost the trees.
        const DataSet test = readDataFile(options.stem + ".test", names);
        print("\nEvaluation on test data (" + std::to_string(test.size()) + " items):\n");
        print(evaluationTable(names, test, table, best, trialColumn, true));
    }
    return 0;
}

}  // namespace
}  // namespace zemri::learner::c45

namespace {

// Carries the arguments in and the exit status out through the single pointer that runGuarded
// receives. The status starts as failure, and only a normal return from run replaces it.
struct Run {
    int argc;
    char** argv;
    int status = 1;
};

// Handlers are tried in order, so the one for std::exception stands last; placed earlier, it would
// also take std::bad_alloc and hide its own message.
void runGuarded(void* arg) {
    Run& r = *static_cast<Run*>(arg);
    try {
        r.status = zemri::learner::c45::run(r.argc, r.argv);
    } catch (const zemri::learner::c45::IllegalOptionValue& e) {
        std::printf("    Options:\n%s\n", e.what());
    } catch (const zemri::learner::InputError& e) {
        std::printf("\n%s\n", e.what());
    } catch (const std::bad_alloc&) {
        std::printf("\nERROR: out of memory\n");
    } catch (const std::exception& e) {
        std::printf("\nERROR: %s\n", e.what());
    }
    // Done after a failure as well, so that the error text isn't left in the buffer.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    // Growing, pruning and printing recurse once per tree level, and trees on
    // continuous attributes can be thousands of levels deep: a 1 GB stack
    // (only the part used is ever committed).
    zemri::learner::failWritesToClosedPipes();
    zemri::learner::dialogue::speakUtf8OnTerminal();
    Run r{argc, argv};
    // r lives in this frame and its status is read on the next line, so the call may return only
    // once runGuarded has ended.
    zemri::learner::runOnLargeStack(std::size_t{1} << 30, runGuarded, &r);
    return zemri::learner::finishOutput("c4.5", r.status);
}
