/*
 * Grows a decision tree top-down over an inclusive range fp..lp of the working set. At each node
 * formTree has every usable attribute judged, which leaves its result in per-attribute members
 * such as gain_, info_, bar_ and blockOf_, then picks the best test, rearranges the cases by
 * branch and calls itself on each part. Those members and the frequency table are shared by all
 * nodes, so a node copies what it needs from them before going deeper. Cases are split either as
 * weighted ranges, with unknown values spread over the branches, or, while ranked_ is active, as
 * blocks kept in step with presorted lists.
 */
#include "c45/tree_builder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace zemri::learner::c45 {

namespace {
constexpr int kNone = -1;
// The float nearest to 0.001 is about 0.00100000005, so this constant lies just below the double
// -kEpsilon and the tests "gain > -kEpsilon" reject it.
const float kNoGain = static_cast<float>(-kEpsilon);
}  // namespace

TreeBuilder::TreeBuilder(const Names& names, WorkingSet& cases, BuildOptions options)
    : names_(names),
      cases_(cases),
      options_(options),
      minObjs_(options.minObjs),
      classes_(names.classCount()),
      table_(names.maxDiscreteValues(), names.classCount()),
      ranked_(names, cases.data(), options.keepCaseOrder) {
    const std::size_t atts = static_cast<std::size_t>(names.attributeCount());
    classFreq_.assign(static_cast<std::size_t>(classes_), 0);
    gain_.assign(atts, 0);
    info_.assign(atts, 0);
    bar_.assign(atts, 0);
    unknownRate_.assign(atts, 0);
    tested_.assign(atts, 0);
    // Indexed by a case's position in the working set, since a cut is named by the case just
    // before it.
    splitGain_.assign(static_cast<std::size_t>(cases.size()), 0);
    splitInfo_.assign(static_cast<std::size_t>(cases.size()), 0);
    // One slot per class, and a last one for the subset's total, so that uncombine can put back
    // both.
    slice1_.assign(static_cast<std::size_t>(classes_) + 1, 0);
    slice2_.assign(static_cast<std::size_t>(classes_) + 1, 0);
    blockOf_.resize(atts);
    subsets_.assign(atts, 0);
    // Values are numbered from 1, hence the extra slot; slot 0 stands for the unknown value and
    // keeps block 0. Without the subset option the inner vectors stay empty.
    for (std::size_t a = 0; a < atts && options_.valueSubsets; ++a) {
        blockOf_[a].assign(static_cast<std::size_t>(names.attributes[a].valueCount()) + 1, 0);
    }

    // Attributes with very many values are left out of the average gain,
    // unless every attribute has many values.
    multiVal_ = true;
    // One attribute below the limit is enough to make multiVal_ false. With 100 cases the limit is
    // 30: if some attribute has 12 values, those with 30 or more no longer count in the average.
    // With value subsets the flag stays true and no attribute is left out.
    if (!options_.valueSubsets) {
        for (std::size_t a = 0; multiVal_ && a < atts; ++a) {
            if (!names.attributes[a].isIgnored()) {
                multiVal_ = names.attributes[a].valueCount() >= 0.3 * cases.size();
            }
        }
    }
}

Tree TreeBuilder::build() { return build(cases_.size()); }

// Uses the first `count` cases in the working order. The limit on many-valued attributes still
// goes by the size of the whole set, not by `count`.
Tree TreeBuilder::build(int count) {
    cases_.resetWeights();
    return formTree(0, count - 1);
}

// Copies the distribution, so a caller may pass the shared classFreq_, which the next node
// overwrites. The array must hold classes_ entries.
Tree TreeBuilder::leaf(const ItemCount* classFreq, ClassNo cls, ItemCount cases,
                       ItemCount errors) const {
    auto node = std::make_unique<TreeNode>();
    node->classDist.assign(classFreq, classFreq + classes_);
    node->kind = NodeKind::Leaf;
    node->leafClass = cls;
    node->items = cases;
    node->errors = errors;
    return node;
}

