// Times the c4.5 program (best of several runs, wall clock, output
// discarded) on plant batches and on data sets of 20 continuous attributes
// of 1,000, 10,000 and 100,000 cases, with the reading, growing and pruning
// stages timed in process, and windowing (-t 10) on 100,000 plant cases.
// Prints our times, the cost per case and how it grows with the cases.
// With --baseline, another c4.5 program runs on its own copy of each data
// set in the same run, timed the same way; a ratio (its time / ours) is
// printed only where both printed the same from the "Read " line on (one
// run each with standard output captured, not timed), else "(outputs
// differ)" and the first line that differs. --quick: 1,000 cases and one
// run each, to check the benchmark itself.
//   c45_bench [--quick] [--baseline OTHER_C4.5] [path/to/c4.5]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/continuous_set.h"
#include "bench/output_comparison.h"
#include "bench/plant_batch.h"
#include "bench/program_timer.h"
#include "c45/pruner.h"
#include "c45/tree_builder.h"
#include "common/data_reader.h"
#include "common/names_reader.h"

namespace {

using namespace zemri::learner;
using bench::Clock;
using bench::seconds;
using bench::timeProgram;

// How much each table measures: the full benchmark, or --quick.
struct Scale {
    int runs = 5;
    std::vector<int> sizes{1000, 10000, 100000};
};

// What one run of the benchmark compares, and whether any outputs differed
// (their data sets are then kept for a look).
struct Setup {
    Scale scale;
    std::string program, baseline;
    std::filesystem::path root;
    bool differed = false;
};

// Best of `runs`; -1 if a run failed.
double bestOf(int runs, const std::string& program, const std::string& folder,
              const std::string& stem, const std::vector<std::string>& args) {
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        const double t = timeProgram(program, folder, stem, args);
        if (t < 0) return -1;
        best = std::min(best, t);
    }
    return best;
}

struct Stages {
    double read, grow, prune;
};

Stages timeStages(const std::string& folder, const std::string& stem) {
    auto start = Clock::now();
    Names names = readNamesFile(folder + "/" + stem + ".names");
    DataSet data = readDataFile(folder + "/" + stem + ".data", names);
    Stages s{};
    s.read = seconds(start);
    start = Clock::now();
    c45::WorkingSet working(data);
    Tree raw = c45::TreeBuilder(names, working, {}).build();
    s.grow = seconds(start);
    start = Clock::now();
    Tree pruned = copyTree(*raw);
    c45::Pruner(names, working, 0.25f, false).prune(*pruned);
    s.prune = seconds(start);
    return s;
}

// The baseline's columns for one data set: it runs on its own copy of
// folder (folder + "-baseline"), first with its output compared with ours,
// then timed. Prints its time and the ratio or why there is none; returns
// the comparison.
bench::Comparison printBaseline(Setup& setup, double ours, const std::string& folder,
                                const std::string& stem, const std::vector<std::string>& args) {
    const std::string copy = folder + "-baseline";
    if (!bench::copyDataSet(folder, copy, stem)) {
        std::printf("  (cannot copy the data set for the baseline)");
        return {bench::Comparison::baselineFailed, {}};
    }
    const bench::Comparison comparison =
        bench::compareRuns(setup.program, folder, setup.baseline, copy, stem, args);
    setup.differed = setup.differed || comparison.verdict == bench::Comparison::differ;
    const double theirs = comparison.verdict == bench::Comparison::baselineFailed
                              ? -1
                              : bestOf(setup.scale.runs, setup.baseline, copy, stem, args);
    if (theirs < 0)
        std::printf("  %10s", "-");
    else
        std::printf("  %10.4f", theirs);
    std::printf(" %10s", bench::speedUp(ours, theirs, comparison).c_str());
    return comparison;
}

