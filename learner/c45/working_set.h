// The training cases as the tree program works on them: an order of the
// cases that growing and pruning rearrange in place (a node's cases are
// always a contiguous run), and a weight per case, fractional for cases
// with unknown values that are shared among branches.
#pragma once

#include <utility>
#include <vector>

#include "common/dataset.h"
#include "common/tree.h"

namespace zemri::learner::c45 {

class WorkingSet {
public:
    explicit WorkingSet(const DataSet& data);

    const DataSet& data() const { return *data_; }
    int size() const { return static_cast<int>(item_.size()); }

    int item(int i) const { return item_[static_cast<std::size_t>(i)]; }
    float& weight(int i) { return weight_[static_cast<std::size_t>(i)]; }
    ClassNo classAt(int i) const { return class_[static_cast<std::size_t>(item(i))]; }
    ValueNo discreteAt(int i, int att) const { return column(att)[item(i)].discrete; }
    float continuousAt(int i, int att) const { return column(att)[item(i)].continuous; }

    void swap(int a, int b);
    // Sorts positions first..last by continuous attribute `att`, all known.
    void sortByValue(int first, int last, int att);

    // All weights back to 1; every case counts as known.
    void resetWeights();
    // Sum of the weights of positions first..last (their number while every
    // case seen so far had known values).
    ItemCount countItems(int first, int last) const;
    bool allKnown = true;

    // Moves the cases at first..last that go down branch `branch` of `test`
    // (or, for branch -1, those whose tested value is unknown) to the front
    // of the run; returns the position of the last one moved (first - 1 if
    // none).
    int group(int branch, int first, int last, const TreeNode& test);

    // Rearranges first..last into blocks of the cases' branches 0, 1, ...
    // (branchOfItem[case]), each block in the order met; `ends[b]` is one
    // past block b's last position.
    void arrangeInBlocks(int first, int last, const std::vector<int>& branchOfItem, int forks,
                         const std::vector<int>& ends);

private:
    const AttValue* column(int att) const {
        return &columns_[static_cast<std::size_t>(att) * data_->size()];
    }

    const DataSet* data_;
    std::vector<int> item_;
    std::vector<float> weight_;
    // The data set's values column by column, and the classes: a test looks
    // at one attribute of many cases.
    std::vector<AttValue> columns_;
    std::vector<ClassNo> class_;
    std::vector<bool> hasUnknown_;  // per attribute: any case with "?"
    std::vector<std::pair<int, float>> arranged_;
};

}  // namespace zemri::learner::c45