// Reorders the cases within fp..lp, so a caller must not count on their order afterwards. The
// errors of the returned node are the weight of the training cases it misclassifies, summed up
// from its branches.
Tree TreeBuilder::formTree(int fp, int lp) {
    const ItemCount cases = cases_.countItems(fp, lp);

    std::fill(classFreq_.begin(), classFreq_.end(), 0.0f);
    for (int i = fp; i <= lp; ++i)
        classFreq_[static_cast<std::size_t>(cases_.classAt(i))] += cases_.weight(i);

    // The strict comparison gives a tie to the lowest class number: frequencies 3, 5, 5 yield
    // class 1.
    ClassNo bestClass = 0;
    for (ClassNo c = 0; c < classes_; ++c) {
        if (classFreq_[static_cast<std::size_t>(c)] >
            classFreq_[static_cast<std::size_t>(bestClass)])
            bestClass = c;
    }
    const ItemCount noBestClass = cases - classFreq_[static_cast<std::size_t>(bestClass)];

    Tree node = leaf(classFreq_.data(), bestClass, cases, noBestClass);

    // A pure node needs no test, and one with fewer than twice the minimum cannot fill two
    // branches: with minObjs 2, three cases stay a leaf. An empty node also ends here, as both
    // sides of the first comparison are 0.
    if (classFreq_[static_cast<std::size_t>(bestClass)] == cases || cases < 2 * options_.minObjs)
        return node;

    // Gain and split information of every possible test.
    const int atts = names_.attributeCount();
    float avGain = 0;
    int possible = 0;
    for (int att = 0; att < atts; ++att) {
        const Attribute& attribute = names_.attributes[static_cast<std::size_t>(att)];
        // Set before any attribute is skipped; otherwise a gain left over from another node could
        // win the choice below.
        gain_[static_cast<std::size_t>(att)] = kNoGain;
        if (attribute.isIgnored()) continue;
        if (attribute.isDiscrete()) {
            if (attribute.valueCount() == 0) continue;
            // Below a plain discrete test a branch holds a single known value, so that attribute
            // is not tried again. A subset branch may still hold several values, and a continuous
            // range can be cut again, so those are evaluated at each node.
            if (options_.valueSubsets && attribute.valueCount() > 2) {
                evalSubset(att, fp, lp, cases);
            } else if (!tested_[static_cast<std::size_t>(att)]) {
                evalDiscrete(att, fp, lp, cases);
            }
        } else {
            evalContinuous(att, fp, lp);
        }
        if (gain_[static_cast<std::size_t>(att)] > -kEpsilon &&
            (multiVal_ || attribute.valueCount() < 0.3 * cases_.size())) {
            ++possible;
            avGain += gain_[static_cast<std::size_t>(att)];
        }
    }
    // The average is the least gain an attribute needs under the gain ratio: gains of 0.2 and 0.4
    // give 0.3, which the first one misses. If nothing was counted, 1E6 stands in for a division
    // by zero.
    avGain = possible ? avGain / possible : 1E6f;

    float bestVal = kNoGain;
    int bestAtt = kNone;
    for (int att = 0; att < atts; ++att) {
        if (gain_[static_cast<std::size_t>(att)] > -kEpsilon) {
            float val = worth(info_[static_cast<std::size_t>(att)],
                              gain_[static_cast<std::size_t>(att)], avGain, options_.gainRatio);
            // The strict comparison keeps the earlier attribute on a tie.
            if (val > bestVal) {
                bestAtt = att;
                bestVal = val;
            }
        }
    }
    if (bestAtt == kNone) return node;

    // Turn the leaf into the chosen test.
    const Attribute& best = names_.attributes[static_cast<std::size_t>(bestAtt)];
    node->tested = bestAtt;
    node->errors = 0;
    int forks;
    if (best.isDiscrete()) {
        if (options_.valueSubsets && best.valueCount() > 2 &&
            subsets_[static_cast<std::size_t>(bestAtt)] != kPlainTest) {
            node->kind = NodeKind::Subset;
            forks = subsets_[static_cast<std::size_t>(bestAtt)];
            const std::vector<int>& blockOf = blockOf_[static_cast<std::size_t>(bestAtt)];
            node->subsets.assign(static_cast<std::size_t>(forks),
                                 std::vector<bool>(blockOf.size(), false));
            // Blocks count from 1 and subsets from 0. A blockOf of {0, 2, 1, 2} puts value 2 in
            // the first subset and values 1 and 3 in the second. This must happen before the
            // recursion, where evalSubset may rewrite blockOf_.
            for (std::size_t v = 1; v < blockOf.size(); ++v) {
                if (blockOf[v] > 0)
                    node->subsets[static_cast<std::size_t>(blockOf[v] - 1)][v] = true;
            }
        } else {
            node->kind = NodeKind::Discrete;
            forks = best.valueCount();
        }
    } else {
        node->kind = NodeKind::Threshold;
        forks = 2;
        // The midpoint gives way to a data value without moving a case of this node: for a cut
        // between 4 and 7 the midpoint is 5.5, and if a case elsewhere has 5 the threshold becomes
        // 5, which still parts 4 from 7.
        const float thresh = greatestValueBelow(bestAtt, bar_[static_cast<std::size_t>(bestAtt)]);
        node->cut = node->lower = node->upper = thresh;
    }
    node->branches.resize(static_cast<std::size_t>(forks));

    // Cases with unknown values of the attribute go first; each branch's
    // cases are then gathered right after them, in turn.
    const bool prevAllKnown = cases_.allKnown;
    int kp = cases_.group(-1, fp, lp, *node) + 1;
    // The unknown cases are about to get fractional weights, while a set flag lets evalContinuous
    // take every weight as 1. The old value comes back once the branches are done.
    if (kp != fp) cases_.allKnown = false;
    const ItemCount knownCases = cases - cases_.countItems(fp, kp - 1);
    unknownRate_[static_cast<std::size_t>(bestAtt)] =
        static_cast<float>((cases - knownCases) / (cases + 0.001));

    // A count rather than a flag, because one path may test the same attribute several times; the
    // matching decrement follows the last branch.
    ++tested_[static_cast<std::size_t>(bestAtt)];
    if (ranked_.active()) {
        // Every case is known and weighs 1: each branch's cases form a block
        // of their own, in the working order and in the sorted lists alike.
        const std::vector<int> ends = arrangeInBlocks(*node, fp, lp);
        for (int v = 0; v < forks; ++v) {
            // Each entry of ends is one past its block, so a branch starts where the one before it
            // ended. An end equal to the start means an empty branch.
            const int start = v == 0 ? fp : ends[static_cast<std::size_t>(v - 1)];
            const int end = ends[static_cast<std::size_t>(v)] - 1;
            if (start <= end) {
                node->branches[static_cast<std::size_t>(v)] = formTree(start, end);
                node->errors += node->branches[static_cast<std::size_t>(v)]->errors;
            } else {
                // An empty branch predicts this node's majority class with a weight of 0. The
                // distribution comes from the node because the recursion has overwritten
                // classFreq_.
                node->branches[static_cast<std::size_t>(v)] =
                    leaf(node->classDist.data(), bestClass, 0, 0);
            }
        }
    }
    for (int v = 0; v < forks && !ranked_.active(); ++v) {
        int ep = cases_.group(v, kp, lp, *node);
        if (kp <= ep) {
            // Each unknown case enters the branch with the share of known weight that went there:
            // if 4 of 10 known cases take this branch, a weight of 1 becomes 0.4. Dividing by the
            // same factor afterwards restores it for the next branch.
            const float factor = cases_.countItems(kp, ep) / knownCases;
            for (int i = fp; i < kp; ++i) cases_.weight(i) *= factor;
            node->branches[static_cast<std::size_t>(v)] = formTree(fp, ep);
            node->errors += node->branches[static_cast<std::size_t>(v)]->errors;
            // The recursion has shuffled fp..ep. The unknown cases must be back in fp..kp-1 before
            // the next line, or it would rescale the wrong cases.
            cases_.group(-1, fp, ep, *node);
            for (int i = fp; i < kp; ++i) cases_.weight(i) /= factor;
        } else {
            node->branches[static_cast<std::size_t>(v)] =
                leaf(node->classDist.data(), bestClass, 0, 0);
        }
    }
    --tested_[static_cast<std::size_t>(bestAtt)];
    cases_.allKnown = prevAllKnown;

    // No better than a leaf: collapse.
    if (node->errors >= noBestClass - kEpsilon) {
        node->kind = NodeKind::Leaf;
        node->branches.clear();
        node->subsets.clear();
    }
    return node;
}

