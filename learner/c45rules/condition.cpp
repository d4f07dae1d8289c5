/*
 * Turns tree nodes into shared, indexed tests and works out which cases satisfy each outcome. A
 * condition carries the index that find returned, and coverage uses it to look up the training
 * cases, building the sets on first request. Threshold tests compare a column of floats word by
 * word; discrete and subset tests map each value code to a branch first. Columns and sets are
 * cached inside const methods, so even read-only use from several threads needs locking.
 */
#include "c45rules/condition.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace zemri::learner::rules {

int TestTable::find(const TreeNode& node) {
    RuleTest t;
    t.kind = node.kind;
    t.attribute = node.tested;
    // Only the fields that the node's kind uses are copied; the others keep their defaults, so
    // they cannot make two equal tests compare as different.
    if (node.kind == NodeKind::Threshold) t.cut = node.cut;
    if (node.kind == NodeKind::Subset) {
        t.subsets = node.subsets;
        // The address takes part in the comparison, so two subset nodes with identical subsets
        // still get separate indexes.
        t.node = &node;
    }
    for (std::size_t k = 0; k < tests_.size(); ++k) {
        if (tests_[k] == t) return static_cast<int>(k);
    }
    tests_.push_back(std::move(t));
    // Grows in step with tests_ so that one index serves both; the empty entry marks sets not
    // built yet.
    coverage_.emplace_back();
    return static_cast<int>(tests_.size() - 1);
}

