// The continuous attributes' values ranked once: each attribute's distinct
// known values in ascending order and, while growing can do without the
// classic in-place sort, per attribute a list of the cases sorted by value
// that follows every split, so that a node's cases are always at hand in
// value order without sorting them again.
//
// That shortcut applies when no figure can depend on the order of the
// cases: no case has an unknown value (every weight stays 1 and every sum
// is a whole count, exact in single precision up to 2^24 cases), zeros are
// all of one sign (the threshold that prints a zero is looked up in case
// order), and nothing uses the working order after growing.
#pragma once

#include <cstdint>
#include <vector>

#include "common/dataset.h"

namespace zemri::learner::c45 {

class RankedColumns {
public:
    RankedColumns(const Names& names, const DataSet& data, bool keepCaseOrder);

    // Distinct known values of continuous attribute `att`, ascending.
    const std::vector<float>& distinctValues(int att) const {
        return values_[static_cast<std::size_t>(att)];
    }

    // Whether the sorted lists are kept (see above).
    bool active() const { return active_; }

    // The entries first..last of attribute `att`'s list: the cases of the
    // node at those positions, in ascending order of value.
    const std::uint64_t* list(int att) const {
        return lists_[static_cast<std::size_t>(att)].data();
    }
    std::uint32_t rankOf(std::uint64_t entry) const {
        return static_cast<std::uint32_t>(entry >> rankShift_);
    }
    int itemOf(std::uint64_t entry) const {
        return static_cast<int>((entry >> classBits_) & itemMask_);
    }
    ClassNo classOf(std::uint64_t entry) const { return static_cast<ClassNo>(entry & classMask_); }

    // Rearranges positions first..last of every list into blocks of the
    // cases' branches 0, 1, ... (branchOfItem[case]), each block in value
    // order; `ends[b]` is one past block b's last position.
    void split(int first, int last, const std::vector<int>& branchOfItem, int forks,
               const std::vector<int>& ends);

private:
    bool active_ = false;
    std::vector<std::vector<float>> values_;
    std::vector<std::vector<std::uint64_t>> lists_;
    std::vector<std::uint64_t> buffer_;
    int classBits_ = 0;
    int rankShift_ = 0;
    std::uint64_t classMask_ = 0;
    std::uint64_t itemMask_ = 0;
};

// LSD radix sort of keys[0..n) on their bits from `fromBit` up to the
// highest bit of `maxKey` (stable: keys equal there keep their order), 11
// bits a pass; `scratch` holds n keys.
void radixSort(std::uint64_t* keys, std::uint64_t* scratch, std::size_t n, std::uint64_t maxKey,
               int fromBit);

}  // namespace zemri::learner::c45