// The branch each known case of first..last takes (forks: none), and the
// blocks of the branches' cases, in branch order.
std::vector<int> TreeBuilder::arrangeInBlocks(const TreeNode& test, int fp, int lp) {
    const int forks = test.forks();
    const int att = test.tested;
    // Indexed by item and not by position, because positions change while the cases are being
    // moved and the sorted lists need the same answer. Entries of items outside the range are left
    // over from earlier calls.
    branchOfItem_.resize(static_cast<std::size_t>(cases_.size()));
    // The extra last block takes the cases that fit no branch.
    std::vector<int> ends(static_cast<std::size_t>(forks) + 1, 0);
    for (int p = fp; p <= lp; ++p) {
        int b = forks;
        switch (test.kind) {
            case NodeKind::Discrete: {
                const ValueNo v = cases_.discreteAt(p, att);
                if (v >= 1 && v <= forks) b = v - 1;
                break;
            }
            case NodeKind::Threshold:
                b = cases_.continuousAt(p, att) <= test.cut ? 0 : 1;
                break;
            case NodeKind::Subset: {
                const ValueNo v = cases_.discreteAt(p, att);
                for (int s = 0; s < forks && b == forks; ++s) {
                    const std::vector<bool>& subset = test.subsets[static_cast<std::size_t>(s)];
                    // The size check comes before the lookup, so an unknown or out-of-range value
                    // fits no subset and keeps b at forks.
                    if (v > 0 && static_cast<std::size_t>(v) < subset.size() &&
                        subset[static_cast<std::size_t>(v)])
                        b = s;
                }
                break;
            }
            case NodeKind::Leaf:
                break;
        }
        branchOfItem_[static_cast<std::size_t>(cases_.item(p))] = b;
        ++ends[static_cast<std::size_t>(b)];
    }
    int end = fp;
    // Turns counts into running end positions: with fp = 10, counts 4, 0, 6 and 0 become 14, 14,
    // 20 and 20.
    for (int& e : ends) {
        end += e;
        e = end;
    }
    // The working set and the sorted lists are split with the same ends, so that fp..lp names the
    // same cases in both when a branch is evaluated.
    cases_.arrangeInBlocks(fp, lp, branchOfItem_, forks, ends);
    ranked_.split(fp, lp, branchOfItem_, forks, ends);
    return ends;
}

