// Times what one learning run of the window costs in outside programs: c4.5
// and then c4.5rules on a plant batch of 20 cases, the size of the window's
// default batch, where start-up dominates. Best and median of many runs,
// wall clock, output discarded. With --baseline OTHER_C4.5 OTHER_C4.5RULES,
// the other pair runs on its own copy of the same data in the same run,
// timed the same way; the ratio (its median / ours) is printed only when
// both pairs printed the same from the "Read " line on (one run each with
// standard output captured, not timed), else "(outputs differ)" and the
// first line that differs. --quick: 5 runs, to check the benchmark itself.
//   learning_run_bench [--quick] [--baseline OTHER_C4.5 OTHER_C4.5RULES]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/output_comparison.h"
#include "bench/plant_batch.h"
#include "bench/program_timer.h"

namespace {

using namespace zemri::learner;

struct Timing {
    double best = 0, median = 0;
};

// Seconds of c4.5 followed by c4.5rules, `count` times; best and median, or
// a best below 0 when a run failed.
Timing timePair(int count, const bench::LearnerPair& pair, const std::string& folder) {
    std::vector<double> runs;
    for (int run = 0; run < count; ++run) {
        const double tree = bench::timeProgram(pair.c45, folder);
        const double rules = tree < 0 ? -1 : bench::timeProgram(pair.c45rules, folder);
        if (rules < 0) return {-1, -1};
        runs.push_back(tree + rules);
    }
    std::sort(runs.begin(), runs.end());
    return {runs.front(), runs[runs.size() / 2]};
}

}  // namespace

int main(int argc, char** argv) {
    const bench::LearnerPair ours{C45_PROGRAM, C45RULES_PROGRAM};
    bench::LearnerPair other;
    int runs = 200;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--baseline") == 0 && i + 2 < argc) {
            other.c45 = argv[++i];
            other.c45rules = argv[++i];
        } else if (std::strcmp(argv[i], "--quick") == 0) {
            runs = 5;
        } else {
            std::fprintf(stderr,
                         "usage: learning_run_bench [--quick] [--baseline OTHER_C4.5 "
                         "OTHER_C4.5RULES]\n");
            return 2;
        }
    }
    const auto root = std::filesystem::temp_directory_path() /
                      ("zemri-learning-run-bench-" + std::to_string(getpid()));
    const std::string folder = (root / "ours").string(), copy = (root / "baseline").string();
    std::filesystem::create_directories(folder);
    bench::PlantBatch batch;
    batch.cases = 20;
    batch.seed = 20261222;
    if (!bench::writePlantBatch(folder, "quarto", batch) ||
        (!other.c45.empty() && !bench::copyDataSet(folder, copy, "quarto"))) {
        std::printf("cannot write %s\n", root.c_str());
        std::filesystem::remove_all(root);
        return 1;
    }
    std::printf("One learning run: c4.5 then c4.5rules on 20 plant cases, %d runs, wall clock\n",
                runs);
    if (!other.c45.empty()) {
        std::printf(
            "baseline %s and %s: on a copy of the data, timed the same way; a ratio (its "
            "median / ours) only where both pairs print the same from the \"Read \" line "
            "on\n",
            other.c45.c_str(), other.c45rules.c_str());
    }
    std::printf("%12s %12s%s\n", "best ms", "median ms",
                other.c45.empty() ? "" : "  baseline ms (best, median)      ratio");
    int status = 0;
    bool differed = false;
    const Timing timing = timePair(runs, ours, folder);
    if (timing.best < 0) {
        std::printf("our programs failed\n");
        status = 1;
    } else {
        std::printf("%12.3f %12.3f", timing.best * 1e3, timing.median * 1e3);
        bench::Comparison comparison;
        if (!other.c45.empty()) {
            comparison = bench::comparePairRuns(ours, folder, other, copy, "quarto", {}, {});
            differed = comparison.verdict == bench::Comparison::differ;
            const Timing theirs = comparison.verdict == bench::Comparison::baselineFailed
                                      ? Timing{-1, -1}
                                      : timePair(runs, other, copy);
            if (theirs.best < 0)
                std::printf("  %10s %10s", "-", "-");
            else
                std::printf("  %10.3f %10.3f", theirs.best * 1e3, theirs.median * 1e3);
            std::printf("  %16s", bench::speedUp(timing.median, theirs.median, comparison).c_str());
        }
        std::printf("\n");
        bench::reportDifference("the 20 plant cases", comparison);
    }
    if (differed)
        std::printf("the data is kept in %s (ours and baseline)\n", root.c_str());
    else
        std::filesystem::remove_all(root);
    return status;
}
