// The rule program on a file of several saved trees (windowing trials):
// each tree's rules, the composite rule set, their evaluation on the
// training cases and on the same cases as unseen ones, and the trial
// summary. Nothing may crash, hang or read out of bounds; the report
// holds one "Processing tree" per tree and the composite with more than one.
//   input: [names text "\n%%\n"] data text "\n%%\n" file of trees
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "c45rules/coding_cost.h"
#include "c45rules/rule_saving.h"
#include "c45rules/trial_rulesets.h"
#include "common/data_reader.h"
#include "common/input_error.h"
#include "common/tree_file.h"
#include "fuzz/fuzz_support.h"

using namespace zemri::learner;

namespace {

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 40000) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size), namesText, rest;
    fuzz::splitInput(input, namesText, rest);
    const std::string_view marker = "\n%%\n";
    const auto at = rest.find(marker);
    if (at == std::string_view::npos) return 0;
    const std::string_view dataText = rest.substr(0, at + 1);
    const std::string_view treesText = rest.substr(at + marker.size());
    try {
        Names names = namesText.empty() ? fuzz::fixedNames() : parseNames(namesText, "fuzz.names");
        const DataSet cases = parseData(dataText, "fuzz.data", names);
        const std::vector<Tree> trees = parseTrees(treesText, "fuzz.unpruned", names);
        if (trees.size() > 12) return 0;  // enough to show the composite; keeps runs short

        rules::TestTable tests(names, cases);
        rules::RuleChoice choice;
        if (size % 5 == 0) choice.dropping.significance = 0.2;
        if (size % 2 == 1) choice.method = rules::SearchMethod::Annealing;
        const rules::CodingCost cost(names, cases, tests, size % 7 == 0 ? 0.5 : 1.0);
        RandomStream random;
        std::string out;
        rules::TrialRulesets sets =
            rules::formTrialRulesets(trees, cases, names, tests, cost, choice, random, out);
        if (occurrences(out, "\nProcessing tree ") != trees.size()) std::abort();
        if (sets.composite.has_value() != (trees.size() > 1)) std::abort();
        rules::evaluateTrialRulesets(sets, cases, names, tests, true, out);
        rules::evaluateTrialRulesets(sets, cases, names, tests, false, out);
        if (trees.size() > 1 && occurrences(out, "\n\t\t\t\tAv size = ") != 2) std::abort();
        const SavedRuleSet saved = rules::savedRuleSet(sets.chosen(), tests);
        if (saved.rules.size() != sets.chosen().rules.size()) std::abort();
    } catch (const InputError&) {}
    return 0;
}