void TreeBuilder::computeFrequencies(int att, int fp, int lp) {
    const int maxVal = names_.attributes[static_cast<std::size_t>(att)].valueCount();
    table_.reset(maxVal);
    for (int p = fp; p <= lp; ++p) {
        // The value is itself the row number, with unknown values in row 0. Weights are added
        // rather than cases, since a case may be shared among branches.
        table_.freq(cases_.discreteAt(p, att))[cases_.classAt(p)] += cases_.weight(p);
    }
    for (int v = 0; v <= maxVal; ++v) {
        for (int c = 0; c < classes_; ++c) table_.valFreq()[v] += table_.freq(v)[c];
    }
    unknownRate_[static_cast<std::size_t>(att)] = table_.valFreq()[0] / cases_.countItems(fp, lp);
}

void TreeBuilder::evalDiscrete(int att, int fp, int lp, ItemCount items) {
    const int maxVal = names_.attributes[static_cast<std::size_t>(att)].valueCount();
    computeFrequencies(att, fp, lp);
    const ItemCount knownItems = items - table_.valFreq()[0];
    // With no known case there is nothing to split, and the information per known case would
    // divide by zero.
    if (items <= table_.valFreq()[0]) {
        gain_[static_cast<std::size_t>(att)] = kNoGain;
        info_[static_cast<std::size_t>(att)] = 0;
        return;
    }
    gain_[static_cast<std::size_t>(att)] =
        computeGain(table_, knownBaseInfo(table_, knownItems, maxVal),
                    unknownRate_[static_cast<std::size_t>(att)], maxVal, knownItems, minObjs_);
    // Unknown cases count as an outcome of their own here, and the divisor is all cases. Of 8
    // cases, 4, 2 and 2 unknown give (24 - 8 - 2 - 2) / 8 = 1.5 bits.
    info_[static_cast<std::size_t>(att)] = totalInfo(table_.valFreq(), 0, maxVal) / items;
}

