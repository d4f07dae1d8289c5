/*
 * Finds the class of one case by walking a decision tree. A plain loop serves the case that has
 * exactly one branch at each test it meets; as soon as a test yields no single branch, the loop is
 * given up and a recursion starts again at the root, adding weighted votes to classSum_. That
 * vector is shared by the recursive calls and is cleared before each such run, so one object can
 * serve many cases and trees in turn, but not two at once.
 */
#include "c45/classifier.h"

#include <algorithm>

namespace zemri::learner::c45 {

namespace {

// The branch a known value takes at a test, or -1 when the case must go
// down every branch.
int branchTaken(const AttValue* values, const TreeNode& t) {
    switch (t.kind) {
        case NodeKind::Discrete: {
            const ValueNo v = values[t.tested].discrete;
            // Value numbers start at 1 and branches at 0: with three forks, value 3 takes branch
            // 2, while 0 or 4 gives -1.
            return v > 0 && v <= t.forks() ? v - 1 : -1;
        }
        case NodeKind::Threshold: {
            const float v = values[t.tested].continuous;
            if (isUnknown(v)) return -1;
            return v <= t.cut ? 0 : 1;
        }
        case NodeKind::Subset: {
            const ValueNo v = values[t.tested].discrete;
            if (v <= 0) return -1;
            for (std::size_t b = 0; b < t.branches.size(); ++b) {
                const std::vector<bool>& s = t.subsets[b];
                // The value number itself is the index into the subset, and a subset too short to
                // hold it counts as not containing it.
                if (static_cast<std::size_t>(v) < s.size() && s[static_cast<std::size_t>(v)])
                    return static_cast<int>(b);
            }
            return -1;
        }
        case NodeKind::Leaf:
            break;
    }
    return -1;
}

}  // namespace

ClassNo Classifier::classify(const AttValue* values, const TreeNode& tree) {
    // Most cases follow one path to one leaf with their whole weight: the
    // leaf's votes alone decide, figured as spread() figures them.
    const TreeNode* t = &tree;
    while (!t->isLeaf()) {
        const int b = branchTaken(values, *t);
        if (b < 0) break;
        t = t->branches[static_cast<std::size_t>(b)].get();
    }
    if (t->isLeaf()) {
        // Without training cases there is no distribution to divide by, so the leaf's own class
        // decides.
        if (!(t->items > 0)) return t->leafClass;
        ClassNo best = 0;
        float bestVotes = 0;
        for (std::size_t c = 0; c < classSum_.size(); ++c) {
            const float votes = t->classDist[c] != 0 ? 1.0f * t->classDist[c] / t->items : 0.0f;
            if (c == 0 || votes > bestVotes) {
                best = static_cast<ClassNo>(c);
                bestVotes = votes;
            }
        }
        return best;
    }

    // Votes left by an earlier case would otherwise count towards this one.
    std::fill(classSum_.begin(), classSum_.end(), 0.0f);
    spread(values, tree, 1.0f);
    ClassNo best = 0;
    for (ClassNo c = 0; c < static_cast<ClassNo>(classSum_.size()); ++c) {
        if (classSum_[static_cast<std::size_t>(c)] > classSum_[static_cast<std::size_t>(best)])
            best = c;
    }
    return best;
}

void Classifier::everyBranch(const AttValue* values, const TreeNode& t, float weight) {
    // With weight 1 and 10 items, branches of 6 and 4 items get 0.6 and 0.4. A branch without
    // items gets weight 0 and so adds nothing to the vote.
    for (const Tree& b : t.branches) spread(values, *b, (weight * b->items) / t.items);
}

void Classifier::spread(const AttValue* values, const TreeNode& t, float weight) {
    switch (t.kind) {
        case NodeKind::Leaf:
            if (t.items > 0) {
                for (std::size_t c = 0; c < classSum_.size(); ++c) {
                    if (t.classDist[c] != 0) classSum_[c] += weight * t.classDist[c] / t.items;
                }
            } else {
                classSum_[static_cast<std::size_t>(t.leafClass)] += weight;
            }
            return;
        case NodeKind::Discrete: {
            ValueNo v = values[t.tested].discrete;
            if (v > 0 && v <= t.forks()) {
                spread(values, *t.branches[static_cast<std::size_t>(v - 1)], weight);
            } else {
                everyBranch(values, t, weight);
            }
            return;
        }
        case NodeKind::Threshold: {
            float v = values[t.tested].continuous;
            if (isUnknown(v)) {
                everyBranch(values, t, weight);
            } else {
                // A value equal to the cut belongs to branch 0, as in branchTaken; the two must
                // stay in step.
                spread(values, *t.branches[v <= t.cut ? 0 : 1], weight);
            }
            return;
        }
        case NodeKind::Subset: {
            ValueNo v = values[t.tested].discrete;
            if (v > 0) {
                for (std::size_t b = 0; b < t.branches.size(); ++b) {
                    const std::vector<bool>& s = t.subsets[b];
                    if (static_cast<std::size_t>(v) < s.size() && s[static_cast<std::size_t>(v)]) {
                        spread(values, *t.branches[b], weight);
                        return;
                    }
                }
            }
            // Reached both by an unknown value and by a known one that no subset lists.
            everyBranch(values, t, weight);
            return;
        }
    }
}

}  // namespace zemri::learner::c45
