// Times the c4.5rules program on plant batches of 1,000, 10,000 and 100,000
// cases (c4.5 first leaves the unpruned tree; then c4.5rules, best of
// several runs, wall clock, output discarded), and, in process, its stages:
// reading, forming rules from the tree, selecting them, evaluating them.
//   c45rules_bench [path/to/c4.5 path/to/c4.5rules]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "coding_cost.h"
#include "data_reader.h"
#include "names_reader.h"
#include "plant_batch.h"
#include "program_timer.h"
#include "rule_evaluation.h"
#include "rule_former.h"
#include "rule_selection.h"
#include "tree_file.h"

namespace {

using namespace zemri::learner;
using bench::Clock;
using bench::seconds;
using bench::timeProgram;

}  // namespace

int main(int argc, char** argv) {
  const std::string c45 = argc > 2 ? argv[1] : C45_PROGRAM;
  const std::string c45rules = argc > 2 ? argv[2] : C45RULES_PROGRAM;
  const auto root = std::filesystem::temp_directory_path() / ("zemri-c45rules-bench-" + std::to_string(getpid()));
  std::printf("c4.5rules on plant batches (best of 5 runs; reference release 8: 0.14 s at 10,000, 1.8 s at 100,000)\n");
  std::printf("%8s %6s %10s %12s %9s %9s %9s %9s\n", "cases", "rules", "program s", "us per case", "read s", "form s",
              "select s", "eval s");
  int status = 0;
  double firstPerCase = 0, tenThousand = 0;
  for (int cases : {1000, 10000, 100000}) {
    const auto folder = root / std::to_string(cases);
    std::filesystem::create_directories(folder);
    bench::PlantBatch batch;
    batch.cases = cases;
    batch.seed = 20261222;
    if (!bench::writePlantBatch(folder.string(), "quarto", batch) || timeProgram(c45, folder.string()) < 0) {
      std::printf("cannot make the batch and tree in %s\n", folder.c_str());
      status = 1;
      continue;
    }
    double best = 1e9;
    for (int run = 0; run < 5 && best > 0; ++run) {
      const double t = timeProgram(c45rules, folder.string());
      if (t < 0) {
        std::printf("%s failed on %d cases\n", c45rules.c_str(), cases);
        status = 1;
        best = -1;
      } else {
        best = std::min(best, t);
      }
    }
    if (best < 0) continue;

    auto start = Clock::now();
    Names names = readNamesFile((folder / "quarto.names").string());
    const DataSet data = readDataFile((folder / "quarto.data").string(), names);
    const Tree tree = loadTree((folder / "quarto.unpruned").string(), names);
    const double read = seconds(start);

    start = Clock::now();
    rules::TestTable tests(names, data);
    rules::RuleFormer former(data, names.classCount(), tests, {});
    std::vector<rules::Rule> formed;
    former.formRules(*tree, formed);
    const double form = seconds(start);
    const std::size_t formedCount = formed.size();

    start = Clock::now();
    const rules::CodingCost cost(names, data, tests, 1.0);
    const rules::RuleSelector selector(data, names.classCount(), cost);
    rules::RuleSet set = selector.select(std::move(formed));
    const double select = seconds(start);

    start = Clock::now();
    std::string report;
    rules::evaluateRuleSet(set, data, names, tests, true, report);
    const double eval = seconds(start);

    const double perCase = best / cases * 1e6;
    if (cases == 1000) firstPerCase = perCase;
    if (cases == 10000) tenThousand = best;
    std::printf("%8d %6zu %10.4f %12.3f %9.4f %9.4f %9.4f %9.4f\n", cases, formedCount, best, perCase, read, form,
                select, eval);
    if (cases == 100000) {
      std::printf("time per case at 100,000 vs 1,000: %.2fx (1 = linear); speed-up on the reference: %.1fx at "
                  "100,000, %.1fx at 10,000 (target: 5x)\n",
                  perCase / firstPerCase, 1.8 / best, tenThousand > 0 ? 0.14 / tenThousand : 0.0);
    }
  }
  std::filesystem::remove_all(root);
  return status;
}
