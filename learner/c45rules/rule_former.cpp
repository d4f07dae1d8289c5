#include "c45rules/rule_former.h"

#include <algorithm>

#include "c45rules/condition_order.h"

namespace zemri::learner::rules {

RuleFormer::RuleFormer(const DataSet& data, int classCount, TestTable& tests,
                       const DroppingOptions& options)
    : data_(data), tests_(tests), options_(options), estimate_(options.cf) {
    classCases_.assign(static_cast<std::size_t>(classCount), CaseSet(data.size()));
    for (std::size_t i = 0; i < data.size(); ++i)
        classCases_[static_cast<std::size_t>(data.classOf(i))].insert(i);
}

void RuleFormer::formRules(const TreeNode& tree, std::vector<Rule>& rules) {
    // Depth-first, branches in order, without recursion: a saved tree may be deep.
    struct Step {
        const TreeNode* node;
        int test;
        int next;  // next branch to enter
    };
    std::vector<Step> stack;
    std::vector<Condition> path;
    auto enter = [&](const TreeNode& node) {
        if (node.isLeaf()) {
            leaf(node, path, rules);
        } else {
            stack.push_back({&node, tests_.find(node), 0});
        }
    };
    enter(tree);
    while (!stack.empty()) {
        Step& top = stack.back();
        if (top.next > 0) path.pop_back();
        if (top.next == top.node->forks()) {
            stack.pop_back();
            continue;
        }
        const int b = top.next++;
        path.push_back({top.test, b});
        enter(*top.node->branches[static_cast<std::size_t>(b)]);
    }
}

void RuleFormer::leaf(const TreeNode& node, const std::vector<Condition>& path,
                      std::vector<Rule>& rules) {
    if (node.items < 1) return;
    Rule rule = generalise(path, node.leafClass);
    if (rule.conditions.empty()) return;
    for (Rule& old : rules) {
        if (old.cls == rule.cls && repeats(rule, old, tests_)) {
            old.error = std::max(old.error, rule.error);
            return;
        }
    }
    rule.number = static_cast<int>(rules.size()) + 1;
    rules.push_back(std::move(rule));
}

bool RuleFormer::repeats(const Rule& rule, const Rule& earlier, const TestTable& tests) {
    if (rule.size() != earlier.size()) return false;
    for (std::size_t k = 0; k < rule.conditions.size(); ++k) {
        const Condition& a = rule.conditions[k];
        const Condition& b = earlier.conditions[k];
        if (a.test != b.test) return false;
        if (tests.test(a.test).kind == NodeKind::Discrete && a.outcome != b.outcome) return false;
    }
    return true;
}

namespace {
// Cases that meet the conditions counted (all, or all but one).
struct Tally {
    long total = 0;
    long errors = 0;
};
}  // namespace

Rule RuleFormer::generalise(std::vector<Condition> conditions, ClassNo target) {
    // A test repeated along the path (the same outcome twice) adds nothing.
    std::vector<Condition> path;
    for (const Condition& c : conditions) {
        if (std::find(path.begin(), path.end(), c) == path.end()) path.push_back(c);
    }
    std::vector<bool> kept(path.size(), true);

    const CaseSet& inClass = classCases_[static_cast<std::size_t>(target)];
    const double n = static_cast<double>(data_.size());
    const float defaultError =
        static_cast<float>(1.0 - (static_cast<double>(inClass.count()) + 1.0) / (n + 2.0));

    const CaseSet everyCase(data_.size(), true);
    std::vector<CaseSet> before, after;
    std::vector<Tally> tally;
    std::vector<float> pessimistic;
    std::vector<std::size_t> live;  // path slots still kept
    CaseSet all, others;
    // A rule that covers no case loses its best condition whatever that
    // costs. When none of the removals leaves a cover free of errors, the
    // rule must earn its place: the rate it has when it first covers cases
    // must be below the class's default rate as well as its final rate.
    bool mustEarn = false;
    float entryRate = -1;
    for (;;) {
        live.clear();
        for (std::size_t s = 0; s < path.size(); ++s) {
            if (kept[s]) live.push_back(s);
        }
        const std::size_t k = live.size();
        if (k == 0) break;
        // before[j]: cases meeting live conditions 0..j-1; after[j]: j..k-1.
        if (before.size() < k + 1) {
            before.resize(k + 1, everyCase);
            after.resize(k + 1, everyCase);
        }
        before[0] = everyCase;
        after[k] = everyCase;
        for (std::size_t j = 0; j < k; ++j)
            before[j + 1].assignBoth(before[j], tests_.coverage(path[live[j]]));
        for (std::size_t j = k; j-- > 0;)
            after[j].assignBoth(after[j + 1], tests_.coverage(path[live[j]]));
        all = before[k];

        tally.assign(k + 1, {});
        pessimistic.assign(k + 1, 0);
        auto measure = [&](std::size_t slot, const CaseSet& covered) {
            Tally& t = tally[slot];
            t.total = static_cast<long>(covered.count());
            t.errors = t.total - static_cast<long>(CaseSet::countBoth(covered, inClass));
            if (t.total > 0) {
                const float total = static_cast<float>(t.total),
                            errors = static_cast<float>(t.errors);
                pessimistic[slot] = (errors + estimate_.extraErrors(total, errors)) / total;
            } else {
                // A cover of no case tells nothing about the conditions: it is
                // rated as the class's default rate, what a rule with no
                // condition at all would be worth.
                pessimistic[slot] = defaultError;
            }
        };
        measure(0, all);
        for (std::size_t j = 0; j < k; ++j) {
            others.assignBoth(before[j], after[j + 1]);
            measure(j + 1, others);
        }

        // The condition whose removal gives the lowest pessimistic error (the
        // last such, on a tie).
        std::size_t best = 1;
        for (std::size_t d = 2; d <= k; ++d) {
            if (pessimistic[d] <= pessimistic[best]) best = d;
        }
        // The best removal is made when it does not raise the pessimistic
        // rate, or, with the significance test, when some condition left fails
        // the test. A rule that covers no case always loses the best one.
        const bool noCover = tally[0].total == 0;
        if (noCover && !mustEarn) {
            mustEarn = std::none_of(tally.begin() + 1, tally.end(),
                                    [](const Tally& t) { return t.errors == 0; });
        }
        if (!noCover && mustEarn && entryRate < 0) entryRate = pessimistic[0];
        bool drop = noCover || pessimistic[best] <= pessimistic[0];
        if (options_.significance >= 0 && !drop) {
            for (std::size_t d = 1; d <= k && !drop; ++d) {
                ConditionTable table;
                table.rightMeets = tally[0].total - tally[0].errors;
                table.wrongMeets = tally[0].errors;
                table.rightFails = (tally[d].total - tally[d].errors) - table.rightMeets;
                table.wrongFails = tally[d].errors - table.wrongMeets;
                if (fisher_.probability(table) > options_.significance) drop = true;
            }
        }
        if (!drop) break;
        kept[live[best - 1]] = false;
    }

    Rule rule;
    rule.cls = target;
    // A rule no better than the class's share of the cases is of no use.
    if (live.empty() || !(pessimistic[0] < defaultError)) return rule;
    if (mustEarn && !(entryRate < defaultError)) return rule;
    rule.error = pessimistic[0];
    rule.covers = all;
    rule.conditions = orderConditions(path, kept, tests_);
    return rule;
}

}  // namespace zemri::learner::rules
