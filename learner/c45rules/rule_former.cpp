#include "rule_former.h"

#include <algorithm>

#include "fisher_test.h"

namespace zemri::learner::rules {

RuleFormer::RuleFormer(const DataSet& data, int classCount, TestTable& tests, const DroppingOptions& options)
    : data_(data), tests_(tests), options_(options), estimate_(options.cf) {
  classCases_.assign(static_cast<std::size_t>(classCount), CaseSet(data.size()));
  for (std::size_t i = 0; i < data.size(); ++i) classCases_[static_cast<std::size_t>(data.classOf(i))].insert(i);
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

void RuleFormer::leaf(const TreeNode& node, const std::vector<Condition>& path, std::vector<Rule>& rules) {
  if (node.items < 1) return;
  Rule rule = generalise(path, node.leafClass);
  if (rule.conditions.empty()) return;
  for (const Rule& old : rules) {
    if (old.cls == rule.cls && old.conditions == rule.conditions) return;
  }
  rule.number = static_cast<int>(rules.size()) + 1;
  rules.push_back(std::move(rule));
}

namespace {
// Counts for the rule without condition k (k = 0: with every condition).
struct Tally {
  long total = 0;
  long errors = 0;
};
}  // namespace

Rule RuleFormer::generalise(std::vector<Condition> conditions, ClassNo target) {
  // A test repeated along the path (the same outcome twice) adds nothing.
  std::vector<Condition> unique;
  for (const Condition& c : conditions) {
    if (std::find(unique.begin(), unique.end(), c) == unique.end()) unique.push_back(c);
  }
  conditions = std::move(unique);

  const CaseSet& inClass = classCases_[static_cast<std::size_t>(target)];
  const double n = static_cast<double>(data_.size());
  const float defaultError = static_cast<float>(1.0 - (static_cast<double>(inClass.count()) + 1.0) / (n + 2.0));

  std::vector<const CaseSet*> sets;
  for (const Condition& c : conditions) sets.push_back(&tests_.coverage(c));

  const CaseSet everyCase(data_.size(), true);
  std::vector<CaseSet> before, after;
  std::vector<Tally> tally;
  std::vector<float> pessimistic;
  CaseSet all, others;
  for (;;) {
    const std::size_t k = conditions.size();
    // before[j]: cases satisfying conditions 0..j-1; after[j]: j..k-1.
    if (before.size() < k + 1) {
      before.resize(k + 1, everyCase);
      after.resize(k + 1, everyCase);
    }
    before[0] = everyCase;
    after[k] = everyCase;
    for (std::size_t j = 0; j < k; ++j) before[j + 1].assignBoth(before[j], *sets[j]);
    for (std::size_t j = k; j-- > 0;) after[j].assignBoth(after[j + 1], *sets[j]);
    all = before[k];

    tally.assign(k + 1, {});
    pessimistic.assign(k + 1, 0);
    auto measure = [&](std::size_t slot, const CaseSet& covered) {
      Tally& t = tally[slot];
      t.total = static_cast<long>(covered.count());
      t.errors = t.total - static_cast<long>(CaseSet::countBoth(covered, inClass));
      if (t.total > 0) {
        const float total = static_cast<float>(t.total), errors = static_cast<float>(t.errors);
        pessimistic[slot] = (errors + estimate_.extraErrors(total, errors)) / total;
      } else {
        pessimistic[slot] = defaultError;
      }
    };
    measure(0, all);
    for (std::size_t j = 0; j < k; ++j) {
      others.assignBoth(before[j], after[j + 1]);
      measure(j + 1, others);
    }

    // The condition whose removal gives the lowest pessimistic error (the
    // last such, on a tie), and whether removing it is no worse.
    std::size_t best = 0;
    for (std::size_t d = 1; d <= k; ++d) {
      if (best == 0 || pessimistic[d] <= pessimistic[best]) best = d;
    }
    bool drop = best != 0 && pessimistic[best] <= pessimistic[0];

    if (options_.significance >= 0 && k > 0 && !drop) {
      // Otherwise drop the least significant condition, if it fails the test.
      double worst = -1;
      std::size_t worstAt = 0;
      for (std::size_t d = 1; d <= k; ++d) {
        const long a = tally[0].total - tally[0].errors, b = tally[0].errors;
        const long c = (tally[d].total - tally[d].errors) - a, e = tally[d].errors - b;
        const double p = fisherRightTail(a, b, c, e);
        if (p > worst) {
          worst = p;
          worstAt = d;
        }
      }
      if (worst > options_.significance * (1 + 1e-9)) {
        drop = true;
        best = worstAt;
      }
    }
    if (!drop) break;
    conditions.erase(conditions.begin() + static_cast<long>(best - 1));
    sets.erase(sets.begin() + static_cast<long>(best - 1));
    if (conditions.empty()) break;
  }

  Rule rule;
  rule.cls = target;
  // A rule no better than the class's share of the cases is of no use.
  if (conditions.empty() || tally[0].total == 0 || !(pessimistic[0] < defaultError)) return rule;
  rule.error = pessimistic[0];
  rule.covers = all;
  std::stable_sort(conditions.begin(), conditions.end(), [&](const Condition& a, const Condition& b) {
    return tests_.attributeOf(a) < tests_.attributeOf(b);
  });
  rule.conditions = std::move(conditions);
  return rule;
}

}  // namespace zemri::learner::rules
