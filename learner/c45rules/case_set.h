// A set of training cases as a bit vector: bit i stands for case i. The rule
// program keeps, for every condition and every rule, the set of cases it
// covers, so that covering and counting are word-wide operations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zemri::learner::rules {

class CaseSet {
public:
    CaseSet() = default;
    // `n` cases, none in the set (or all, if `full`).
    explicit CaseSet(std::size_t n, bool full = false);

    std::size_t universe() const { return size_; }
    void insert(std::size_t i) { words_[i >> 6] |= std::uint64_t{1} << (i & 63); }
    void erase(std::size_t i) { words_[i >> 6] &= ~(std::uint64_t{1} << (i & 63)); }
    bool contains(std::size_t i) const { return (words_[i >> 6] >> (i & 63)) & 1; }
    std::size_t count() const;

    CaseSet& operator&=(const CaseSet& other);
    CaseSet& operator|=(const CaseSet& other);
    // Removes the cases of `other`.
    CaseSet& subtract(const CaseSet& other);
    // Makes this set a & b, reusing its storage (all three the same size).
    void assignBoth(const CaseSet& a, const CaseSet& b);
    // Sets word k (cases 64k..64k+63) to `bits`; the caller keeps bits past
    // the last case clear.
    void setWord(std::size_t k, std::uint64_t bits) { words_[k] = bits; }
    std::size_t wordCount() const { return words_.size(); }

    friend CaseSet operator&(CaseSet a, const CaseSet& b) { return a &= b; }
    friend CaseSet operator|(CaseSet a, const CaseSet& b) { return a |= b; }

    // |a & b| and |a - b| without building the set.
    static std::size_t countBoth(const CaseSet& a, const CaseSet& b);
    static std::size_t countFirstOnly(const CaseSet& a, const CaseSet& b);
    // |(a - b) & c|
    static std::size_t countFirstOnlyIn(const CaseSet& a, const CaseSet& b, const CaseSet& c);
    // The words of the set that hold some case.
    std::vector<std::uint32_t> occupiedWords() const;
    // |a - b| into `all` and |(a - b) & c| into `inC`, counted over the given
    // words of `a` only (a's other words being empty).
    static void countFirstOnlyAndIn(const CaseSet& a, const CaseSet& b, const CaseSet& c,
                                    const std::vector<std::uint32_t>& words, std::size_t& all,
                                    std::size_t& inC);

    // Calls f(i) for every case i in the set, in rising order.
    template <typename F>
    void forEach(F f) const {
        for (std::size_t k = 0; k < words_.size(); ++k) {
            for (std::uint64_t w = words_[k]; w != 0; w &= w - 1)
                f(k * 64 + static_cast<std::size_t>(__builtin_ctzll(w)));
        }
    }

    bool operator==(const CaseSet& other) const = default;

private:
    std::size_t size_ = 0;
    std::vector<std::uint64_t> words_;
};

}  // namespace zemri::learner::rules
