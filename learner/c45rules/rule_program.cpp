/*
 * Carries one run from input files to report. Names are read first because the data and tree
 * readers need them; the trees are checked for depth before rules are formed from them. The
 * resulting trial sets are evaluated on the training cases, the chosen one is saved, and the same
 * sets are then evaluated on the test cases if asked. Report text gathers in one string that is
 * written out at each stage.
 */
#include "c45rules/rule_program.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "c45rules/coding_cost.h"
#include "c45rules/rule_saving.h"
#include "c45rules/trial_rulesets.h"
#include "common/data_reader.h"
#include "common/input_error.h"
#include "common/names_reader.h"
#include "common/tree_file.h"

namespace zemri::learner::rules {

namespace {

// No tree that c4.5 grows comes near this depth; a deeper one is damaged
// and would make rule forming take forever.
constexpr int kMaxTreeDepth = 1000;

// Walks the tree with its own stack, so that even a very deep tree cannot exhaust the call stack
// while being measured. The root counts as 0, so a lone leaf has depth 0.
int treeDepth(const TreeNode& root) {
    int deepest = 0;
    std::vector<std::pair<const TreeNode*, int>> stack{{&root, 0}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, depth);
        for (const Tree& b : node->branches) stack.push_back({b.get(), depth + 1});
    }
    return deepest;
}

// Emptying the string after the flush lets the caller go on appending to it without printing
// anything twice.
void emit(std::FILE* out, std::string& text) {
    std::fputs(text.c_str(), out);
    std::fflush(out);
    text.clear();
}
}  // namespace

void runRuleProgram(const Options& options, std::FILE* out) {
    const std::string& stem = options.stem;
    Names names = readNamesFile(stem + ".names");
    const DataSet data = readDataFile(stem + ".data", names);

    std::string text = "\nRead " + std::to_string(data.size()) + " cases (" +
                       std::to_string(names.attributeCount()) + " attributes) from " + stem + "\n";
    emit(out, text);

    const std::string treeFile = stem + ".unpruned";
    const std::vector<Tree> trees = loadTrees(treeFile, names);
    for (const Tree& tree : trees) {
        if (treeDepth(*tree) > kMaxTreeDepth) {
            throw InputError(
                treeFile, 0,
                "the tree is deeper than " + std::to_string(kMaxTreeDepth) + " levels");
        }
    }

    TestTable tests(names, data);
    RuleChoice choice;
    // The options hold percentages and the rule former wants fractions: 25 becomes 0.25 and -F 20
    // becomes 0.2. A negative level stays -1, which means no Fisher test.
    choice.dropping.cf = options.cf / 100;
    choice.dropping.significance = options.significance >= 0 ? options.significance / 100 : -1;
    choice.method = options.annealing ? SearchMethod::Annealing : SearchMethod::Climbing;
    const CodingCost cost(names, data, tests, options.redundancy);
    RandomStream random;
    TrialRulesets sets = formTrialRulesets(trees, data, names, tests, cost, choice, random, text,
                                           [&] { emit(out, text); });

    text += "\n\nEvaluation on training data (" + std::to_string(data.size()) + " items):\n";
    evaluateTrialRulesets(sets, data, names, tests, true, text);
    emit(out, text);
    // Saved after the training evaluation, which may drop rules, so that the file holds the set as
    // it stands afterwards.
    saveRules(stem + ".rules", savedRuleSet(sets.chosen(), tests), names);

    // The rules are already saved here, so a test file that cannot be read ends the run without
    // losing them.
    if (options.testUnseen) {
        const DataSet unseen = readDataFile(stem + ".test", names);
        text += "\nEvaluation on test data (" + std::to_string(unseen.size()) + " items):\n";
        evaluateTrialRulesets(sets, unseen, names, tests, false, text);
        emit(out, text);
    }
}

}  // namespace zemri::learner::rules
