// Times the c4.5rules program on plant batches and on data sets of 20
// continuous attributes, 1,000, 10,000 and 100,000 cases each (c4.5 first
// leaves the unpruned tree; then c4.5rules, best of several runs, wall
// clock, output discarded), its peak memory, and, in process, its stages:
// reading, forming rules from the tree, selecting them, evaluating them.
// It prints this build's figures and their growth with the number of
// cases; no other program runs, so it prints no ratio against one. Then
// c4.5rules on the ten trees that c4.5 -t 10 leaves, with the climbs and
// with annealing (-a).
//   c45rules_bench [path/to/c4.5 path/to/c4.5rules]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/plant_batch.h"
#include "bench/program_timer.h"
#include "c45rules/coding_cost.h"
#include "c45rules/rule_evaluation.h"
#include "c45rules/rule_former.h"
#include "c45rules/rule_selection.h"
#include "common/data_reader.h"
#include "common/names_reader.h"
#include "common/tree_file.h"

namespace {

using namespace zemri::learner;
using bench::Clock;
using bench::seconds;
using bench::timeProgram;

// 20 continuous attributes with values 0.00 to 99.99; three classes set by
// thresholds on the first three, 10% of the cases given a random class.
bool writeContinuousBatch(const std::string& folder, int cases, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(0, 9999), classOf(0, 2), percent(0, 99);
    std::string names = "a, b, c.\n\n";
    for (int a = 0; a < 20; ++a) names += "x" + std::to_string(a) + ": continuous.\n";
    std::string data;
    char number[32];
    for (int i = 0; i < cases; ++i) {
        int x[20];
        for (int& v : x) v = value(random);
        int c = x[0] + x[1] < 8000 ? 0 : x[2] > 5000 ? 1 : 2;
        if (percent(random) < 10) c = classOf(random);
        for (int v : x) {
            std::snprintf(number, sizeof number, "%d.%02d,", v / 100, v % 100);
            data += number;
        }
        data += "abc"[c];
        data += "\n";
    }
    std::FILE* n = std::fopen((folder + "/quarto.names").c_str(), "wb");
    std::FILE* d = std::fopen((folder + "/quarto.data").c_str(), "wb");
    bool ok = n && d && std::fputs(names.c_str(), n) >= 0 && std::fputs(data.c_str(), d) >= 0;
    if (n) ok = std::fclose(n) == 0 && ok;
    if (d) ok = std::fclose(d) == 0 && ok;
    return ok;
}

// Peak resident memory in MiB of one run of `program -f folder/quarto`
// (output discarded), or -1.
double peakMemory(const std::string& program, const std::string& folder) {
    std::fflush(stdout);  // else the child writes the parent's unflushed lines again
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        std::FILE* null = std::freopen("/dev/null", "w", stdout);
        (void)null;
        const std::string stem = folder + "/quarto";
        execl(program.c_str(), program.c_str(), "-f", stem.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Family {
    const char* title;
    std::vector<int> sizes;
    bool continuous;
};

// A data set of cases cases in folder: plant batches, or 20 continuous
// attributes.
bool writeFamilyData(const std::filesystem::path& folder, int cases, bool continuous) {
    std::filesystem::create_directories(folder);
    bench::PlantBatch batch;
    batch.cases = cases;
    batch.seed = 20261222;
    return continuous ? writeContinuousBatch(folder.string(), cases, 20261222)
                      : bench::writePlantBatch(folder.string(), "quarto", batch);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string c45 = argc > 2 ? argv[1] : C45_PROGRAM;
    const std::string c45rules = argc > 2 ? argv[2] : C45RULES_PROGRAM;
    const auto root = std::filesystem::temp_directory_path() /
                      ("zemri-c45rules-bench-" + std::to_string(getpid()));
    int status = 0;
    const Family families[] = {
        {"plant batches", {1000, 10000, 100000}, false},
        {"20 continuous attributes", {1000, 10000, 100000}, true},
    };
    for (const Family& family : families) {
        std::printf("c4.5rules on %s (best of 5 runs of this build; no other program timed)\n",
                    family.title);
        std::printf("%8s %6s %10s %12s %9s %9s %9s %9s %9s\n", "cases", "rules", "program s",
                    "us per case", "peak MiB", "read s", "form s", "select s", "eval s");
        int firstCases = 0;
        double firstTime = 0, firstMemory = 0;
        for (int cases : family.sizes) {
            const auto folder = root / ((family.continuous ? "c" : "p") + std::to_string(cases));
            const bool written = writeFamilyData(folder, cases, family.continuous);
            if (!written || timeProgram(c45, folder.string()) < 0) {
                std::printf("cannot make the data set and tree in %s\n", folder.c_str());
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
            const double memory = peakMemory(c45rules, folder.string());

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
            RandomStream random;
            rules::RuleSet set = selector.select(std::move(formed), random);
            const double select = seconds(start);

            start = Clock::now();
            std::string report;
            rules::evaluateRuleSet(set, data, names, tests, true, report);
            const double eval = seconds(start);

            std::printf("%8d %6zu %10.4f %12.3f %9.1f %9.4f %9.4f %9.4f %9.4f\n", cases,
                        formedCount, best, best / cases * 1e6, memory, read, form, select, eval);
            if (firstCases == 0) {
                firstCases = cases;
                firstTime = best;
                firstMemory = memory;
            } else if (cases == family.sizes.back() && firstTime > 0 && firstMemory > 0) {
                const double growth = std::log(static_cast<double>(cases) / firstCases);
                std::printf(
                    "growth from %d to %d cases: time as cases^%.2f, peak memory as cases^%.2f (1 "
                    "= "
                    "linear)\n",
                    firstCases, cases, std::log(best / firstTime) / growth,
                    std::log(memory / firstMemory) / growth);
            }
        }
    }

    // Several trees: c4.5 -t 10 leaves ten trees in the unpruned-tree file;
    // c4.5rules forms and selects each tree's rules, then the composite, and
    // evaluates all eleven rule sets.
    std::printf(
        "c4.5rules on the ten trees of c4.5 -t 10, with the climbs and with -a (best of 3 "
        "runs of this build; no other program timed)\n");
    std::printf("%26s %8s %10s %12s %10s %12s\n", "data", "cases", "climbs s", "us per case",
                "-a s", "us per case");
    for (const Family& family : families) {
        for (int cases : family.sizes) {
            if (family.continuous && cases > 10000) continue;  // keeps the benchmark short
            const auto folder = root / ((family.continuous ? "tc" : "tp") + std::to_string(cases));
            const bool written = writeFamilyData(folder, cases, family.continuous);
            if (!written || timeProgram(c45, folder.string(), "quarto", {"-t", "10"}) < 0) {
                std::printf("cannot make the data set and trees in %s\n", folder.c_str());
                status = 1;
                continue;
            }
            double times[2] = {1e9, 1e9};
            const std::vector<std::string> options[2] = {{}, {"-a"}};
            for (int k = 0; k < 2; ++k) {
                for (int run = 0; run < 3 && times[k] > 0; ++run) {
                    const double t = timeProgram(c45rules, folder.string(), "quarto", options[k]);
                    times[k] = t < 0 ? -1 : std::min(times[k], t);
                }
            }
            if (times[0] < 0 || times[1] < 0) {
                std::printf("%s failed on the trees of %d cases\n", c45rules.c_str(), cases);
                status = 1;
                continue;
            }
            std::printf("%26s %8d %10.4f %12.3f %10.4f %12.3f\n", family.title, cases, times[0],
                        times[0] / cases * 1e6, times[1], times[1] / cases * 1e6);
        }
    }
    std::filesystem::remove_all(root);
    return status;
}