void TreeBuilder::evalContinuous(int att, int fp, int lp) {
    if (ranked_.active()) {
        evalContinuousByRank(att, fp, lp);
        return;
    }
    table_.reset(2);
    const ItemCount items = cases_.countItems(fp, lp);
    int xp = fp;
    for (int i = fp; i <= lp; ++i) {
        if (isUnknown(cases_.continuousAt(i, att))) {
            table_.freq(0)[cases_.classAt(i)] += cases_.weight(i);
            // Positions fp..xp-1 hold the unknown cases found so far; the case moved to i is a
            // known one already looked at, so none is missed.
            cases_.swap(xp, i);
            ++xp;
        }
    }
    ItemCount* valFreq = table_.valFreq();
    valFreq[0] = 0;
    for (int c = 0; c < classes_; ++c) valFreq[0] += table_.freq(0)[c];

    const ItemCount knownItems = items - valFreq[0];
    unknownRate_[static_cast<std::size_t>(att)] = static_cast<float>(1.0 - knownItems / items);

    if (knownItems < 2 * minObjs_) {
        gain_[static_cast<std::size_t>(att)] = kNoGain;
        info_[static_cast<std::size_t>(att)] = 0;
        return;
    }

    cases_.sortByValue(xp, lp, att);
    if (cases_.allKnown) {
        // Every weight is 1.
        scanUnitWeightCuts(
            att, lp - xp + 1, xp - fp, [&](int k) { return cases_.classAt(xp + k); },
            [&](int k) { return cases_.continuousAt(xp + k, att); });
        return;
    }

    // All known cases start above the cut, in row 2, and move to row 1 one at a time. Positions
    // that are never tried keep kNoGain and so cannot win later.
    for (int i = xp; i <= lp; ++i) {
        table_.freq(2)[cases_.classAt(i)] += cases_.weight(i);
        splitGain_[static_cast<std::size_t>(i)] = kNoGain;
        splitInfo_[static_cast<std::size_t>(i)] = 0;
    }
    const float baseInfo = totalInfo(table_.freq(2), 0, classes_ - 1) / knownItems;

    // Cuts that split off only a few cases at either end are not tried.
    ItemCount minSplit = static_cast<ItemCount>(0.10 * knownItems / classes_);
    // With 4 classes, 200 known cases give a minimum of 5, 40 give 1, which is raised to minObjs_,
    // and 2000 give 50, which is lowered to 25. A minObjs_ above 25 is kept as it is.
    if (minSplit <= minObjs_) {
        minSplit = static_cast<ItemCount>(minObjs_);
    } else if (minSplit > 25) {
        minSplit = 25;
    }

    ItemCount lowItems = 0;
    int tries = 0;
    for (int i = xp; i < lp; ++i) {
        const ClassNo c = cases_.classAt(i);
        const float w = cases_.weight(i);
        // The case is moved before any check, so the tables stay right for later cuts even where
        // this one is skipped.
        lowItems += w;
        table_.freq(1)[c] += w;
        table_.freq(2)[c] -= w;
        if (lowItems < minSplit) continue;
        // The weight below the cut only grows, so no later cut can leave enough cases above it.
        if (lowItems > knownItems - minSplit) break;
        // A cut needs a real step in value: cases with equal or nearly equal values must stay on
        // the same side.
        if (cases_.continuousAt(i, att) < cases_.continuousAt(i + 1, att) - 1E-5) {
            valFreq[1] = lowItems;
            valFreq[2] = knownItems - lowItems;
            splitGain_[static_cast<std::size_t>(i)] =
                computeGain(table_, baseInfo, unknownRate_[static_cast<std::size_t>(att)], 2,
                            knownItems, minObjs_);
            splitInfo_[static_cast<std::size_t>(i)] = totalInfo(valFreq, 0, 2) / items;
            ++tries;
        }
    }

    // Best cut by gain, less the cost of choosing among the cuts tried.
    const float threshCost = static_cast<float>(log2OrZero(tries) / items);
    // Starting from 0, a cut must gain more than it costs. With 8 cuts tried over 100 cases the
    // cost is 3 / 100 = 0.03, so a gain of 0.05 counts as 0.02 and one of 0.03 is refused.
    float bestVal = 0;
    int bestI = kNone;
    for (int i = xp; i < lp; ++i) {
        float val = splitGain_[static_cast<std::size_t>(i)] - threshCost;
        if (val > bestVal) {
            bestI = i;
            bestVal = val;
        }
    }
    if (bestI == kNone) {
        gain_[static_cast<std::size_t>(att)] = kNoGain;
        info_[static_cast<std::size_t>(att)] = 0;
    } else {
        // bestI is a position in the sorted order, so the values must be read before anything
        // rearranges the range.
        bar_[static_cast<std::size_t>(att)] =
            (cases_.continuousAt(bestI, att) + cases_.continuousAt(bestI + 1, att)) / 2;
        gain_[static_cast<std::size_t>(att)] = bestVal;
        info_[static_cast<std::size_t>(att)] = splitInfo_[static_cast<std::size_t>(bestI)];
    }
}

