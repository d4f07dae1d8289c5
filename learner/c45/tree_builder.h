// Grows the unpruned C4.5 tree: divide and conquer on the test of best
// gain ratio (or gain), among tests with at least average gain and at least
// two outcomes holding the minimum number of cases; cases with an unknown
// value of the tested attribute go down every branch with fractional weight.
#pragma once

#include <cstdint>
#include <vector>

#include "c45/ranked_columns.h"
#include "c45/split_measures.h"
#include "c45/working_set.h"
#include "common/dataset.h"
#include "common/tree.h"

namespace zemri::learner::c45 {

struct BuildOptions {
    bool gainRatio = true;      // false: -g, the gain criterion
    bool valueSubsets = false;  // -s, tests on subsets of discrete values
    int minObjs = 2;            // -m
    // The working order that growing leaves behind is used afterwards (by
    // windowing): sort each node's cases in place as the classic program
    // does, even where the order could not change the tree.
    bool keepCaseOrder = false;
};

class TreeBuilder {
public:
    TreeBuilder(const Names& names, WorkingSet& cases, BuildOptions options);
    // Grows a tree on all the cases, or on the first `count` positions of
    // the working order (a window); thresholds are values of all the cases.
    Tree build();
    Tree build(int count);

private:
    Tree formTree(int fp, int lp);
    Tree leaf(const ItemCount* classFreq, ClassNo cls, ItemCount cases, ItemCount errors) const;

    void computeFrequencies(int att, int fp, int lp);
    void evalDiscrete(int att, int fp, int lp, ItemCount items);
    void evalContinuous(int att, int fp, int lp);
    void evalContinuousByRank(int att, int fp, int lp);
    template <class ClassOf, class ValueOf>
    void scanUnitWeightCuts(int att, int known, int unknown, ClassOf classOf, ValueOf valueOf);
    std::vector<int> arrangeInBlocks(const TreeNode& test, int fp, int lp);
    void evalSubset(int att, int fp, int lp, ItemCount items);
    void combine(int x, int y, int last);
    void uncombine(int x, int y);
    float greatestValueBelow(int att, float t) const;

    const Names& names_;
    WorkingSet& cases_;
    BuildOptions options_;
    int minObjs_;  // lowered to 1 while value subsets are formed
    int classes_;
    bool multiVal_ = true;

    OutcomeTable table_;
    std::vector<ItemCount> classFreq_;
    std::vector<float> gain_, info_, bar_, unknownRate_;
    std::vector<int> tested_;
    std::vector<float> splitGain_, splitInfo_;
    std::vector<ItemCount> slice1_, slice2_;
    // Per attribute, the value subsets found by evalSubset: blockOf_[a][v] is
    // the subset (1..subsets_[a]) of value v, 0 for values no case had.
    // subsets_[a] == kPlainTest: too many values to group, test them one by one.
    std::vector<std::vector<int>> blockOf_;
    std::vector<int> subsets_;
    // Distinct values and, where the case order cannot matter, sorted lists
    // of the cases per continuous attribute.
    RankedColumns ranked_;
    std::vector<int> branchOfItem_;
    // The cuts tried by the scan: gain, split information, position.
    std::vector<float> cutGain_, cutInfo_;
    std::vector<int> cutAt_;
    std::vector<double> lowTerm_, highTerm_;
    std::vector<int> classCount_, lowCount_;
    static constexpr int kPlainTest = -1;
};

}  // namespace zemri::learner::c45
