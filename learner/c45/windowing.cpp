/*
 * Grows trees on a small, class-balanced window of the cases and lets each tree's mistakes outside
 * the window decide how the window grows. A trial shuffles the working order, gathers the class
 * targets at its front, then repeats: build on the first w positions, classify the rest, move the
 * misclassified cases up to the window's end, enlarge w. It stops once a tree makes no mistake
 * outside its window. The window is just a prefix of the shared working order, so these steps must
 * run in this order.
 */
#include "c45/windowing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "c45/classifier.h"

namespace zemri::learner::c45 {

const char* const kCycleTableHead =
    "Cycle   Tree    -----Cases----    -----------------Errors-----------------\n"
    "        size    window   other    window  rate   other  rate   total  rate\n"
    "-----   ----    ------  ------    ------  ----  ------  ----  ------  ----\n";

int defaultWindow(int cases) {
    return static_cast<int>(
        std::max(2 * std::sqrt(static_cast<double>(cases)), static_cast<double>(cases / 5)));
}

int defaultIncrement(int window) { return std::max(window / 5, 1); }

std::vector<int> classTargets(const std::vector<int>& classCounts, int window) {
    std::vector<int> targets(classCounts.size(), 0);
    std::vector<bool> open(classCounts.size(), false);
    int remaining = 0;
    for (std::size_t c = 0; c < classCounts.size(); ++c) {
        open[c] = classCounts[c] > 0;
        if (open[c]) ++remaining;
    }
    int space = window;
    // Serving small classes first passes the share they cannot fill on to larger ones. Counts {50,
    // 4, 20} with window 30: class 1 takes min(4, 30 / 3) = 4, class 2 takes min(20, 26 / 2) = 13,
    // class 0 takes the last 13. Classes without cases are never open and keep target 0.
    for (; remaining > 0; --remaining) {
        std::size_t fewest = classCounts.size();
        for (std::size_t c = 0; c < classCounts.size(); ++c) {
            // An index equal to the size means none found yet; it is tested first so that it never
            // subscripts classCounts.
            if (open[c] && (fewest == classCounts.size() || classCounts[c] < classCounts[fewest]))
                fewest = c;
        }
        targets[fewest] = std::min(classCounts[fewest], space / remaining);
        space -= targets[fewest];
        open[fewest] = false;
    }
    return targets;
}

void shuffle(WorkingSet& cases, RandomStream& random) {
    const int n = cases.size();
    for (int p = 0; p < n; ++p) {
        const int left = n - p;
        // The draw must stay below 1, or `other` could reach n. The last position swaps with
        // itself but still uses up a draw.
        const int other = p + static_cast<int>(std::floor(left * random.draw()));
        cases.swap(p, other);
    }
}

void formInitialWindow(WorkingSet& cases, const std::vector<int>& targets) {
    int front = 0;
    for (std::size_t c = 0; c < targets.size(); ++c) {
        int taken = 0;
        for (int i = front; taken < targets[c] && i < cases.size(); ++i) {
            if (cases.classAt(i) == static_cast<ClassNo>(c)) {
                // The case displaced to i is not of class c, or it would have been taken already,
                // so the scan misses nothing by moving on.
                cases.swap(front++, i);
                ++taken;
            }
        }
    }
}

std::string cycleLine(int cycle, int treeSize, int window, int cases, int windowErrors,
                      int exceptions) {
    const int other = cases - window;
    const int total = windowErrors + exceptions;
    const float windowRate = 100.0f * static_cast<float>(windowErrors) / static_cast<float>(window);
    char line[160];
    // The 0.001 keeps the division defined when the window holds all the cases. Window 20 of 100
    // with 1 error inside and 8 outside prints rates 5.0%, 10.0% and 9.0%.
    std::snprintf(line, sizeof line, "%3d  %7d  %8d  %6d  %8d%5.1f%%  %6d%5.1f%%  %6d%5.1f%%\n",
                  cycle, treeSize, window, other, windowErrors, static_cast<double>(windowRate),
                  exceptions, 100.0 * exceptions / (other + 0.001), total, 100.0 * total / cases);
    return line;
}

Windowing::Windowing(const Names& names, WorkingSet& cases, BuildOptions build, int window,
                     int increment)
    : names_(names),
      cases_(cases),
      builder_(names, cases,
               [build]() mutable {
                   // Every trial starts from the order the last one left.
                   build.keepCaseOrder = true;
                   return build;
               }()),
      window_(window),
      increment_(increment) {
    // Class counts do not depend on the order of the cases, so one set of targets serves all
    // trials.
    std::vector<int> counts(static_cast<std::size_t>(names.classCount()), 0);
    for (int i = 0; i < cases.size(); ++i) ++counts[static_cast<std::size_t>(cases.classAt(i))];
    targets_ = classTargets(counts, window_);
}

Tree Windowing::trial(const std::function<void(const std::string&)>& print) {
    const int n = cases_.size();
    // random_ runs on from trial to trial instead of restarting.
    shuffle(cases_, random_);
    formInitialWindow(cases_, targets_);
    print(kCycleTableHead);

    Classifier classifier(names_.classCount());
    Tree kept;
    int keptTotal = 0;
    int w = window_;
    for (int cycle = 1;; ++cycle) {
        Tree grown = builder_.build(w);
        const int windowErrors = static_cast<int>(static_cast<double>(grown->errors) + 0.5);

        // The cases outside the window that the tree misclassifies move up to
        // the window's end, in the order met.
        int front = w;
        for (int i = w; i < n; ++i) {
            if (classifier.classify(cases_.data().row(static_cast<std::size_t>(cases_.item(i))),
                                    *grown) != cases_.classAt(i)) {
                // front never passes i, so the case sent back to i is either this one or one the
                // tree already got right.
                cases_.swap(front++, i);
            }
        }
        const int exceptions = front - w;

        print(cycleLine(cycle, treeSize(*grown), w, n, windowErrors, exceptions));
        // On a tie the earlier tree stays. The move empties `grown`, so this comes after its last
        // use.
        if (!kept || windowErrors + exceptions < keptTotal) {
            kept = std::move(grown);
            keptTotal = windowErrors + exceptions;
        }
        if (exceptions == 0) break;
        // Growth never exceeds the exceptions, so only misclassified cases enter. With increment
        // 10, 4 exceptions add 4, 12 add 10 and 30 add 15. An increment of at least 1 makes w rise
        // each cycle; at w = n no case is left outside and the loop ends.
        w = std::min(w + std::max(std::min(exceptions, increment_), exceptions / 2), n);
    }
    return kept;
}

}  // namespace zemri::learner::c45