// The node's cases in value order from the sorted lists: every case known,
// every weight 1.
void TreeBuilder::evalContinuousByRank(int att, int fp, int lp) {
    const std::vector<float>& values = ranked_.distinctValues(att);
    // The offset fp is valid because arrangeInBlocks splits each list along with the working
    // order.
    const std::uint64_t* list = ranked_.list(att) + fp;
    table_.reset(2);
    scanUnitWeightCuts(
        att, lp - fp + 1, 0, [&](int k) { return ranked_.classOf(list[k]); },
        [&](int k) { return values[ranked_.rankOf(list[k])]; });
}

// The cut scan of evalContinuous when every weight is 1: `known` cases in
// ascending order of value (class and value of the k-th from the
// callbacks) and `unknown` cases with an unknown value, counted by class in
// freq(0). Each figure is computed as evalContinuous, computeGain and
// totalInfo compute it, in the same order and precision, from whole
// counts: n log2 n comes straight from the table, and each class's term is
// kept from the last step, since one count of one class changes per case.
template <class ClassOf, class ValueOf>
void TreeBuilder::scanUnitWeightCuts(int att, int known, int unknown, ClassOf classOf,
                                     ValueOf valueOf) {
    const std::size_t a = static_cast<std::size_t>(att);
    const int total = known + unknown;
    const auto items = static_cast<ItemCount>(total);
    const auto knownItems = static_cast<ItemCount>(known);
    unknownRate_[a] = static_cast<float>(1.0 - knownItems / items);
    if (knownItems < 2 * minObjs_) {
        gain_[a] = kNoGain;
        info_[a] = 0;
        return;
    }

    (void)nLog2N(items);  // the table now reaches every count here
    // Taken only after the call above, since growing the vector may move its storage and leave an
    // earlier pointer dangling.
    const double* nLogN = detail::nLog2NTable.data();
    std::vector<int>& highCount = classCount_;
    highCount.assign(static_cast<std::size_t>(classes_), 0);
    for (int k = 0; k < known; ++k) ++highCount[static_cast<std::size_t>(classOf(k))];
    lowCount_.assign(static_cast<std::size_t>(classes_), 0);
    lowTerm_.assign(static_cast<std::size_t>(classes_), 0.0);
    highTerm_.resize(static_cast<std::size_t>(classes_));
    for (std::size_t c = 0; c < highTerm_.size(); ++c) highTerm_[c] = nLogN[highCount[c]];
    // totalInfo over the classes, from their terms.
    const auto info = [nLogN](const std::vector<double>& terms, int count) {
        // The sum is rounded to float after each term, as a double sum could differ in the last
        // bits and settle a tie another way. For counts 2 and 2 the result is 8 - 2 - 2 = 4 bits,
        // or 1 per case.
        float sum = 0;
        for (double t : terms) sum += t;
        return static_cast<float>(nLogN[count] - sum);
    };
    const float baseInfo = info(highTerm_, known) / knownItems;

    ItemCount minSplit = static_cast<ItemCount>(0.10 * knownItems / classes_);
    if (minSplit <= minObjs_) {
        minSplit = static_cast<ItemCount>(minObjs_);
    } else if (minSplit > 25) {
        minSplit = 25;
    }

    const float unknownRate = unknownRate_[a];
    // These three lists run in parallel and hold just the cuts tried; cutAt_ leads back to the
    // position of each.
    cutGain_.clear();
    cutInfo_.clear();
    cutAt_.clear();
    for (int k = 0; k + 1 < known; ++k) {
        const auto c = static_cast<std::size_t>(classOf(k));
        lowTerm_[c] = nLogN[++lowCount_[c]];
        highTerm_[c] = nLogN[--highCount[c]];
        const int lowCases = k + 1;
        const auto lowItems = static_cast<ItemCount>(lowCases);
        if (lowItems < minSplit) continue;
        if (lowItems > knownItems - minSplit) break;
        if (valueOf(k) < valueOf(k + 1) - 1E-5) {
            const ItemCount highItems = knownItems - lowItems;
            float gain = kNoGain;
            if (lowItems >= minObjs_ && highItems >= minObjs_) {
                float splitInfo = 0;
                splitInfo += info(lowTerm_, lowCases);
                splitInfo += info(highTerm_, known - lowCases);
                // With two cases of each of two classes parted perfectly, the base is 1 bit and
                // the remainder 0, a gain of 1. One unknown case beside those four makes the rate
                // 0.2 and the gain 0.8.
                gain = (1 - unknownRate) * (baseInfo - splitInfo / knownItems);
            }
            cutGain_.push_back(gain);
            float sum = 0;
            // The terms are added in the order unknown, below, above, matching rows 0 to 2 of the
            // weighted scan.
            sum += nLogN[unknown];
            sum += nLogN[lowCases];
            sum += nLogN[known - lowCases];
            cutInfo_.push_back(static_cast<float>(nLogN[total] - sum) / items);
            cutAt_.push_back(k);
        }
    }

    const float threshCost =
        static_cast<float>(log2OrZero(static_cast<double>(cutGain_.size())) / items);
    float bestVal = 0;
    std::size_t best = cutGain_.size();
    for (std::size_t i = 0; i < cutGain_.size(); ++i) {
        const float val = cutGain_[i] - threshCost;
        if (val > bestVal) {
            best = i;
            bestVal = val;
        }
    }
    // The list size serves as "none found", which also covers the case that no cut was tried.
    if (best == cutGain_.size()) {
        gain_[a] = kNoGain;
        info_[a] = 0;
    } else {
        const int k = cutAt_[best];
        bar_[a] = (valueOf(k) + valueOf(k + 1)) / 2;
        gain_[a] = bestVal;
        info_[a] = cutInfo_[best];
    }
}

