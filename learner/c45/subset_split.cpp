// Tests on subsets of a discrete attribute's values (-s): start from one
// subset per value present, merge single-class subsets of the same class,
// then hill-climb by merging the pair of subsets that gives the best value.
#include <algorithm>

#include "c45/tree_builder.h"

namespace zemri::learner::c45 {

namespace {
constexpr int kMaxValuesToGroup = 1000;
constexpr int kMaxSubsetsToClimb = 200;
}  // namespace

void TreeBuilder::evalSubset(int att, int fp, int lp, ItemCount items) {
    const std::size_t a = static_cast<std::size_t>(att);
    const int maxVal = names_.attributes[a].valueCount();
    const float noGain = static_cast<float>(-kEpsilon);
    const int saveMinObjs = minObjs_;
    minObjs_ = 1;
    subsets_[a] = 0;

    computeFrequencies(att, fp, lp);
    ItemCount* valFreq = table_.valFreq();

    const ItemCount knownItems = items - valFreq[0];
    if (knownItems < kEpsilon) {
        gain_[a] = noGain;
        info_[a] = 0;
        minObjs_ = saveMinObjs;
        return;
    }

    const float baseInfo = knownBaseInfo(table_, knownItems, maxVal);
    float prevGain = computeGain(table_, baseInfo, unknownRate_[a], maxVal, knownItems, minObjs_);
    float prevInfo = totalInfo(valFreq, 0, maxVal) / items;
    float prevVal = worth(prevInfo, prevGain, static_cast<float>(kEpsilon), options_.gainRatio);

    std::vector<int>& blockOf = blockOf_[a];
    // Subset y joins x, and the last subset takes y's place.
    auto mergeInto = [&](int x, int y, int last) {
        for (int v = 1; v <= maxVal; ++v) {
            int& b = blockOf[static_cast<std::size_t>(v)];
            if (b == y) {
                b = x;
            } else if (b == last) {
                b = y;
            }
        }
    };

    // One subset per value that some case has; absent values go in subset 0.
    int blocks = 0;
    for (int v1 = 1; v1 <= maxVal; ++v1) {
        if (valFreq[v1] > 0.5) {
            if (++blocks < v1) {
                valFreq[blocks] = valFreq[v1];
                for (int c = 0; c < classes_; ++c) table_.freq(blocks)[c] = table_.freq(v1)[c];
            }
            blockOf[static_cast<std::size_t>(v1)] = blocks;
        } else {
            blockOf[static_cast<std::size_t>(v1)] = 0;
        }
    }

    // Grouping costs the cube of the number of subsets: an attribute with very
    // many values is tested value by value instead.
    auto plainTest = [&] {
        minObjs_ = saveMinObjs;
        subsets_[a] = kPlainTest;
        if (tested_[a]) {
            gain_[a] = noGain;
            info_[a] = 0;
        } else {
            evalDiscrete(att, fp, lp, items);
        }
    };
    if (blocks > kMaxValuesToGroup) return plainTest();

    // Merge subsets whose cases all belong to one class with others of that class.
    bool merged = false;
    for (int v1 = 1; v1 < blocks; ++v1) {
        int c = 0;
        while (c < classes_ - 1 && table_.freq(v1)[c] < 0.1) ++c;
        if (table_.freq(v1)[c] < valFreq[v1] - 0.1) continue;
        for (int v2 = v1 + 1; v2 <= blocks;) {
            if (table_.freq(v2)[c] < valFreq[v2] - 0.1) {
                ++v2;
            } else {
                combine(v1, v2, blocks);
                mergeInto(v1, v2, blocks);
                --blocks;
                merged = true;
            }
        }
    }
    if (blocks > kMaxSubsetsToClimb) return plainTest();
    if (merged) {
        prevGain = computeGain(table_, baseInfo, unknownRate_[a], blocks, knownItems, minObjs_);
        prevInfo = totalInfo(valFreq, 0, blocks) / items;
        prevVal = worth(prevInfo, prevGain, static_cast<float>(kEpsilon), options_.gainRatio);
    }

    // Hill-climb on pair merges.
    const float minGain = prevGain / 2;
    while (blocks > 2) {
        float bestVal = 0;
        int bestV1 = 0, bestV2 = 0;
        float bestGain = noGain, bestInfo = 0;

        // With fewer than three subsets of reasonable size, the largest may
        // not be merged.
        int reasonable = 0;
        int barred = 1;
        for (int v1 = 1; v1 <= blocks; ++v1) {
            if (valFreq[v1] >= saveMinObjs) ++reasonable;
            if (valFreq[v1] > valFreq[barred]) barred = v1;
        }
        if (reasonable >= 3) barred = 0;

        for (int v1 = 1; v1 < blocks; ++v1) {
            for (int v2 = v1 + 1; v2 <= blocks; ++v2) {
                if (v1 == barred || v2 == barred) continue;
                combine(v1, v2, blocks);
                const float thisGain = computeGain(table_, baseInfo, unknownRate_[a], blocks - 1,
                                                   knownItems, minObjs_);
                const float thisInfo = totalInfo(valFreq, 0, blocks - 1) / items;
                const float val =
                    worth(thisInfo, thisGain, static_cast<float>(kEpsilon), options_.gainRatio);
                if ((thisGain >= minGain && bestGain < minGain) || val >= bestVal ||
                    (!bestV1 && (!options_.gainRatio || reasonable < 2))) {
                    bestVal = val;
                    bestGain = thisGain;
                    bestInfo = thisInfo;
                    bestV1 = v1;
                    bestV2 = v2;
                }
                uncombine(v1, v2);
            }
        }

        if (options_.gainRatio && reasonable >= 2 &&
            (!bestV1 || bestVal < prevVal + 1E-5 || (bestVal == prevVal && bestGain < prevGain))) {
            break;
        }
        if (!bestV1) break;  // nothing could be merged

        prevGain = bestGain;
        prevInfo = bestInfo;
        prevVal = bestVal;
        combine(bestV1, bestV2, blocks);
        mergeInto(bestV1, bestV2, blocks);
        --blocks;
    }
    minObjs_ = saveMinObjs;

    if (prevVal <= 0) {
        gain_[a] = noGain;
        info_[a] = 0;
    } else {
        // The subsets found, judged again with the real minimum of cases a
        // branch must hold.
        gain_[a] = computeGain(table_, baseInfo, unknownRate_[a], blocks, knownItems, minObjs_);
        info_[a] = prevInfo;
        // The values no case here takes form one more branch of their own.
        for (int v = 1; v <= maxVal; ++v) {
            int& b = blockOf[static_cast<std::size_t>(v)];
            if (b == 0) b = blocks + 1;
        }
        if (std::find(blockOf.begin() + 1, blockOf.end(), blocks + 1) != blockOf.end()) ++blocks;
        subsets_[a] = blocks;
    }
}

}  // namespace zemri::learner::c45
