/*
 * Scores a rule set in passes over sets of cases worked out once per rule. Each pass finds the
 * first and second rule that fire on every case, tallies use, errors and advantage from them, and
 * appends a table to the caller's text. When dropping is on, a pass may remove one rule and its
 * firing set together and start again; otherwise it prints the totals and returns the error count.
 * The caller's rule set is changed in place.
 */
#include "c45rules/rule_evaluation.h"

#include <cstdint>
#include <cstdio>
#include <map>

namespace zemri::learner::rules {

namespace {

// The cases of `data` on which each rule fires: those it covers, unless it
// is too unreliable to use.
std::vector<CaseSet> firingSets(const std::vector<Rule>& rules, const DataSet& data,
                                const TestTable& tests) {
    // The test is on the object's address, not its contents: the coverage held by the table
    // indexes the training cases and would not fit another data set.
    const bool training = &data == &tests.trainingData();
    std::map<int, std::vector<CaseSet>> satisfied;  // other data: per test, per outcome
    std::vector<CaseSet> sets;
    for (const Rule& rule : rules) {
        // A rule starts with every case or with none, and the conditions can only remove cases.
        // With error 0.6 the strength is 0.4 and the set starts full; with error 0.75 the strength
        // is 0 and the set stays empty.
        CaseSet s(data.size(), rule.strength() > 0.1f);
        for (const Condition& c : rule.conditions) {
            if (training) {
                s &= tests.coverage(c);
                continue;
            }
            // Several rules may share a test, so its outcome sets are computed on first use and
            // kept for the remaining rules.
            auto at = satisfied.find(c.test);
            if (at == satisfied.end())
                at = satisfied.emplace(c.test, tests.outcomeSets(c.test, data)).first;
            s &= at->second[static_cast<std::size_t>(c.outcome)];
        }
        sets.push_back(std::move(s));
    }
    return sets;
}

template <typename... Args>
void appendf(std::string& out, const char* format, Args... args) {
    // One call adds at most 511 characters; snprintf cuts anything beyond that.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    out += buffer;
}

}  // namespace

std::string formatConfusionMatrix(const std::vector<long>& matrix, const Names& names) {
    const int n = names.classCount();
    std::string out;
    // Above 20 classes there is no matrix, and callers append an empty string.
    if (n > 20) return out;
    out += "\n\n\t";
    for (int c = 0; c < n; ++c) appendf(out, "  (%c)", 'a' + c);
    out += "\t<-classified as\n\t";
    for (int c = 0; c < n; ++c) out += " ----";
    out += "\n";
    for (int row = 0; row < n; ++row) {
        out += "\t";
        for (int col = 0; col < n; ++col) {
            // The matrix is stored row by row: with 3 classes, true class 1 assigned to class 2 is
            // at 1 * 3 + 2 = 5.
            const long v = matrix[static_cast<std::size_t>(row * n + col)];
            if (v != 0) {
                appendf(out, "%5ld", v);
            } else {
                out += "     ";
            }
        }
        appendf(out, "\t(%c): class %s\n", 'a' + row,
                names.classes[static_cast<std::size_t>(row)].c_str());
    }
    out += "\n";
    return out;
}

// Keeps the layout's default of a chosen set, so the confusion matrix is asked for whether or not
// a rule is dropped.
long evaluateRuleSet(RuleSet& set, const DataSet& data, const Names& names, const TestTable& tests,
                     bool dropRules, std::string& out) {
    EvaluationLayout layout;
    layout.dropRules = dropRules;
    return evaluateRuleSet(set, data, names, tests, layout, out);
}

long evaluateRuleSet(RuleSet& set, const DataSet& data, const Names& names, const TestTable& tests,
                     const EvaluationLayout& layout, std::string& out) {
    const bool dropRules = layout.dropRules;
    bool dropped = false;
    std::vector<CaseSet> fires = firingSets(set.rules, data, tests);

    const int classes = names.classCount();
    // Each repeat follows the removal of one rule, so the loop ends after at most one pass more
    // than there are rules.
    for (;;) {
        const std::size_t n = set.rules.size();
        std::vector<long> used(n, 0), wrong(n, 0), better(n, 0), worse(n, 0);
        std::vector<long> matrix(static_cast<std::size_t>(classes * classes), 0);
        long errors = 0;
        // The first and second rule that fire on each case, rule by rule.
        std::vector<std::uint32_t> firstOf(data.size(), static_cast<std::uint32_t>(n));
        std::vector<std::uint32_t> secondOf(data.size(), static_cast<std::uint32_t>(n));
        // Rules are visited in set order, so the first to reach a case is the one that decides it.
        // The value n stands for no rule, and a third or later rule on the same case is ignored.
        for (std::size_t r = 0; r < n; ++r) {
            fires[r].forEach([&](std::size_t i) {
                if (firstOf[i] == n) {
                    firstOf[i] = static_cast<std::uint32_t>(r);
                } else if (secondOf[i] == n) {
                    secondOf[i] = static_cast<std::uint32_t>(r);
                }
            });
        }
        for (std::size_t i = 0; i < data.size(); ++i) {
            const ClassNo actual = data.classOf(i);
            const std::size_t first = firstOf[i];
            ClassNo assigned = set.defaultClass;
            if (first < n) {
                assigned = set.rules[first].cls;
                ++used[first];
                const std::size_t second = secondOf[i];
                // What the case would be called if the first rule were absent: the next firing
                // rule's class, or the default.
                const ClassNo alternative = second < n ? set.rules[second].cls : set.defaultClass;
                // If the rule says A and the alternative is B, a true A counts as better, a true B
                // as worse, and a true C as neither, since both answers are wrong.
                if (alternative != assigned) {
                    if (assigned == actual) {
                        ++better[first];
                    } else if (alternative == actual) {
                        ++worse[first];
                    }
                }
            }
            ++matrix[static_cast<std::size_t>(actual * classes + assigned)];
            if (assigned != actual) {
                ++errors;
                if (first < n) ++wrong[first];
            }
        }

        out += "\nRule  Size  Error  Used  Wrong\t          Advantage\n";
        out += "----  ----  -----  ----  -----\t          ---------\n";
        std::size_t drop = n;
        for (std::size_t k = 0; k < n; ++k) {
            // A rule that decides no case gets no row, which also keeps the error rate from
            // dividing by zero; it stays in the set.
            if (used[k] == 0) continue;
            const Rule& rule = set.rules[k];
            const float errorRate = static_cast<float>(wrong[k]) / static_cast<float>(used[k]);
            appendf(out, "%4d%6d%6.1f%%%6ld%7ld (%.1f%%)\t%6ld (%ld|%ld) \t%s\n", rule.number,
                    rule.size(), static_cast<double>(100 * rule.error), used[k], wrong[k],
                    static_cast<double>(100 * errorRate), better[k] - worse[k], better[k], worse[k],
                    names.classes[static_cast<std::size_t>(rule.cls)].c_str());
            // Only the first harmful rule in order is marked. Better 2 and worse 3 shows an
            // advantage of -1 and marks the rule; a balance of 0 keeps it.
            if (dropRules && drop == n && worse[k] > better[k]) drop = k;
        }
        if (drop < n) {
            appendf(out, "\nDrop rule %d\n", set.rules[drop].number);
            set.rules.erase(set.rules.begin() + static_cast<long>(drop));
            // The firing sets are matched to the rules by position, so both vectors must lose the
            // same element.
            fires.erase(fires.begin() + static_cast<long>(drop));
            dropped = true;
            // The removed rule's cases now fall to later rules or the default, so every tally has
            // to be counted afresh.
            continue;
        }
        const float rate = static_cast<float>(100 * errors) / static_cast<float>(data.size());
        appendf(out, "\nTested %zu, errors %ld (%.1f%%)%s\n", data.size(), errors,
                static_cast<double>(rate), layout.chosen ? "   <<" : "");
        if (layout.chosen || dropped) out += formatConfusionMatrix(matrix, names);
        return errors;
    }
}

}  // namespace zemri::learner::rules
