/*
 * Picks the subset of one class's rules with the lowest cost_.subsetValue, fed with the number of
 * rules, their summed theory bits, the covered cases, the false positives and the class cases left
 * uncovered. best() sends a short list to a full enumeration and a longer one to repeated climbs
 * or to annealing that ends in a climb. Both of these keep a State, which pairs the chosen flags
 * with a Coverage of per-case counts. A possible toggle is priced from those counts without
 * changing them, and a toggle that is taken goes through State::toggle. The random stream is
 * shared, so the order and number of draws are part of the result.
 */
#include "c45rules/subset_search.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace zemri::learner::rules {

namespace {

// The chosen rules' theory bits summed in rule order, as a float.
float sumBits(const std::vector<SubsetCandidate>& candidates, const std::vector<bool>& in) {
    // Float addition rounds, so another order of adding could change the last digit and tip a near
    // tie. The other places that price a subset add in this same order, which keeps their values
    // comparable.
    float bits = 0;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (in[k]) bits += candidates[k].bits;
    }
    return bits;
}

std::vector<int> indicesOf(const std::vector<bool>& in) {
    std::vector<int> chosen;
    for (std::size_t k = 0; k < in.size(); ++k) {
        if (in[k]) chosen.push_back(static_cast<int>(k));
    }
    return chosen;
}

// How many chosen rules cover each case, and the totals that the exception
// bits need, kept up to date as rules come and go.
class Coverage {
public:
    Coverage(std::size_t cases, const CaseSet& inClass)
        : inClass_(inClass), times_(cases, 0), once_(cases), twice_(cases) {}

    // Counts rules per case instead of keeping one covered flag, so that removing a rule leaves
    // covered the cases another chosen rule also fires on. The totals move only between 0 and 1: a
    // case going from two rules to one stays covered and merely leaves twice_. Removing a rule
    // that was never added would wrap the unsigned count.
    void toggle(const CaseSet& fires, bool adding) {
        fires.forEach([&](std::size_t i) {
            if (adding) {
                if (++times_[i] == 1) {
                    once_.insert(i);
                    ++fires_;
                    if (inClass_.contains(i)) ++truePositives_;
                } else if (times_[i] == 2) {
                    twice_.insert(i);
                }
            } else {
                if (--times_[i] == 0) {
                    once_.erase(i);
                    --fires_;
                    if (inClass_.contains(i)) --truePositives_;
                } else if (times_[i] == 1) {
                    twice_.erase(i);
                }
            }
        });
    }
    // Fires and true positives if the rule firing on `f` (whose cases lie in
    // `words`) were added or removed.
    void after(const CaseSet& f, const std::vector<std::uint32_t>& words, bool removing,
               long& fires, long& truePositives) const {
        // Adding a rule gains only the cases outside once_, which no chosen rule covers yet;
        // removing it loses only those outside twice_, which it alone covers. If it fires on 5
        // cases and 2 are covered already, adding it raises the fires by 3.
        const CaseSet& other = removing ? twice_ : once_;
        std::size_t all = 0, right = 0;
        CaseSet::countFirstOnlyAndIn(f, other, inClass_, words, all, right);
        const long changed = static_cast<long>(all), changedRight = static_cast<long>(right);
        fires = removing ? fires_ - changed : fires_ + changed;
        truePositives = removing ? truePositives_ - changedRight : truePositives_ + changedRight;
    }
    long fires() const { return fires_; }
    long truePositives() const { return truePositives_; }

private:
    // Held by reference, so the class's case set must outlive this object.
    const CaseSet& inClass_;
    std::vector<std::uint32_t> times_;
    CaseSet once_, twice_;  // covered at least once / twice
    long fires_ = 0, truePositives_ = 0;
};

}  // namespace

float SubsetSearch::value(const std::vector<SubsetCandidate>& candidates,
                          const std::vector<bool>& in) const {
    CaseSet covered(inClass_.universe());
    long selected = 0;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (!in[k]) continue;
        covered |= *candidates[k].fires;
        ++selected;
    }
    // Counted on the union, so a case several rules fire on counts once. With 10 cases covered, 8
    // of them in a class of 12, the cost receives 2 false positives and 4 uncovered class cases.
    const long fires = static_cast<long>(covered.count());
    const long truePositives = static_cast<long>(CaseSet::countBoth(covered, inClass_));
    const long inClass = static_cast<long>(inClass_.count());
    return cost_.subsetValue(selected, sumBits(candidates, in), fires, fires - truePositives,
                             inClass - truePositives);
}

std::vector<int> SubsetSearch::best(const std::vector<SubsetCandidate>& candidates) const {
    if (candidates.empty()) return {};
    // At the limit this prices 2^10 = 1024 subsets, and one more rule would double that. The
    // search method has no effect here, and the enumeration takes no random draws.
    if (candidates.size() <= kExhaustiveLimit) return tryEverySubset(candidates);
    return method_ == SearchMethod::Annealing ? anneal(candidates) : climbs(candidates);
}