std::vector<CaseSet> TestTable::outcomeSets(int test, const DataSet& data) const {
    const RuleTest& t = this->test(test);
    const std::size_t n = data.size();
    const std::size_t outcomes =
        t.kind == NodeKind::Threshold ? 2
        : t.kind == NodeKind::Subset
            ? t.subsets.size()
            : static_cast<std::size_t>(
                  names_.attributes[static_cast<std::size_t>(t.attribute)].valueCount());
    std::vector<CaseSet> sets(outcomes, CaseSet(n));
    if (t.kind == NodeKind::Threshold) {
        // A word of 64 comparisons at a time, from the attribute's values in a
        // column (the training data's column is kept).
        const bool training = &data == &data_;
        // These two hold the results for other data, so that the references below stay valid until
        // the return.
        std::vector<float> own;
        CaseSet ownKnown;
        const std::vector<float>& column =
            training ? trainingColumn(t.attribute) : (own = columnOf(data, t.attribute));
        // Must come after the column is fetched, because trainingColumn is what sizes and fills
        // knownTraining_.
        const CaseSet& known = training ? knownTraining_[static_cast<std::size_t>(t.attribute)]
                                        : (ownKnown = knownSet(column));
        for (std::size_t k = 0; k < sets[0].wordCount(); ++k) {
            std::uint64_t low = 0;
            // The last word may be partial: with 70 cases the second word covers 64 to 69, case 64
            // lands in bit 0, and the bits above 5 stay 0.
            const std::size_t end = std::min(n, (k + 1) * 64);
            for (std::size_t i = k * 64; i < end; ++i)
                low |= static_cast<std::uint64_t>(column[i] <= t.cut) << (i & 63);
            sets[0].setWord(k, low);
        }
        // Subtracting from the known cases, not from all of them, keeps unknown values out of the
        // "greater" branch.
        sets[1] = known;
        sets[1].subtract(sets[0]);
        return sets;
    }
    // The outcome of each value code: its branch (the last subset holding
    // it), or none.
    const std::size_t values = static_cast<std::size_t>(
        names_.attributes[static_cast<std::size_t>(t.attribute)].valueCount());
    std::vector<int> outcomeOf(values + 1, -1);
    for (std::size_t v = 1; v <= values; ++v) {
        if (t.kind == NodeKind::Discrete) {
            outcomeOf[v] = v <= outcomes ? static_cast<int>(v) - 1 : -1;
        } else {
            for (std::size_t b = 0; b < t.subsets.size(); ++b) {
                // Codes past the end of a subset's flags count as absent. There is no early exit,
                // so a value flagged in branches 0 and 2 ends up with 2.
                if (v < t.subsets[b].size() && t.subsets[b][v]) outcomeOf[v] = static_cast<int>(b);
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const ValueNo v = data.discrete(i, t.attribute);
        // Such cases join no set, so the outcomes together need not cover all the data.
        if (v <= 0 || static_cast<std::size_t>(v) > values) continue;
        const int o = outcomeOf[static_cast<std::size_t>(v)];
        if (o >= 0) sets[static_cast<std::size_t>(o)].insert(i);
    }
    return sets;
}

std::vector<float> TestTable::columnOf(const DataSet& data, int attribute) {
    std::vector<float> column(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) column[i] = data.continuous(i, attribute);
    return column;
}

CaseSet TestTable::knownSet(const std::vector<float>& column) {
    CaseSet known(column.size());
    for (std::size_t i = 0; i < column.size(); ++i) {
        if (!isUnknown(column[i])) known.insert(i);
    }
    return known;
}

const std::vector<float>& TestTable::trainingColumn(int attribute) const {
    if (columns_.empty()) columns_.resize(names_.attributes.size());
    if (knownTraining_.empty()) knownTraining_.resize(names_.attributes.size());
    std::vector<float>& column = columns_[static_cast<std::size_t>(attribute)];
    // A wrong size means the column has not been read yet. With no training cases the sizes cannot
    // tell, so the empty column is simply rebuilt. The known set is always renewed along with it.
    if (column.size() != data_.size() || data_.size() == 0) {
        column = columnOf(data_, attribute);
        knownTraining_[static_cast<std::size_t>(attribute)] = knownSet(column);
    }
    return column;
}

const CaseSet& TestTable::coverage(const Condition& c) const {
    std::vector<CaseSet>& sets = coverage_[static_cast<std::size_t>(c.test)];
    // All outcomes of the test are built together, so asking for a sibling branch later is only a
    // lookup. The test index must come from find; it is not checked.
    if (sets.empty() || sets.front().universe() != data_.size()) sets = outcomeSets(c.test, data_);
    return sets[static_cast<std::size_t>(c.outcome)];
}

std::string formatCut(float cut) {
    char buffer[64];
    // "%g" keeps six significant digits, so the float nearest 1.7 prints as 1.7, and cuts that
    // differ only beyond that look alike.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(cut));
    return buffer;
}

std::string TestTable::describe(const Condition& c) const {
    const RuleTest& t = test(c.test);
    const Attribute& a = names_.attributes[static_cast<std::size_t>(t.attribute)];
    std::string out = "\t" + a.name;
    switch (t.kind) {
        case NodeKind::Discrete:
            // Outcomes count from 0 but value codes from 1, so outcome 0 names value 1.
            out += " = " + a.valueName(c.outcome + 1);
            break;
        case NodeKind::Threshold:
            out += (c.outcome == 0 ? " <= " : " > ") + formatCut(t.cut);
            break;
        case NodeKind::Subset: {
            const std::vector<bool>& s = t.subsets[static_cast<std::size_t>(c.outcome)];
            std::vector<int> values;
            for (std::size_t v = 1; v < s.size(); ++v) {
                if (s[v]) values.push_back(static_cast<int>(v));
            }
            // A branch with one value reads just like a discrete test, although it is a different
            // test in the table; a branch with none prints " in {}".
            if (values.size() == 1) {
                out += " = " + a.valueName(values[0]);
            } else {
                out += " in {";
                for (std::size_t k = 0; k < values.size(); ++k) {
                    if (k > 0) out += ", ";
                    out += a.valueName(values[k]);
                }
                out += "}";
            }
            break;
        }
        case NodeKind::Leaf:
            break;
    }
    return out;
}

}  // namespace zemri::learner::rules
