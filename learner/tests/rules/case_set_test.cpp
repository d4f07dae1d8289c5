// The case bit set against a plain std::set: random operations, the whole
// content compared after every step.
#include "c45rules/case_set.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace zemri::learner::rules {
namespace {

// Collects the cases in the order `forEach` visits them and does not sort. Compared with a
// std::set, which runs in ascending order, this also checks that the visit is ascending.
std::vector<std::size_t> contentOf(const CaseSet& s) {
    std::vector<std::size_t> v;
    s.forEach([&](std::size_t i) { v.push_back(i); });
    return v;
}

std::vector<std::size_t> contentOf(const std::set<std::size_t>& s) { return {s.begin(), s.end()}; }

TEST(CaseSet, ModelOfRandomOperations) {
    std::mt19937 random(20261222);
    // The sizes lie around the 64-bit word boundary: one bit, one short of a full word, exactly
    // one word, one bit into a second, and sets of several words.
    for (std::size_t n : {1u, 63u, 64u, 65u, 200u, 1000u}) {
        SCOPED_TRACE(n);
        // `a` starts empty and `b` full, so the model of `b` is filled to match.
        CaseSet a(n), b(n, true);
        std::set<std::size_t> ma, mb;
        for (std::size_t i = 0; i < n; ++i) mb.insert(i);
        auto randomSet = [&](CaseSet& s, std::set<std::size_t>& m) {
            s = CaseSet(n);
            m.clear();
            // Makes 0 to n draws that may repeat, so the set can come out empty and inserting a
            // case twice must change nothing.
            const std::size_t count = random() % (n + 1);
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t i = random() % n;
                s.insert(i);
                m.insert(i);
            }
        };
        for (int step = 0; step < 400; ++step) {
            const std::size_t i = random() % n;
            std::set<std::size_t> mc;
            CaseSet c(n);
            // Six numbered operations plus the default. Each is applied to the bit set and to its
            // model, so the two stay in step for the checks below; `b` changes only in case 5.
            switch (random() % 7) {
                case 0:
                    a.insert(i);
                    ma.insert(i);
                    break;
                case 1:
                    a.erase(i);
                    ma.erase(i);
                    break;
                case 2:
                    randomSet(c, mc);
                    a |= c;
                    ma.insert(mc.begin(), mc.end());
                    break;
                case 3: {
                    randomSet(c, mc);
                    a &= c;
                    std::set<std::size_t> both;
                    for (std::size_t x : ma) {
                        if (mc.count(x)) both.insert(x);
                    }
                    ma = both;
                    break;
                }
                case 4:
                    randomSet(c, mc);
                    a.subtract(c);
                    for (std::size_t x : mc) ma.erase(x);
                    break;
                case 5:
                    randomSet(b, mb);
                    break;
                default:
                    // `a` is target and first operand at once, so the operation has to work in
                    // place.
                    a.assignBoth(a, b);
                    for (auto it = ma.begin(); it != ma.end();)
                        it = mb.count(*it) ? std::next(it) : ma.erase(it);
                    break;
            }
            // Assertions, because later steps build on this content: after a first difference
            // every further one would be noise.
            ASSERT_EQ(contentOf(a), contentOf(ma)) << "step " << step;
            ASSERT_EQ(a.count(), ma.size());
            ASSERT_EQ(a.contains(i), ma.count(i) == 1);
            // Counts against b, and against b within a third set.
            randomSet(c, mc);
            // Counted one by one from the models. With a = {1, 2, 3}, b = {2} and c = {3}, `both`
            // is 1, `only` is 2 and `onlyIn` is 1.
            std::size_t both = 0, only = 0, onlyIn = 0;
            for (std::size_t x : ma) {
                if (mb.count(x)) {
                    ++both;
                } else {
                    ++only;
                    if (mc.count(x)) ++onlyIn;
                }
            }
            ASSERT_EQ(CaseSet::countBoth(a, b), both);
            ASSERT_EQ(CaseSet::countFirstOnly(a, b), only);
            ASSERT_EQ(CaseSet::countFirstOnlyIn(a, b, c), onlyIn);
            std::size_t all = 0, inC = 0;
            // One pass over the words where `a` has cases gives both counts; other words cannot
            // add to cases that must be in `a`. The result has to agree with the separate
            // functions.
            CaseSet::countFirstOnlyAndIn(a, b, c, a.occupiedWords(), all, inC);
            ASSERT_EQ(all, only);
            ASSERT_EQ(inC, onlyIn);
            // A word is listed when it holds at least one case: cases 3, 70 and 71 give words 0
            // and 1. After erasing, a word that has become empty must be gone from the list.
            std::set<std::uint32_t> words;
            for (std::size_t x : ma) words.insert(static_cast<std::uint32_t>(x / 64));
            ASSERT_EQ(a.occupiedWords(), std::vector<std::uint32_t>(words.begin(), words.end()));
        }
    }
}

}  // namespace
}  // namespace zemri::learner::rules