std::vector<int> SubsetSearch::tryEverySubset(
    const std::vector<SubsetCandidate>& candidates) const {
    // Subsets in binary counting order, the first rule the lowest bit; the
    // first subset of the least value wins.
    const long inClass = static_cast<long>(inClass_.count());
    const std::size_t n = candidates.size();
    // The last slot stays empty, as the coverage before any rule is decided. The others are
    // overwritten from the slot above during the recursion.
    std::vector<CaseSet> covered(n + 1, CaseSet(inClass_.universe()));
    std::vector<bool> in(n, false);
    std::vector<int> best;
    float bestValue = std::numeric_limits<float>::infinity();
    long selected = 0;

    // covered[k + 1] holds the cases covered by the chosen rules among
    // candidates k+1..n-1; rules are decided from the last down.
    auto visit = [&](auto&& self, std::size_t k) -> void {
        if (k == 0) {
            const CaseSet& c = covered[0];
            const long fires = static_cast<long>(c.count());
            const long truePositives = static_cast<long>(CaseSet::countBoth(c, inClass_));
            const float v = cost_.subsetValue(selected, sumBits(candidates, in), fires,
                                              fires - truePositives, inClass - truePositives);
            // The test is strict, so the earlier subset stays on a tie. The empty subset is
            // visited first, so rules are chosen only when they cost less than having none.
            if (v < bestValue) {
                bestValue = v;
                best = indicesOf(in);
            }
            return;
        }
        // Leaving rule r out is tried before taking it, which gives the counting order: for two
        // rules {}, {0}, {1}, {0, 1}.
        const std::size_t r = k - 1;
        covered[r] = covered[k];
        self(self, r);
        // Deeper calls write only to lower slots, so covered[r] still equals covered[k] and the
        // rule's cases can be added in place.
        covered[r] |= *candidates[r].fires;
        in[r] = true;
        ++selected;
        self(self, r);
        // Undone so that the caller's next branch starts again with rule r left out.
        --selected;
        in[r] = false;
    };
    visit(visit, n);
    return best;
}

// The state of one search: the chosen rules and what they cover.
struct SubsetSearch::State {
    State(std::size_t n, const CaseSet& inClass)
        : in(n, false), coverage(inClass.universe(), inClass) {}
    std::vector<bool> in;
    Coverage coverage;
    long selected = 0;

    // The flags, the count and the coverage change together here and must not be changed apart.
    // Reading the old flag first ensures that coverage loses only a rule it was given before.
    void toggle(const std::vector<SubsetCandidate>& candidates, std::size_t k) {
        const bool adding = !in[k];
        in[k] = adding;
        selected += adding ? 1 : -1;
        coverage.toggle(*candidates[k].fires, adding);
    }
};

SubsetSearch::Words SubsetSearch::wordsOf(const std::vector<SubsetCandidate>& candidates) {
    // A rule usually covers few cases: count only over the words that hold them.
    Words words;
    words.reserve(candidates.size());
    for (const SubsetCandidate& c : candidates) words.push_back(c.fires->occupiedWords());
    return words;
}

// Takes the covered cases from the running totals but adds up the bits afresh, since a float sum
// adjusted at each toggle would gather rounding errors.
float SubsetSearch::currentValue(const std::vector<SubsetCandidate>& candidates,
                                 const State& state) const {
    const long inClass = static_cast<long>(inClass_.count());
    const long fires = state.coverage.fires(), tp = state.coverage.truePositives();
    return cost_.subsetValue(state.selected, sumBits(candidates, state.in), fires, fires - tp,
                             inClass - tp);
}

// Prices the changed subset and leaves the state alone, so a rejected try needs no undoing.
float SubsetSearch::valueToggled(const std::vector<SubsetCandidate>& candidates, const Words& words,
                                 const State& state, std::size_t k) const {
    const long inClass = static_cast<long>(inClass_.count());
    float bits = 0;  // still summed in rule order
    for (std::size_t j = 0; j < candidates.size(); ++j) {
        if (j == k ? !state.in[j] : state.in[j]) bits += candidates[j].bits;
    }
    long nf = 0, ntp = 0;
    state.coverage.after(*candidates[k].fires, words[k], state.in[k], nf, ntp);
    return cost_.subsetValue(state.selected + (state.in[k] ? -1 : 1), bits, nf, nf - ntp,
                             inClass - ntp);
}

