// Windowing: each trial shuffles the cases, grows trees on a window of
// them that grows by the cases the last tree misclassified, and keeps the
// tree of fewest errors over all the cases. The cases stay in the one
// working order that every step rearranges in place; the next trial
// starts from what the last one left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "c45/tree_builder.h"
#include "c45/working_set.h"
#include "common/dataset.h"
#include "common/random_stream.h"
#include "common/tree.h"

namespace zemri::learner::c45 {

// Window size when none is given: the larger of 2 sqrt(N) and N / 5.
int defaultWindow(int cases);
// Window increment when none is given: a fifth of the window, at least 1.
int defaultIncrement(int window);

// How many cases of each class the initial window takes: classes from the
// fewest cases up (lowest class number on a tie) each get their share of
// what is left, at most their own count.
std::vector<int> classTargets(const std::vector<int>& classCounts, int window);

// Exchanges the case at each position p with the one at p + floor(L u),
// L = cases from p on, u a fresh draw.
void shuffle(WorkingSet& cases, RandomStream& random);

// Gathers each class's target of cases at the front, classes in order,
// each taken in the order met.
void formInitialWindow(WorkingSet& cases, const std::vector<int>& targets);

// One line of the cycle table.
std::string cycleLine(int cycle, int treeSize, int window, int cases, int windowErrors,
                      int exceptions);

// The head of the cycle table.
extern const char* const kCycleTableHead;

class Windowing {
public:
    // `window` and `increment` as settled for the run (1..N, >= 1).
    Windowing(const Names& names, WorkingSet& cases, BuildOptions build, int window, int increment);

    // Runs one trial's cycles and returns the tree it keeps; `print` gets
    // the cycle table.
    Tree trial(const std::function<void(const std::string&)>& print);

private:
    const Names& names_;
    WorkingSet& cases_;
    TreeBuilder builder_;
    RandomStream random_;
    int window_;
    int increment_;
    std::vector<int> targets_;
};

}  // namespace zemri::learner::c45
