/*
 * Classifies a case with uncertain answers by sending fractions of it down the tree. decide clears
 * the totals and starts classify with weight 1; each test splits the weight according to the
 * answer, and the leaves add their part to sum_, the estimate per class, and low_, the part left
 * after the leaf's error rate. decide then prints the classes from these two. Threshold tests get
 * their split from lowerBranchShare.
 */
#include "consult/tree_consultant.h"

#include <cstdio>

#include "c45/tree_printer.h"

namespace zemri::learner::consult {

namespace {

// The share of a single value v that goes down the "<=" branch: all of it up
// to the lower bound, falling to one half at the cut and to none at the
// upper bound.
float valueShare(float v, float lower, float cut, float upper) {
    // With lower 10, cut 20 and upper 40, a value of 15 gives about 0.75 and 30 about 0.25. When
    // the three are equal the result is a plain step: 1 up to the cut, 0 above.
    if (v <= lower) return 1;
    if (v <= cut) return 1 - 0.5f * (v - lower) / (cut - lower + 0.001f);
    if (v < upper) return 0.5f - 0.5f * (v - cut) / (upper - cut + 0.001f);
    return 0;
}

// The area under valueShare from v to the upper bound (plus a little).
float areaAbove(float v, float lower, float cut, float upper) {
    // This constant is the same in each call and cancels in lowerBranchShare's difference.
    float area = 0.001f;
    if (v < lower) {
        area += lower - v;
        v = lower;
    }
    if (v < cut) {
        const float f = (cut - v) / (cut - lower + 0.001f);
        area += 0.5f * (cut - v) + 0.25f * f * (cut - v);
        v = cut;
    }
    if (v < upper) {
        const float f = (upper - v) / (upper - cut + 0.001f);
        area += 0.25f * (upper - v) * f;
    }
    return area;
}

std::string formatted(const char* format, float a, float b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, static_cast<double>(a), static_cast<double>(b));
    return buffer;
}

}  // namespace

float lowerBranchShare(float low, float high, float lower, float cut, float upper) {
    if (high <= lower) return 1;
    if (low > upper) return 0;
    // A range gets the mean of valueShare over it: with lower 10, cut 20 and upper 40, the range
    // 15 to 30 gives about (8.125 - 1.25) / 15 = 0.46. Equal ends would make the divisor zero.
    if (low != high) {
        return (areaAbove(low, lower, cut, upper) - areaAbove(high, lower, cut, upper)) /
               (high - low);
    }
    return valueShare(low, lower, cut, upper);
}

void TreeConsultant::classify(const TreeNode& node, float weight) {
    if (node.isLeaf()) {
        // At weight 0.5, a leaf with 4 cases, 1 error and frequencies 1 and 3 adds 0.125 and 0.375
        // to sum_, and 0.375 to low_ for its class.
        if (node.items > 0) {
            for (std::size_t c = 0; c < sum_.size(); ++c) {
                sum_[c] += weight * node.classDist[c] / node.items;
            }
            low_[static_cast<std::size_t>(node.leafClass)] +=
                weight * (1 - node.errors / node.items);
        } else {
            // Without cases the leaf's class takes the whole weight, but low_ stays as it is, so
            // this weight counts as uncertain.
            sum_[static_cast<std::size_t>(node.leafClass)] += weight;
        }
        return;
    }
    const dialogue::Answer& answer = consultation_.answer(
        node.tested, [&] { consultation_.console().print(c45::printTree(node, names_)); });
    const std::size_t forks = node.branches.size();
    if (!answer.known) {
        for (std::size_t b = 0; b < forks; ++b) {
            const TreeNode& branch = *node.branches[b];
            // An unknown value is split as the training cases were: 6 and 4 out of 10 give 0.6 and
            // 0.4.
            const float share =
                node.items > 0 ? branch.items / node.items : 1.0f / static_cast<float>(forks);
            if (share > 0) classify(branch, weight * share);
        }
        return;
    }
    switch (node.kind) {
        case NodeKind::Discrete:
            for (std::size_t v = 1; v < answer.probability.size() && v <= forks; ++v) {
                if (answer.probability[v] > 0) {
                    classify(*node.branches[v - 1], weight * answer.probability[v]);
                }
            }
            break;
        case NodeKind::Subset:
            for (std::size_t b = 0; b < forks; ++b) {
                float p = 0;
                const std::vector<bool>& subset = node.subsets[b];
                for (std::size_t v = 1; v < subset.size() && v < answer.probability.size(); ++v) {
                    if (subset[v]) p += answer.probability[v];
                }
                if (p > 0) classify(*node.branches[b], weight * p);
            }
            break;
        case NodeKind::Threshold: {
            const float b =
                lowerBranchShare(answer.low, answer.high, node.lower, node.cut, node.upper);
            // A side due 0.01 or less is skipped and its weight is not passed to the other side.
            if (b > 0.01f) classify(*node.branches[0], weight * b);
            if (b < 0.99f) classify(*node.branches[1], weight * (1 - b));
            break;
        }
        case NodeKind::Leaf:
            break;
    }
}

void TreeConsultant::decide() {
    const std::size_t classes = names_.classes.size();
    sum_.assign(classes, 0.0f);
    low_.assign(classes, 0.0f);
    classify(tree_, 1.0f);

    // What remains is the weight not covered by low_. Added to a class's low it gives the upper
    // figure: a single leaf with 1 error in 4 cases prints 0.75 - 1.00.
    float uncertainty = 1;
    for (float low : low_) uncertainty -= low;

    dialogue::Console& console = consultation_.console();
    console.print("\nDecision:\n");
    std::vector<bool> shown(classes, false);
    for (std::size_t k = 0; k < classes; ++k) {
        std::size_t best = classes;
        for (std::size_t c = 0; c < classes; ++c) {
            if (!shown[c] && (best == classes || sum_[c] > sum_[best])) best = c;
        }
        // After the most likely class, the others follow while they matter,
        // when there are three classes or more.
        if (k > 0 && (classes < 3 || sum_[best] < 0.01f)) break;
        shown[best] = true;
        const float sum = sum_[best], low = low_[best], high = uncertainty + low;
        std::string line = "\t" + names_.classes[best];
        if (sum < 0.99f || low < high - 0.01f) line += formatted("  CF = %.2f", sum);
        if (low < high - 0.01f) line += formatted("  [ %.2f - %.2f ]", low, high);
        console.print(line + "\n");
    }
}

}  // namespace zemri::learner::consult