void SubsetSearch::climb(const std::vector<SubsetCandidate>& candidates, const Words& words,
                         State& state, std::vector<int>& best, float& bestValue) const {
    const std::size_t n = candidates.size();
    const long inClass = static_cast<long>(inClass_.count());
    std::vector<float> prefix(n + 1);  // float sum of the chosen bits before rule k
    std::vector<bool>& in = state.in;
    for (;;) {
        float bits = 0;
        for (std::size_t k = 0; k < n; ++k) {
            // Excludes rule k itself, so the sum with k removed can start from here and skip it.
            prefix[k] = bits;
            if (in[k]) bits += candidates[k].bits;
        }
        prefix[n] = bits;
        const long fires = state.coverage.fires(), tp = state.coverage.truePositives();
        const float current =
            cost_.subsetValue(state.selected, bits, fires, fires - tp, inClass - tp);
        // bestValue carries over from earlier climbs, so a climb that ends in a dearer subset
        // leaves their result in place.
        if (current < bestValue) {
            bestValue = current;
            best = indicesOf(in);
        }

        const std::vector<int> chosen = indicesOf(in);
        std::size_t later = 0;  // first of `chosen` above k
        std::size_t bestRule = n;
        float bestSaving = 0;
        for (std::size_t k = 0; k < n; ++k) {
            while (later < chosen.size() && static_cast<std::size_t>(chosen[later]) <= k) ++later;
            // The bits with rule k changed, still summed in rule order.
            float changed = prefix[k];
            // With rules 0 and 2 chosen and k = 1, the sum is the bits of rule 0 from the prefix,
            // then rule 1, then rule 2, just as sumBits would add them.
            if (!in[k]) changed += candidates[k].bits;
            for (std::size_t j = later; j < chosen.size(); ++j)
                changed += candidates[static_cast<std::size_t>(chosen[j])].bits;
            long nf = 0, ntp = 0;
            state.coverage.after(*candidates[k].fires, words[k], in[k], nf, ntp);
            const float after = cost_.subsetValue(state.selected + (in[k] ? -1 : 1), changed, nf,
                                                  nf - ntp, inClass - ntp);
            const float saving = current - after;
            // Starting from zero with a strict test refuses toggles that save nothing. Accepting
            // them could swing between two subsets of equal cost without end.
            if (saving > bestSaving) {
                bestSaving = saving;
                bestRule = k;
            }
        }
        if (bestRule == n) break;
        state.toggle(candidates, bestRule);
    }
}

std::vector<int> SubsetSearch::climbs(const std::vector<SubsetCandidate>& candidates) const {
    const std::size_t n = candidates.size();
    std::vector<int> best;
    float bestValue = std::numeric_limits<float>::infinity();
    const Words words = wordsOf(candidates);

    for (int k = 0; k < kClimbs; ++k) {
        // Climb 0 starts from the empty subset, and climb 10 has share 1, which a draw stays
        // below, so it starts from the full set.
        const float share = static_cast<float>(k) / 10.0f;
        State state(n, inClass_);
        for (std::size_t r = 0; r < n; ++r) {
            // One draw is taken per rule even when the share already settles the outcome: 12 rules
            // use 11 * 12 = 132 draws. Skipping some would shift the draws that later classes get.
            if (random_.draw() < static_cast<double>(share)) state.toggle(candidates, r);
        }
        climb(candidates, words, state, best, bestValue);
    }
    return best;
}

std::vector<int> SubsetSearch::anneal(const std::vector<SubsetCandidate>& candidates) const {
    const std::size_t n = candidates.size();
    std::vector<int> best;
    float bestValue = std::numeric_limits<float>::infinity();
    const Words words = wordsOf(candidates);
    const double rules = static_cast<double>(n);

    State state(n, inClass_);
    // Going from 1000 down to 0.001 takes at most 270 temperatures, each with at most one toggle.
    for (float temperature = kStartTemperature; temperature > kEndTemperature;
         temperature = static_cast<float>(static_cast<double>(temperature) * kCooling)) {
        // One pricing serves the whole temperature, as the state changes only with the toggle that
        // ends the tries.
        const float current = currentValue(candidates, state);
        if (current < bestValue) {
            bestValue = current;
            best = indicesOf(state.in);
        }
        bool accepted = false;
        for (int attempt = 0; attempt < kTriesPerTemperature && !accepted; ++attempt) {
            // Maps a draw to an index: with 12 rules a draw of 0.5 gives 7, less 1, so rule 6.
            auto k = static_cast<std::size_t>(rules * random_.draw() + 1) - 1;
            if (k >= n) k = n - 1;  // a draw is below 1; kept in range whatever the rounding
            const float saving = current - valueToggled(candidates, words, state, k);
            // The second number is drawn only when the toggle saves nothing. One that costs 10
            // passes with chance exp(-0.01), about 0.99, at temperature 1000, but only exp(-10) at
            // temperature 1.
            accepted =
                saving > 0 || random_.draw() < std::exp(static_cast<double>(saving / temperature));
            if (accepted) state.toggle(candidates, k);
        }
        if (!accepted) break;
    }

    // Then climb from the cheapest subset the annealing met.
    State start(n, inClass_);
    // The annealing may have stopped in a dearer subset than the best it met, so the climb gets a
    // fresh state rebuilt from best.
    for (int k : best) start.toggle(candidates, static_cast<std::size_t>(k));
    climb(candidates, words, start, best, bestValue);
    return best;
}

}  // namespace zemri::learner::rules
