// Times the c4.5 program on plant batches of 1,000, 10,000 and 100,000
// cases (best of several runs, wall clock, output discarded), and, in
// process, the reading, growing and pruning stages.
//   c45_bench [path/to/c4.5]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data_reader.h"
#include "names_reader.h"
#include "plant_batch.h"
#include "program_timer.h"
#include "pruner.h"
#include "tree_builder.h"

namespace {

using namespace zemri::learner;
using bench::Clock;
using bench::seconds;
using bench::timeProgram;

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 1 ? argv[1] : C45_PROGRAM;
  const auto root = std::filesystem::temp_directory_path() / ("zemri-c45-bench-" + std::to_string(getpid()));
  std::printf("c4.5 on plant batches (best of 5 runs; reference c4.5 release 8: 0.16 s at 100,000)\n");
  std::printf("%10s %10s %12s %10s %10s %10s\n", "cases", "program s", "us per case", "read s", "grow s", "prune s");
  int status = 0;
  double firstPerCase = 0;
  for (int cases : {1000, 10000, 100000}) {
    const auto folder = root / std::to_string(cases);
    std::filesystem::create_directories(folder);
    bench::PlantBatch batch;
    batch.cases = cases;
    batch.seed = 20261222;
    if (!bench::writePlantBatch(folder.string(), "quarto", batch)) {
      std::printf("cannot write %s\n", folder.c_str());
      return 1;
    }
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
      double t = timeProgram(program, folder.string());
      if (t < 0) {
        std::printf("%s failed on %d cases\n", program.c_str(), cases);
        status = 1;
        break;
      }
      best = std::min(best, t);
    }

    auto start = Clock::now();
    Names names = readNamesFile((folder / "quarto.names").string());
    DataSet data = readDataFile((folder / "quarto.data").string(), names);
    const double read = seconds(start);
    start = Clock::now();
    c45::WorkingSet working(data);
    Tree raw = c45::TreeBuilder(names, working, {}).build();
    const double grow = seconds(start);
    start = Clock::now();
    Tree pruned = copyTree(*raw);
    c45::Pruner(names, working, 0.25f, false).prune(*pruned);
    const double prune = seconds(start);

    const double perCase = best / cases * 1e6;
    if (cases == 1000) firstPerCase = perCase;
    std::printf("%10d %10.4f %12.3f %10.4f %10.4f %10.4f\n", cases, best, perCase, read, grow, prune);
    if (cases == 100000) {
      std::printf("time per case at 100,000 vs 1,000: %.2fx (1 = linear); speed-up on the reference: %.1fx\n",
                  perCase / firstPerCase, 0.16 / best);
    }
  }
  std::filesystem::remove_all(root);
  return status;
}