// One family of data sets at 1,000, 10,000 and 100,000 cases; `kind` names
// a data set of the family in a difference report.
int timeFamily(Setup& setup, const char* title, const char* kind, const std::string& stem,
               const std::function<bool(const std::string&, int)>& write) {
    const Scale& scale = setup.scale;
    const std::string& program = setup.program;
    const std::string& baseline = setup.baseline;
    std::printf("\n%s\n", title);
    std::printf("%10s %10s %12s %10s %10s %10s%s\n", "cases", "program s", "us per case", "read s",
                "grow s", "prune s", baseline.empty() ? "" : "  baseline s   speed-up");
    int status = 0;
    double first = 0, last = 0;
    for (int cases : scale.sizes) {
        const auto folder = (setup.root / (stem + std::to_string(cases))).string();
        std::filesystem::create_directories(folder);
        if (!write(folder, cases)) {
            std::printf("cannot write %s\n", folder.c_str());
            return 1;
        }
        const double ours = bestOf(scale.runs, program, folder, stem, {});
        if (ours < 0) {
            std::printf("%s failed on %d cases\n", program.c_str(), cases);
            status = 1;
            continue;
        }
        const Stages s = timeStages(folder, stem);
        std::printf("%10d %10.4f %12.3f %10.4f %10.4f %10.4f", cases, ours, ours / cases * 1e6,
                    s.read, s.grow, s.prune);
        bench::Comparison comparison;
        if (!baseline.empty()) comparison = printBaseline(setup, ours, folder, stem, {});
        std::printf("\n");
        bench::reportDifference(std::string(kind) + " of " + std::to_string(cases) + " cases",
                                comparison);
        if (cases == scale.sizes.front()) first = ours;
        last = ours;
    }
    const double growth = static_cast<double>(scale.sizes.back()) / scale.sizes.front();
    if (first > 0 && last > 0 && growth > 1) {
        std::printf("growth: time ~ cases^%.2f from %d to %d (1 = linear)\n",
                    std::log(last / first) / std::log(growth), scale.sizes.front(),
                    scale.sizes.back());
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Setup setup;
    setup.program = C45_PROGRAM;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--baseline") == 0 && i + 1 < argc) {
            setup.baseline = argv[++i];
        } else if (std::strcmp(argv[i], "--quick") == 0) {
            setup.scale = {1, {1000}};
        } else if (argv[i][0] == '-') {
            std::fprintf(stderr,
                         "usage: c45_bench [--quick] [--baseline OTHER_C4.5] [path/to/c4.5]\n");
            return 2;
        } else {
            setup.program = argv[i];
        }
    }
    setup.root =
        std::filesystem::temp_directory_path() / ("zemri-c45-bench-" + std::to_string(getpid()));
    std::printf("c4.5: best of %d runs, wall clock, output discarded; stages in process\n",
                setup.scale.runs);
    if (!setup.baseline.empty()) {
        std::printf(
            "baseline %s: on a copy of each data set, timed the same way; a speed-up (its time / "
            "ours) only where both print the same from the \"Read \" line on\n",
            setup.baseline.c_str());
    }
    int status = 0;

    status |= timeFamily(setup, "Plant batches (six discrete sensors, three classes)",
                         "the plant batch", "quarto", [](const std::string& folder, int cases) {
                             bench::PlantBatch batch;
                             batch.cases = cases;
                             batch.seed = 20261222;
                             return bench::writePlantBatch(folder, "quarto", batch);
                         });
    status |=
        timeFamily(setup, "20 continuous attributes (values with two decimals, three classes)",
                   "the continuous set", "cont", [](const std::string& folder, int cases) {
                       bench::ContinuousSet set;
                       set.cases = cases;
                       set.seed = 20261222;
                       return bench::writeContinuousSet(folder, "cont", set);
                   });

    // Windowing: ten trials on the largest plant batch written above.
    const int plantCases = setup.scale.sizes.back();
    const std::string plant = (setup.root / ("quarto" + std::to_string(plantCases))).string();
    const int trials = 10;
    std::printf("\nWindowing, c4.5 -t %d on %d plant cases\n", trials, plantCases);
    const std::vector<std::string> windowing{"-t", std::to_string(trials)};
    const double ours = bestOf(setup.scale.runs, setup.program, plant, "quarto", windowing);
    if (ours < 0) {
        std::printf("%s -t %d failed\n", setup.program.c_str(), trials);
        status = 1;
    } else {
        std::printf("%10s %12s %22s%s\n", "program s", "s per trial", "us per case per trial",
                    setup.baseline.empty() ? "" : "  baseline s   speed-up");
        std::printf("%10.4f %12.4f %22.3f", ours, ours / trials, ours / trials / plantCases * 1e6);
        bench::Comparison comparison;
        if (!setup.baseline.empty())
            comparison = printBaseline(setup, ours, plant, "quarto", windowing);
        std::printf("\n");
        bench::reportDifference("the plant batch of " + std::to_string(plantCases) +
                                    " cases with -t " + std::to_string(trials),
                                comparison);
    }
    if (setup.differed) {
        std::printf(
            "\nthe data sets whose outputs differ are kept in %s (ours in quarto1000 and the "
            "like, the baseline's in quarto1000-baseline)\n",
            setup.root.c_str());
    } else {
        std::filesystem::remove_all(setup.root);
    }
    return status;
}
