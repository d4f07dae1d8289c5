/*
 * Takes the trees of one run through rule forming, selection and evaluation, appending the
 * listings and tables to a text buffer. formTrialRulesets fills the sets, and
 * evaluateTrialRulesets reads from the presence of a composite whether to print one table or a
 * table per set with a closing summary. One selector and one random stream serve the whole run, so
 * the order of the trees affects the draws.
 */
#include "c45rules/trial_rulesets.h"

#include <utility>

#include "c45rules/composite_rules.h"
#include "c45rules/rule_evaluation.h"
#include "c45rules/rule_listing.h"
#include "c45rules/trial_summary.h"

namespace zemri::learner::rules {

TrialRulesets formTrialRulesets(const std::vector<Tree>& trees, const DataSet& data,
                                const Names& names, TestTable& tests, const CodingCost& cost,
                                const RuleChoice& choice, RandomStream& random, std::string& out,
                                const std::function<void()>& flush) {
    RuleFormer former(data, names.classCount(), tests, choice.dropping);
    const RuleSelector selector(data, names.classCount(), cost, choice.method);
    TrialRulesets sets;
    for (std::size_t t = 0; t < trees.size(); ++t) {
        out += "\n------------------\nProcessing tree " + std::to_string(t) + "\n";
        std::vector<Rule> formed;
        former.formRules(*trees[t], formed);
        sets.trees.push_back(selector.select(std::move(formed), random));
        out += "\nFinal rules from tree " + std::to_string(t) + ":\n";
        out += formatRuleSet(sets.trees.back(), tests, names);
        if (flush) flush();
    }
    if (trees.size() > 1) {
        // Has to follow the loop: the candidates come from the sets already selected for the
        // trees, and the draws come after theirs.
        sets.composite = selector.select(compositeCandidates(sets.trees, tests), random);
        out += "\nComposite ruleset:\n" + formatRuleSet(*sets.composite, tests, names);
    }
    return sets;
}

void evaluateTrialRulesets(TrialRulesets& sets, const DataSet& data, const Names& names,
                           const TestTable& tests, bool training, std::string& out) {
    EvaluationLayout layout;
    layout.dropRules = training;
    if (!sets.composite) {
        evaluateRuleSet(sets.trees.front(), data, names, tests, layout, out);
        return;
    }
    std::vector<TrialRow> rows;
    // The trees' sets are evaluated with this off and the composite with it on, matching the set
    // that TrialRulesets::chosen() returns.
    layout.chosen = false;
    for (std::size_t t = 0; t < sets.trees.size(); ++t) {
        out += "\nRuleset " + std::to_string(t) + ":\n";
        TrialRow row;
        row.errors = evaluateRuleSet(sets.trees[t], data, names, tests, layout, out);
        // Read after the evaluation, which may drop rules on the training cases, so the size
        // counts the rules left.
        row.size = static_cast<long>(sets.trees[t].rules.size());
        rows.push_back(row);
    }
    layout.chosen = true;
    out += "\nComposite ruleset:\n";
    TrialRow composite;
    composite.errors = evaluateRuleSet(*sets.composite, data, names, tests, layout, out);
    composite.size = static_cast<long>(sets.composite->rules.size());
    out += formatTrialSummary(rows, composite, data.size());
}

}  // namespace zemri::learner::rules