// The greatest value of the attribute in the whole data set that does not
// exceed t: the threshold printed and tested is always a value of the data.
float TreeBuilder::greatestValueBelow(int att, float t) const {
    const std::vector<float>& sorted = ranked_.distinctValues(att);
    auto above = std::upper_bound(sorted.begin(), sorted.end(), t);
    // upper_bound finds the first value above t, so its predecessor is the one wanted: among 1, 4,
    // 5 and 9, t = 5.5 gives 5. If no value lies at or below t there is no predecessor, and the
    // scan below returns t itself.
    if (above != sorted.begin() && *(above - 1) != 0) return *(above - 1);
    // Zero may be stored as 0 or -0, which print differently: scan the cases
    // in their present order, and the first zero met wins.
    float best = t;
    // Needed because best starts at t, which no accepted value can exceed; without it the first
    // match would never be taken.
    bool notYet = true;
    for (int i = 0; i < cases_.size(); ++i) {
        float v = cases_.continuousAt(i, att);
        if (!isUnknown(v) && v <= t && (notYet || v > best)) {
            best = v;
            notYet = false;
        }
    }
    return best;
}

// Adds row y to row x and fills the gap with the last row, so that rows 1..last-1 are the subsets
// left. Merging 2 and 4 of 5 puts the old row 5 in row 4. Needs x < y <= last; y == last works, as
// the row is then copied onto itself.
void TreeBuilder::combine(int x, int y, int last) {
    ItemCount* fx = table_.freq(x);
    ItemCount* fy = table_.freq(y);
    const ItemCount* fl = table_.freq(last);
    ItemCount* valFreq = table_.valFreq();
    for (int c = 0; c < classes_; ++c) {
        // Both rows are saved before they change. Row `last` is left as it was, so these two are
        // all that an undo needs.
        slice1_[static_cast<std::size_t>(c)] = fx[c];
        slice2_[static_cast<std::size_t>(c)] = fy[c];
        fx[c] += fy[c];
        fy[c] = fl[c];
    }
    slice1_[static_cast<std::size_t>(classes_)] = valFreq[x];
    slice2_[static_cast<std::size_t>(classes_)] = valFreq[y];
    valFreq[x] += valFreq[y];
    valFreq[y] = valFreq[last];
}

// Undoes only the latest combine, and only for the same x and y, because each call overwrites the
// saved rows. Copying back the old figures, rather than subtracting, keeps rounding errors from
// building up over many trial merges.
void TreeBuilder::uncombine(int x, int y) {
    ItemCount* fx = table_.freq(x);
    ItemCount* fy = table_.freq(y);
    for (int c = 0; c < classes_; ++c) {
        fx[c] = slice1_[static_cast<std::size_t>(c)];
        fy[c] = slice2_[static_cast<std::size_t>(c)];
    }
    table_.valFreq()[x] = slice1_[static_cast<std::size_t>(classes_)];
    table_.valFreq()[y] = slice2_[static_cast<std::size_t>(classes_)];
}

}  // namespace zemri::learner::c45
