// Times what one learning run of the window costs in outside programs: c4.5
// and then c4.5rules on a plant batch of 20 cases, the size of the window's
// default batch, where start-up dominates. Best and median of many runs,
// wall clock, output discarded. With --baseline OTHER_C4.5 OTHER_C4.5RULES,
// the other pair runs on the same data in the same run, and only then is a
// ratio printed.
//   learning_run_bench [--baseline OTHER_C4.5 OTHER_C4.5RULES]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/plant_batch.h"
#include "bench/program_timer.h"

namespace {

using namespace zemri::learner;

constexpr int kRuns = 200;

struct Timing {
    double best = 0, median = 0;
};

// Seconds of c4.5 followed by c4.5rules, kRuns times; best and median, or a
// best below 0 when a run failed.
Timing timePair(const std::string& c45, const std::string& c45rules, const std::string& folder) {
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        const double tree = bench::timeProgram(c45, folder);
        const double rules = tree < 0 ? -1 : bench::timeProgram(c45rules, folder);
        if (rules < 0) return {-1, -1};
        runs.push_back(tree + rules);
    }
    std::sort(runs.begin(), runs.end());
    return {runs.front(), runs[runs.size() / 2]};
}

}  // namespace

int main(int argc, char** argv) {
    std::string c45 = C45_PROGRAM, c45rules = C45RULES_PROGRAM;
    std::string otherC45, otherRules;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--baseline") == 0 && i + 2 < argc) {
            otherC45 = argv[++i];
            otherRules = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: learning_run_bench [--baseline OTHER_C4.5 OTHER_C4.5RULES]\n");
            return 2;
        }
    }
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zemri-learning-run-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    bench::PlantBatch batch;
    batch.cases = 20;
    batch.seed = 20261222;
    if (!bench::writePlantBatch(folder.string(), "quarto", batch)) {
        std::printf("cannot write %s\n", folder.c_str());
        return 1;
    }
    std::printf("One learning run: c4.5 then c4.5rules on 20 plant cases, %d runs, wall clock\n",
                kRuns);
    std::printf("%12s %12s%s\n", "best ms", "median ms",
                otherC45.empty() ? "" : "  baseline ms (best, median)  ratio");
    int status = 0;
    const Timing ours = timePair(c45, c45rules, folder.string());
    if (ours.best < 0) {
        std::printf("our programs failed\n");
        status = 1;
    } else {
        std::printf("%12.3f %12.3f", ours.best * 1e3, ours.median * 1e3);
        if (!otherC45.empty()) {
            const Timing theirs = timePair(otherC45, otherRules, folder.string());
            if (theirs.best < 0)
                std::printf("  (baseline failed)");
            else
                std::printf("  %10.3f %10.3f  %9.2fx", theirs.best * 1e3, theirs.median * 1e3,
                            theirs.median / ours.median);
        }
        std::printf("\n");
    }
    std::filesystem::remove_all(folder);
    return status;
}
