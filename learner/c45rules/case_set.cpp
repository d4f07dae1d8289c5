/*
 * Does set algebra and counting on cases packed 64 to a word. The binary operations walk the words
 * of one operand and index the others without a check, so all sets involved must cover the same
 * number of cases. Counts take in whole words, so they rely on the bits past the last case being
 * zero; the constructor sets this up and the operations here preserve it.
 */
#include "c45rules/case_set.h"

#include <bit>

namespace zemri::learner::rules {

// Counting dominates the rule program's run time: let the loader pick a
// version that uses the processor's population count where it has one.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ZEMRI_COUNTING __attribute__((target_clones("popcnt", "default")))
#else
#define ZEMRI_COUNTING
#endif

CaseSet::CaseSet(std::size_t n, bool full)
    : size_(n), words_((n + 63) / 64, full ? ~std::uint64_t{0} : 0) {
    // For n = 70 there are two words and 70 & 63 = 6, so the last becomes (1 << 6) - 1, six bits
    // set. A multiple of 64 must skip this, as the mask would come out 0 and clear a full word; so
    // must n = 0, which has no last word.
    if (full && (n & 63) != 0) words_.back() = (std::uint64_t{1} << (n & 63)) - 1;
}

ZEMRI_COUNTING std::size_t CaseSet::count() const {
    std::size_t n = 0;
    for (std::uint64_t w : words_) n += static_cast<std::size_t>(std::popcount(w));
    return n;
}

CaseSet& CaseSet::operator&=(const CaseSet& other) {
    for (std::size_t k = 0; k < words_.size(); ++k) words_[k] &= other.words_[k];
    return *this;
}

CaseSet& CaseSet::operator|=(const CaseSet& other) {
    for (std::size_t k = 0; k < words_.size(); ++k) words_[k] |= other.words_[k];
    return *this;
}

CaseSet& CaseSet::subtract(const CaseSet& other) {
    // The complement sets the bits past the last case, but the AND with this set's own word clears
    // them again.
    for (std::size_t k = 0; k < words_.size(); ++k) words_[k] &= ~other.words_[k];
    return *this;
}

// Each word is read before it is written, so this set may itself be a or b.
void CaseSet::assignBoth(const CaseSet& a, const CaseSet& b) {
    size_ = a.size_;
    words_.resize(a.words_.size());
    for (std::size_t k = 0; k < words_.size(); ++k) words_[k] = a.words_[k] & b.words_[k];
}

ZEMRI_COUNTING std::size_t CaseSet::countBoth(const CaseSet& a, const CaseSet& b) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < a.words_.size(); ++k)
        n += static_cast<std::size_t>(std::popcount(a.words_[k] & b.words_[k]));
    return n;
}

ZEMRI_COUNTING std::size_t CaseSet::countFirstOnly(const CaseSet& a, const CaseSet& b) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < a.words_.size(); ++k)
        n += static_cast<std::size_t>(std::popcount(a.words_[k] & ~b.words_[k]));
    return n;
}

ZEMRI_COUNTING std::size_t CaseSet::countFirstOnlyIn(const CaseSet& a, const CaseSet& b,
                                                     const CaseSet& c) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < a.words_.size(); ++k) {
        n += static_cast<std::size_t>(std::popcount(a.words_[k] & ~b.words_[k] & c.words_[k]));
    }
    return n;
}

// The list is a snapshot: it goes stale if a case is later inserted into an empty word, while
// removing cases does no harm. A set of cases 3 and 130 gives words 0 and 2.
std::vector<std::uint32_t> CaseSet::occupiedWords() const {
    std::vector<std::uint32_t> words;
    for (std::size_t k = 0; k < words_.size(); ++k) {
        if (words_[k] != 0) words.push_back(static_cast<std::uint32_t>(k));
    }
    return words;
}

ZEMRI_COUNTING void CaseSet::countFirstOnlyAndIn(const CaseSet& a, const CaseSet& b,
                                                 const CaseSet& c,
                                                 const std::vector<std::uint32_t>& words,
                                                 std::size_t& all, std::size_t& inC) {
    std::size_t n = 0, m = 0;
    for (std::uint32_t k : words) {
        // One difference serves both counts: bits a = 1011, b = 0010, c = 0001 give w = 1001,
        // adding 2 to n and 1 to m. A word of `a` that holds cases but is not listed would go
        // uncounted.
        const std::uint64_t w = a.words_[k] & ~b.words_[k];
        n += static_cast<std::size_t>(std::popcount(w));
        m += static_cast<std::size_t>(std::popcount(w & c.words_[k]));
    }
    all = n;
    inC = m;
}

}  // namespace zemri::learner::rules
