/*
 * Reduces the formed rules to an ordered set with a default class. A search picks a subset of
 * rules for each class separately; the classes are then placed one after another, each judged on
 * the cases that earlier ones leave uncovered, and the default class is taken from what remains.
 * The per-class case sets built in the constructor serve all three stages. The random stream is
 * shared by the searches, so the order in which classes are searched affects the draws under
 * annealing.
 */
#include "c45rules/rule_selection.h"

#include "c45rules/subset_search.h"

namespace zemri::learner::rules {

RuleSelector::RuleSelector(const DataSet& data, int classCount, const CodingCost& cost,
                           SearchMethod method)
    : data_(data), classCount_(classCount), cost_(cost), method_(method) {
    classCases_.assign(static_cast<std::size_t>(classCount), CaseSet(data.size()));
    classFreq_.assign(static_cast<std::size_t>(classCount), 0);
    for (std::size_t i = 0; i < data.size(); ++i) {
        classCases_[static_cast<std::size_t>(data.classOf(i))].insert(i);
        ++classFreq_[static_cast<std::size_t>(data.classOf(i))];
    }
}

RuleSet RuleSelector::select(std::vector<Rule> rules, RandomStream& random) const {
    // Must come before the search, whose candidates carry these bits; the rules are the function's
    // own copy.
    for (Rule& rule : rules) rule.bits = cost_.ruleBits(rule);

    // The cases each rule takes part in selecting: none if it is too
    // unreliable to fire.
    const CaseSet none(data_.size());
    std::vector<const CaseSet*> fires;
    fires.reserve(rules.size());
    // A rule with error 0.75 has strength 0 and points to the empty set, so it keeps its index but
    // covers nothing. The pointers lead into the rules vector, which must not grow or shrink while
    // they are in use.
    for (const Rule& rule : rules) fires.push_back(rule.strength() > 0.3 ? &rule.covers : &none);

    std::vector<bool> selected(rules.size(), false);
    for (ClassNo c = 0; c < classCount_; ++c) {
        // Maps the search's answers back to rule indices: if the class owns rules 2 and 5,
        // candidate 1 means rule 5.
        std::vector<std::size_t> ofClass;
        std::vector<SubsetCandidate> candidates;
        for (std::size_t r = 0; r < rules.size(); ++r) {
            if (rules[r].cls != c) continue;
            ofClass.push_back(r);
            candidates.push_back({fires[r], rules[r].bits});
        }
        const SubsetSearch search(cost_, classCases_[static_cast<std::size_t>(c)], random, method_);
        for (int k : search.best(candidates)) selected[ofClass[static_cast<std::size_t>(k)]] = true;
    }

    // Classes in order of fewest false positives on the cases the classes
    // already placed leave uncovered; the first class wins a tie.
    RuleSet set;
    CaseSet covered(data_.size());
    std::vector<bool> placed(static_cast<std::size_t>(classCount_), false);
    for (int pass = 0; pass < classCount_; ++pass) {
        ClassNo bestClass = -1;
        long bestFalse = 0;
        for (ClassNo c = 0; c < classCount_; ++c) {
            if (placed[static_cast<std::size_t>(c)]) continue;
            CaseSet firesHere(data_.size());
            for (std::size_t r = 0; r < rules.size(); ++r) {
                if (selected[r] && rules[r].cls == c) firesHere |= *fires[r];
            }
            // Cases already covered go to a class placed earlier, so firing on them does no harm
            // here. A class with no selected rule has 0 false positives; placing it adds no rules
            // and leaves the covered cases unchanged.
            firesHere.subtract(covered);
            const long falsePositives = static_cast<long>(
                CaseSet::countFirstOnly(firesHere, classCases_[static_cast<std::size_t>(c)]));
            if (bestClass < 0 || falsePositives < bestFalse) {
                bestClass = c;
                bestFalse = falsePositives;
            }
        }
        placed[static_cast<std::size_t>(bestClass)] = true;
        // This class's rules, lowest error first (the earlier rule on a tie).
        for (;;) {
            std::size_t bestRule = rules.size();
            for (std::size_t r = 0; r < rules.size(); ++r) {
                if (selected[r] && rules[r].cls == bestClass &&
                    (bestRule == rules.size() || rules[r].error < rules[bestRule].error)) {
                    bestRule = r;
                }
            }
            if (bestRule == rules.size()) break;
            // Clearing the mark takes the rule out of the next scan, which is what ends this loop.
            selected[bestRule] = false;
            covered |= *fires[bestRule];
            set.rules.push_back(rules[bestRule]);
        }
    }

    // The default class: most cases left uncovered, then most cases overall.
    std::vector<long> uncovered(static_cast<std::size_t>(classCount_), 0);
    // Counts the cases of each class that no placed rule fires on; these are the ones the default
    // class will decide.
    for (ClassNo c = 0; c < classCount_; ++c) {
        uncovered[static_cast<std::size_t>(c)] = static_cast<long>(
            CaseSet::countFirstOnly(classCases_[static_cast<std::size_t>(c)], covered));
    }
    ClassNo def = 0;
    for (ClassNo c = 1; c < classCount_; ++c) {
        const auto cu = static_cast<std::size_t>(c), du = static_cast<std::size_t>(def);
        // With 4 uncovered cases each, a class of 50 cases beats one of 30; if both counts are
        // equal, the lower class number stays.
        if (uncovered[cu] > uncovered[du] ||
            (uncovered[cu] == uncovered[du] && classFreq_[cu] > classFreq_[du]))
            def = c;
    }
    set.defaultClass = def;
    return set;
}

}  // namespace zemri::learner::rules
