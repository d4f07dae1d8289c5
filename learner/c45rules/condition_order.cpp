/*
 * Puts a rule's remaining conditions in print order by repeated selection over an array of slots,
 * some of them empty. The comparison can contradict itself, so the result depends on where each
 * condition sits as the swaps proceed, and a library sort cannot stand in for the loop.
 */
#include "c45rules/condition_order.h"

#include <optional>
#include <utility>

namespace zemri::learner::rules {

namespace {
int rank(NodeKind kind) {
    switch (kind) {
        case NodeKind::Discrete:
            return 0;
        case NodeKind::Threshold:
            return 1;
        default:
            return 2;
    }
}
}  // namespace

bool goesAhead(const RuleTest& x, const RuleTest& y) {
    if (x.attribute < y.attribute) return true;
    // A threshold on attribute 0 and a discrete test on attribute 1 each go ahead of the other:
    // one by attribute, one by kind.
    if (rank(x.kind) < rank(y.kind)) return true;
    return x.attribute == y.attribute && x.kind == NodeKind::Threshold &&
           y.kind == NodeKind::Threshold && x.cut < y.cut;
}

std::vector<Condition> orderConditions(const std::vector<Condition>& path,
                                       const std::vector<bool>& kept, const TestTable& tests) {
    std::vector<std::optional<Condition>> slots(path.size());
    std::size_t count = 0;
    for (std::size_t k = 0; k < path.size(); ++k) {
        if (kept[k]) {
            slots[k] = path[k];
            ++count;
        }
    }
    for (std::size_t position = 0; position < count; ++position) {
        // The past-the-end index means no candidate yet. Slots from position onward still hold
        // count - position conditions, so one is always found.
        std::size_t candidate = slots.size();
        for (std::size_t k = position; k < slots.size(); ++k) {
            if (!slots[k]) continue;
            if (candidate == slots.size() ||
                goesAhead(tests.test(slots[k]->test), tests.test(slots[candidate]->test))) {
                candidate = k;
            }
        }
        // The displaced entry, possibly empty, moves to the candidate's old slot and is scanned
        // from there in later rounds.
        std::swap(slots[position], slots[candidate]);
    }
    std::vector<Condition> ordered;
    ordered.reserve(count);
    for (std::size_t k = 0; k < count; ++k) ordered.push_back(*slots[k]);
    return ordered;
}

}  // namespace zemri::learner::rules
