// Times the c4.5 program (best of several runs, wall clock, output
// discarded) on plant batches and on data sets of 20 continuous attributes
// of 1,000, 10,000 and 100,000 cases, with the reading, growing and pruning
// stages timed in process, and windowing (-t 10) on 100,000 plant cases.
// Prints our times, the cost per case and how it grows with the cases.
// With --baseline, another c4.5 program runs on the same data in the same
// run, and only then is a ratio printed.
//   c45_bench [--baseline OTHER_C4.5] [path/to/c4.5]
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

constexpr int kRuns = 5;

// Best of kRuns; -1 if a run failed.
double bestOf(const std::string& program, const std::string& folder, const std::string& stem,
              const std::vector<std::string>& args) {
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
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

// One family of data sets at 1,000, 10,000 and 100,000 cases.
int timeFamily(const char* title, const std::string& program, const std::string& baseline,
               const std::filesystem::path& root, const std::string& stem,
               const std::function<bool(const std::string&, int)>& write) {
    std::printf("\n%s\n", title);
    std::printf("%10s %10s %12s %10s %10s %10s%s\n", "cases", "program s", "us per case", "read s",
                "grow s", "prune s", baseline.empty() ? "" : "  baseline s   speed-up");
    int status = 0;
    double first = 0, last = 0;
    for (int cases : {1000, 10000, 100000}) {
        const auto folder = (root / (stem + std::to_string(cases))).string();
        std::filesystem::create_directories(folder);
        if (!write(folder, cases)) {
            std::printf("cannot write %s\n", folder.c_str());
            return 1;
        }
        const double ours = bestOf(program, folder, stem, {});
        if (ours < 0) {
            std::printf("%s failed on %d cases\n", program.c_str(), cases);
            status = 1;
            continue;
        }
        const Stages s = timeStages(folder, stem);
        std::printf("%10d %10.4f %12.3f %10.4f %10.4f %10.4f", cases, ours, ours / cases * 1e6,
                    s.read, s.grow, s.prune);
        if (!baseline.empty()) {
            const double theirs = bestOf(baseline, folder, stem, {});
            if (theirs < 0) {
                std::printf("  (baseline failed)");
            } else {
                std::printf("  %10.4f %9.2fx", theirs, theirs / ours);
            }
        }
        std::printf("\n");
        if (cases == 1000) first = ours;
        last = ours;
    }
    if (first > 0 && last > 0) {
        std::printf("growth: time ~ cases^%.2f from 1,000 to 100,000 (1 = linear)\n",
                    std::log(last / first) / std::log(100.0));
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string program = C45_PROGRAM;
    std::string baseline;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--baseline") == 0 && i + 1 < argc) {
            baseline = argv[++i];
        } else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: c45_bench [--baseline OTHER_C4.5] [path/to/c4.5]\n");
            return 2;
        } else {
            program = argv[i];
        }
    }
    const auto root =
        std::filesystem::temp_directory_path() / ("zemri-c45-bench-" + std::to_string(getpid()));
    std::printf("c4.5: best of %d runs, wall clock, output discarded; stages in process\n", kRuns);
    int status = 0;

    status |= timeFamily("Plant batches (six discrete sensors, three classes)", program, baseline,
                         root, "quarto", [](const std::string& folder, int cases) {
                             bench::PlantBatch batch;
                             batch.cases = cases;
                             batch.seed = 20261222;
                             return bench::writePlantBatch(folder, "quarto", batch);
                         });
    status |= timeFamily("20 continuous attributes (values with two decimals, three classes)",
                         program, baseline, root, "cont", [](const std::string& folder, int cases) {
                             bench::ContinuousSet set;
                             set.cases = cases;
                             set.seed = 20261222;
                             return bench::writeContinuousSet(folder, "cont", set);
                         });

    // Windowing: ten trials on the 100,000 plant cases written above.
    const std::string plant = (root / "quarto100000").string();
    const int trials = 10;
    std::printf("\nWindowing, c4.5 -t %d on 100,000 plant cases\n", trials);
    const std::vector<std::string> windowing{"-t", std::to_string(trials)};
    const double ours = bestOf(program, plant, "quarto", windowing);
    if (ours < 0) {
        std::printf("%s -t %d failed\n", program.c_str(), trials);
        status = 1;
    } else {
        std::printf("%10s %12s %22s%s\n", "program s", "s per trial", "us per case per trial",
                    baseline.empty() ? "" : "  baseline s   speed-up");
        std::printf("%10.4f %12.4f %22.3f", ours, ours / trials, ours / trials / 100000 * 1e6);
        if (!baseline.empty()) {
            const double theirs = bestOf(baseline, plant, "quarto", windowing);
            if (theirs < 0) {
                std::printf("  (baseline failed)");
            } else {
                std::printf("  %10.4f %9.2fx", theirs, theirs / ours);
            }
        }
        std::printf("\n");
    }
    std::filesystem::remove_all(root);
    return status;
}
