/*
 * Prunes a tree from the bottom up by sending the training cases through it again. At each inner
 * node estimateErrors first handles the branches, then compares three figures: the node as a leaf,
 * the node as it stands, and its most used branch put in its place. The cases sit in one shared
 * working set that the recursion reorders and reweights, so each level has to undo its scaling
 * before it returns. The subset clean-up comes last, when no branch can move any more.
 */
#include "c45/pruner.h"

#include <vector>

namespace zemri::learner::c45 {

Pruner::Pruner(const Names& names, WorkingSet& cases, float cf, bool valueSubsets)
    : names_(names), cases_(cases), estimate_(cf), valueSubsets_(valueSubsets) {}

bool Pruner::prune(TreeNode& tree) {
    cases_.resetWeights();
    changed_ = false;
    estimateErrors(tree, 0, cases_.size() - 1, true);
    if (valueSubsets_) {
        std::vector<std::vector<bool>> possible;
        for (const Attribute& a : names_.attributes) {
            // Values count from 1, hence the extra slot. At the root no value has been ruled out
            // yet.
            possible.emplace_back(static_cast<std::size_t>(a.valueCount()) + 1, true);
        }
        checkPossibleValues(tree, possible);
    }
    return changed_;
}

// Returns the estimated errors of t on the cases fp..lp. With updateTree false it is a trial that
// leaves the tree as it is, though the order of the cases may still change.
ItemCount Pruner::estimateErrors(TreeNode& t, int fp, int lp, bool updateTree) {
    const int classes = names_.classCount();
    const ItemCount cases = cases_.countItems(fp, lp);
    std::vector<ItemCount> localDist(static_cast<std::size_t>(classes), 0.0f);
    for (int i = fp; i <= lp; ++i)
        localDist[static_cast<std::size_t>(cases_.classAt(i))] += cases_.weight(i);

    // The search starts from the node's present class and needs a strictly larger count, so a tie,
    // or a node without cases, keeps that class.
    ClassNo bestClass = t.leafClass;
    for (ClassNo c = 0; c < classes; ++c) {
        if (localDist[static_cast<std::size_t>(c)] > localDist[static_cast<std::size_t>(bestClass)])
            bestClass = c;
    }
    const ItemCount leafErrors = cases - localDist[static_cast<std::size_t>(bestClass)];
    const ItemCount extraLeafErrors = estimate_.extraErrors(cases, leafErrors);

    if (updateTree) {
        t.items = cases;
        t.leafClass = bestClass;
        t.classDist = localDist;
    }

    if (t.isLeaf()) {
        const ItemCount treeErrors = leafErrors + extraLeafErrors;
        if (updateTree) t.errors = treeErrors;
        return treeErrors;
    }

    // Estimate the errors of each branch on its cases.
    const int kp = cases_.group(-1, fp, lp, t) + 1;
    const ItemCount knownCases = cases_.countItems(kp, lp);
    const bool prevAllKnown = cases_.allKnown;
    if (kp != fp) cases_.allKnown = false;

    ItemCount treeErrors = 0;
    float maxFactor = 0;
    int maxBr = 0;
    for (int v = 0; v < t.forks(); ++v) {
        const int ep = cases_.group(v, kp, lp, t);
        if (kp <= ep) {
            const float factor = cases_.countItems(kp, ep) / knownCases;
            if (factor >= maxFactor) {
                maxBr = v;
                maxFactor = factor;
            }
            // Unknown cases go down each branch in part: if 4 of 10 known cases take this one, an
            // unknown case of weight 1 counts 0.4 here.
            for (int i = fp; i < kp; ++i) cases_.weight(i) *= factor;
            treeErrors +=
                estimateErrors(*t.branches[static_cast<std::size_t>(v)], fp, ep, updateTree);
            // The recursion has mixed fp..ep, so the unknown cases must be brought back to the
            // front before their weights are restored.
            cases_.group(-1, fp, ep, t);
            for (int i = fp; i < kp; ++i) cases_.weight(i) /= factor;
        }
    }
    cases_.allKnown = prevAllKnown;

    if (!updateTree) return treeErrors;

    // How the most used branch would fare on all the cases.
    const ItemCount branchErrors =
        estimateErrors(*t.branches[static_cast<std::size_t>(maxBr)], fp, lp, false);

    // Simplicity gets a slack of 0.1 errors: a leaf at 3.05 replaces a tree at 3.0, if the branch
    // is no better than 2.95.
    if (leafErrors + extraLeafErrors <= branchErrors + 0.1 &&
        leafErrors + extraLeafErrors <= treeErrors + 0.1) {
        t.kind = NodeKind::Leaf;
        t.branches.clear();
        t.subsets.clear();
        t.errors = leafErrors + extraLeafErrors;
        changed_ = true;
    } else if (branchErrors <= treeErrors + 0.1) {
        cases_.allKnown = prevAllKnown;
        // The branch was fitted to its own cases, so it is estimated and pruned again on all the
        // cases of this node.
        estimateErrors(*t.branches[static_cast<std::size_t>(maxBr)], fp, lp, true);
        // The branch is taken out first, because assigning to t replaces the vector that owned it.
        Tree raised = std::move(t.branches[static_cast<std::size_t>(maxBr)]);
        t = std::move(*raised);
        changed_ = true;
    } else {
        t.errors = treeErrors;
    }
    cases_.allKnown = prevAllKnown;
    return t.errors;
}

// Below a subset test, a later test of the same attribute can only see the
// values of its branch: its last branch keeps only those, and goes if none.
void Pruner::checkPossibleValues(TreeNode& t, std::vector<std::vector<bool>>& possible) {
    if (t.kind == NodeKind::Subset) {
        std::vector<bool>& allowed = possible[static_cast<std::size_t>(t.tested)];
        std::vector<bool>& last = t.subsets.back();
        bool any = false;
        for (std::size_t v = 0; v < last.size(); ++v) {
            last[v] = last[v] && allowed[v];
            any = any || last[v];
        }
        if (!any) {
            t.subsets.pop_back();
            t.branches.pop_back();
        }
        // A copy is needed, since the loop overwrites the same row for each branch and the caller
        // needs it back.
        const std::vector<bool> hold = allowed;
        for (int b = 0; b < t.forks(); ++b) {
            allowed = t.subsets[static_cast<std::size_t>(b)];
            checkPossibleValues(*t.branches[static_cast<std::size_t>(b)], possible);
        }
        allowed = hold;
    } else if (!t.isLeaf()) {
        for (Tree& b : t.branches) checkPossibleValues(*b, possible);
    }
}

}  // namespace zemri::learner::c45
