#include "c45/working_set.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace zemri::learner::c45 {

WorkingSet::WorkingSet(const DataSet& data)
    : data_(&data), item_(data.size()), weight_(data.size(), 1.0f) {
    std::iota(item_.begin(), item_.end(), 0);
    const std::size_t n = data.size();
    columns_.resize(n * static_cast<std::size_t>(data.attributeCount()));
    class_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const AttValue* row = data.row(i);
        for (int a = 0; a < data.attributeCount(); ++a)
            columns_[static_cast<std::size_t>(a) * n + i] = row[a];
        class_[i] = data.classOf(i);
    }
    hasUnknown_.assign(static_cast<std::size_t>(data.attributeCount()), false);
    for (int a = 0; a < data.attributeCount(); ++a) {
        const AttValue* col = column(a);
        for (std::size_t i = 0; i < n && !hasUnknown_[static_cast<std::size_t>(a)]; ++i) {
            // Ignored attributes read as 0 too; they are never tested.
            hasUnknown_[static_cast<std::size_t>(a)] =
                isUnknown(col[i].continuous) || col[i].discrete == kUnknownValue;
        }
    }
}

void WorkingSet::swap(int a, int b) {
    std::swap(item_[static_cast<std::size_t>(a)], item_[static_cast<std::size_t>(b)]);
    std::swap(weight_[static_cast<std::size_t>(a)], weight_[static_cast<std::size_t>(b)]);
}

void WorkingSet::resetWeights() {
    std::fill(weight_.begin(), weight_.end(), 1.0f);
    allKnown = true;
}

ItemCount WorkingSet::countItems(int first, int last) const {
    if (allKnown) return static_cast<ItemCount>(last - first + 1);
    ItemCount sum = 0;
    for (int i = first; i <= last; ++i) sum += weight_[static_cast<std::size_t>(i)];
    return sum;
}

namespace {

struct SortEntry {
    float value;
    int item;
    float weight;
};

// The classic partition (last element as pivot, equal values gathered next
// to it) keeps equal values in the order the classic program leaves them.
// Runs of more than kExactUpTo cases that recurse too deep (nearly sorted
// data) finish with a library sort instead, so sorting stays O(n log n);
// shorter runs are partitioned the classic way to the end (at worst some
// 10^7 steps), so their equal values end in the classic order. The stack
// stays shallow either way: the smaller side recurses.
constexpr int kExactUpTo = 4096;

void quicksort(SortEntry* e, int first, int last, int depth) {
    while (first < last) {
        // On a run already in order the partition moves nothing and leaves a
        // run in order, down to the end: it is left as it is, in one pass.
        int sorted = first;
        while (sorted < last && e[sorted].value <= e[sorted + 1].value) ++sorted;
        if (sorted == last) return;
        if (depth-- <= 0 && last - first >= kExactUpTo) {
            std::stable_sort(e + first, e + last + 1, [](const SortEntry& a, const SortEntry& b) {
                return a.value < b.value;
            });
            return;
        }
        const float pivot = e[last].value;
        int middle = first;
        for (int i = first; i < last; ++i) {
            if (e[i].value <= pivot) {
                if (i != middle) std::swap(e[middle], e[i]);
                ++middle;
            }
        }
        int lower = middle - 1;
        for (int i = lower; i >= first; --i) {
            if (e[i].value == pivot) {
                if (i != lower) std::swap(e[lower], e[i]);
                --lower;
            }
        }
        std::swap(e[middle], e[last]);
        // Recurse into the smaller side, loop on the larger one.
        if (lower - first < last - (middle + 1)) {
            quicksort(e, first, lower, depth);
            first = middle + 1;
        } else {
            quicksort(e, middle + 1, last, depth);
            last = lower;
        }
    }
}

}  // namespace

// Sorts a copy of the run's values with their cases and weights, then
// writes the order back: the same moves as sorting in place, on
// contiguous memory.
void WorkingSet::sortByValue(int first, int last, int att) {
    const int n = last - first + 1;
    if (n < 2) return;
    std::vector<SortEntry> entries(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        entries[static_cast<std::size_t>(i)] = {continuousAt(first + i, att), item(first + i),
                                                weight(first + i)};
    }
    int depth = 0;
    for (int m = n; m > 1; m >>= 1) ++depth;
    quicksort(entries.data(), 0, n - 1, 4 * depth + 16);
    for (int i = 0; i < n; ++i) {
        item_[static_cast<std::size_t>(first + i)] = entries[static_cast<std::size_t>(i)].item;
        weight_[static_cast<std::size_t>(first + i)] = entries[static_cast<std::size_t>(i)].weight;
    }
}

void WorkingSet::arrangeInBlocks(int first, int last, const std::vector<int>& branchOfItem,
                                 int forks, const std::vector<int>& ends) {
    arranged_.resize(item_.size());
    std::vector<int> next(static_cast<std::size_t>(forks) + 1);
    next[0] = first;
    for (int b = 1; b <= forks; ++b)
        next[static_cast<std::size_t>(b)] = ends[static_cast<std::size_t>(b - 1)];
    for (int p = first; p <= last; ++p) {
        const int item = item_[static_cast<std::size_t>(p)];
        const int b = branchOfItem[static_cast<std::size_t>(item)];
        arranged_[static_cast<std::size_t>(next[static_cast<std::size_t>(b)]++)] = {
            item, weight_[static_cast<std::size_t>(p)]};
    }
    for (int p = first; p <= last; ++p) {
        item_[static_cast<std::size_t>(p)] = arranged_[static_cast<std::size_t>(p)].first;
        weight_[static_cast<std::size_t>(p)] = arranged_[static_cast<std::size_t>(p)].second;
    }
}

int WorkingSet::group(int branch, int first, int last, const TreeNode& test) {
    const int att = test.tested;
    if (branch >= 0) {
        switch (test.kind) {
            case NodeKind::Discrete: {
                const AttValue* values = column(att);
                for (int i = first; i <= last; ++i) {
                    if (values[item_[static_cast<std::size_t>(i)]].discrete == branch + 1)
                        swap(first++, i);
                }
                break;
            }
            case NodeKind::Threshold: {
                const float cut = test.cut;
                for (int i = first; i <= last; ++i) {
                    float v = continuousAt(i, att);
                    // Unknown values were grouped out before any branch.
                    if (!isUnknown(v) && (v <= cut) == (branch == 0)) swap(first++, i);
                }
                break;
            }
            case NodeKind::Subset: {
                const std::vector<bool>& subset = test.subsets[static_cast<std::size_t>(branch)];
                for (int i = first; i <= last; ++i) {
                    ValueNo v = discreteAt(i, att);
                    if (v > 0 && static_cast<std::size_t>(v) < subset.size() &&
                        subset[static_cast<std::size_t>(v)]) {
                        swap(first++, i);
                    }
                }
                break;
            }
            case NodeKind::Leaf:
                break;
        }
    } else if (!hasUnknown_[static_cast<std::size_t>(att)]) {
        // No case has an unknown value here: nothing to move.
    } else if (test.kind == NodeKind::Threshold) {
        for (int i = first; i <= last; ++i) {
            if (isUnknown(continuousAt(i, att))) swap(first++, i);
        }
    } else {
        for (int i = first; i <= last; ++i) {
            if (discreteAt(i, att) == kUnknownValue) swap(first++, i);
        }
    }
    return first - 1;
}

}  // namespace zemri::learner::c45
