// Times the c4.5rules program on plant batches and on data sets of 20
// continuous attributes, 1,000, 10,000 and 100,000 cases each (c4.5 first
// leaves the unpruned tree; then c4.5rules, best of several runs, wall
// clock, output discarded), its peak memory, and, in process, its stages:
// reading, forming rules from the tree, selecting them, evaluating them.
// It prints this build's figures and their growth with the number of
// cases. Then c4.5rules on the ten trees that c4.5 -t 10 leaves, with the
// climbs and with annealing (-a).
// With --baseline, the other c4.5 makes the trees for the other c4.5rules
// on its own copy of each data set, and that c4.5rules is timed the same
// way as ours; a ratio (its time / ours) is printed only where both tree
// programs and both rule programs printed the same from the "Read " line on
// (one run each with standard output captured, not timed), else "(outputs
// differ)" and the first line that differs. --quick: 1,000 cases and one
// run each, to check the benchmark itself.
//   c45rules_bench [--quick] [--baseline OTHER_C4.5 OTHER_C4.5RULES]
//                  [path/to/c4.5 path/to/c4.5rules]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/output_comparison.h"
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
using bench::Comparison;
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

// What one run of the benchmark measures and against what; whether any
// outputs differed (their data sets are then kept for a look).
struct Setup {
    int runs = 5, severalTreeRuns = 3;
    std::vector<int> sizes{1000, 10000, 100000};
    bench::LearnerPair ours, baseline;
    std::filesystem::path root;
    bool differed = false;

    bool hasBaseline() const { return !baseline.c45.empty(); }
};

// Best of `runs` of `program -f quarto ARGS` in folder; -1 if one failed.
double bestOf(int runs, const std::string& program, const std::string& folder,
              const std::vector<std::string>& args) {
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        const double t = timeProgram(program, folder, "quarto", args);
        if (t < 0) return -1;
        best = std::min(best, t);
    }
    return best;
}

// The baseline's figures for one run of c4.5rules.
struct BaselineColumns {
    double seconds = -1;
    Comparison comparison;
};

// The baseline on its copy of folder (folder + "-baseline"): its c4.5 with
// treeArgs makes the trees, and what it prints is compared with
// ourTreeOutput; then for each of rulesArgs its c4.5rules is compared with
// ours and timed. A difference in the trees is one in every rule run.
std::vector<BaselineColumns> runBaseline(Setup& setup, int runs, const std::string& folder,
                                         const std::string& ourTreeOutput,
                                         const std::vector<std::string>& treeArgs,
                                         const std::vector<std::vector<std::string>>& rulesArgs) {
    std::vector<BaselineColumns> columns(rulesArgs.size());
    const std::string copy = folder + "-baseline";
    std::optional<std::string> treeOutput;
    if (bench::copyDataSet(folder, copy, "quarto"))
        treeOutput = bench::programOutput(setup.baseline.c45, copy, "quarto", treeArgs);
    if (!treeOutput) {
        for (BaselineColumns& c : columns) c.comparison.verdict = Comparison::baselineFailed;
        return columns;
    }
    Comparison trees = bench::compareOutputs(ourTreeOutput, *treeOutput);
    trees.detail = "c4.5, " + trees.detail;
    for (std::size_t k = 0; k < rulesArgs.size(); ++k) {
        Comparison& c = columns[k].comparison;
        c = trees;
        if (trees.verdict == Comparison::same) {
            c = bench::compareRuns(setup.ours.c45rules, folder, setup.baseline.c45rules, copy,
                                   "quarto", rulesArgs[k]);
            c.detail = "c4.5rules, " + c.detail;
        }
        setup.differed = setup.differed || c.verdict == Comparison::differ;
        if (c.verdict != Comparison::baselineFailed)
            columns[k].seconds = bestOf(runs, setup.baseline.c45rules, copy, rulesArgs[k]);
    }
    return columns;
}

std::string baselineText(double ours, const BaselineColumns& b) {
    char time[32] = "-";
    if (b.seconds >= 0) std::snprintf(time, sizeof time, "%.4f", b.seconds);
    char text[96];
    std::snprintf(text, sizeof text, " %10s %10s", time,
                  bench::speedUp(ours, b.seconds, b.comparison).c_str());
    return text;
}

// One family's table: c4.5rules on the unpruned tree of each size.
int timeFamily(Setup& setup, const Family& family) {
    int status = 0;
    std::printf("c4.5rules on %s (best of %d runs)\n", family.title, setup.runs);
    std::printf("%8s %6s %10s %12s %9s %9s %9s %9s %9s%s\n", "cases", "rules", "program s",
                "us per case", "peak MiB", "read s", "form s", "select s", "eval s",
                setup.hasBaseline() ? " baseline s   speed-up" : "");
    int firstCases = 0;
    double firstTime = 0, firstMemory = 0;
    for (int cases : family.sizes) {
        const auto folder = setup.root / ((family.continuous ? "c" : "p") + std::to_string(cases));
        const bool written = writeFamilyData(folder, cases, family.continuous);
        const auto treeOutput =
            written ? bench::programOutput(setup.ours.c45, folder.string(), "quarto", {})
                    : std::nullopt;
        if (!treeOutput) {
            std::printf("cannot make the data set and tree in %s\n", folder.c_str());
            status = 1;
            continue;
        }
        const double best = bestOf(setup.runs, setup.ours.c45rules, folder.string(), {});
        if (best < 0) {
            std::printf("%s failed on %d cases\n", setup.ours.c45rules.c_str(), cases);
            status = 1;
            continue;
        }
        const double memory = peakMemory(setup.ours.c45rules, folder.string());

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

        std::printf("%8d %6zu %10.4f %12.3f %9.1f %9.4f %9.4f %9.4f %9.4f", cases, formedCount,
                    best, best / cases * 1e6, memory, read, form, select, eval);
        BaselineColumns b;
        if (setup.hasBaseline()) {
            b = runBaseline(setup, setup.runs, folder.string(), *treeOutput, {}, {{}}).front();
            std::printf("%s", baselineText(best, b).c_str());
        }
        std::printf("\n");
        bench::reportDifference(
            std::string(family.continuous ? "the continuous set" : "the plant batch") + " of " +
                std::to_string(cases) + " cases",
            b.comparison);
        if (firstCases == 0) {
            firstCases = cases;
            firstTime = best;
            firstMemory = memory;
        } else if (cases == family.sizes.back() && firstTime > 0 && firstMemory > 0) {
            const double growth = std::log(static_cast<double>(cases) / firstCases);
            std::printf(
                "growth from %d to %d cases: time as cases^%.2f, peak memory as cases^%.2f (1 = "
                "linear)\n",
                firstCases, cases, std::log(best / firstTime) / growth,
                std::log(memory / firstMemory) / growth);
        }
    }
    return status;
}

// Several trees: c4.5 -t 10 leaves ten trees in the unpruned-tree file;
// c4.5rules forms and selects each tree's rules, then the composite, and
// evaluates all eleven rule sets.
int timeSeveralTrees(Setup& setup, const Family (&families)[2]) {
    int status = 0;
    std::printf(
        "c4.5rules on the ten trees of c4.5 -t 10, with the climbs and with -a (best of %d "
        "runs)\n",
        setup.severalTreeRuns);
    std::printf("%26s %8s %10s %12s%s %10s %12s%s\n", "data", "cases", "climbs s", "us per case",
                setup.hasBaseline() ? " baseline s   speed-up" : "", "-a s", "us per case",
                setup.hasBaseline() ? " baseline s   speed-up" : "");
    const std::vector<std::string> trials{"-t", "10"};
    for (const Family& family : families) {
        for (int cases : family.sizes) {
            if (family.continuous && cases > 10000) continue;  // keeps the benchmark short
            const auto folder =
                setup.root / ((family.continuous ? "tc" : "tp") + std::to_string(cases));
            const bool written = writeFamilyData(folder, cases, family.continuous);
            const auto treeOutput =
                written ? bench::programOutput(setup.ours.c45, folder.string(), "quarto", trials)
                        : std::nullopt;
            if (!treeOutput) {
                std::printf("cannot make the data set and trees in %s\n", folder.c_str());
                status = 1;
                continue;
            }
            double times[2];
            const std::vector<std::vector<std::string>> options = {{}, {"-a"}};
            for (int k = 0; k < 2; ++k)
                times[k] =
                    bestOf(setup.severalTreeRuns, setup.ours.c45rules, folder.string(), options[k]);
            if (times[0] < 0 || times[1] < 0) {
                std::printf("%s failed on the trees of %d cases\n", setup.ours.c45rules.c_str(),
                            cases);
                status = 1;
                continue;
            }
            std::string columns[2];
            std::vector<BaselineColumns> b(2);
            if (setup.hasBaseline()) {
                b = runBaseline(setup, setup.severalTreeRuns, folder.string(), *treeOutput, trials,
                                options);
                for (int k = 0; k < 2; ++k) columns[k] = baselineText(times[k], b[k]);
            }
            std::printf("%26s %8d %10.4f %12.3f%s %10.4f %12.3f%s\n", family.title, cases, times[0],
                        times[0] / cases * 1e6, columns[0].c_str(), times[1],
                        times[1] / cases * 1e6, columns[1].c_str());
            const std::string dataSet =
                std::string(family.continuous ? "the continuous set" : "the plant batch") + " of " +
                std::to_string(cases) + " cases, c4.5 -t 10";
            bench::reportDifference(dataSet + ", c4.5rules", b[0].comparison);
            bench::reportDifference(dataSet + ", c4.5rules -a", b[1].comparison);
        }
    }
    return status;
}

int usage() {
    std::fprintf(stderr,
                 "usage: c45rules_bench [--quick] [--baseline OTHER_C4.5 OTHER_C4.5RULES] "
                 "[path/to/c4.5 path/to/c4.5rules]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Setup setup;
    setup.ours = {C45_PROGRAM, C45RULES_PROGRAM};
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--baseline") == 0 && i + 2 < argc) {
            setup.baseline.c45 = argv[++i];
            setup.baseline.c45rules = argv[++i];
        } else if (std::strcmp(argv[i], "--quick") == 0) {
            setup.runs = setup.severalTreeRuns = 1;
            setup.sizes = {1000};
        } else if (argv[i][0] == '-') {
            return usage();
        } else {
            programs.push_back(argv[i]);
        }
    }
    if (programs.size() == 2)
        setup.ours = {programs[0], programs[1]};
    else if (!programs.empty())
        return usage();
    setup.root = std::filesystem::temp_directory_path() /
                 ("zemri-c45rules-bench-" + std::to_string(getpid()));
    std::printf("c4.5rules: wall clock, output discarded; stages in process\n");
    if (setup.hasBaseline()) {
        std::printf(
            "baseline %s and %s: on a copy of each data set, its trees from its own c4.5, "
            "timed the same way; a speed-up (its time / ours) only where both pairs print "
            "the same from the \"Read \" line on\n",
            setup.baseline.c45.c_str(), setup.baseline.c45rules.c_str());
    }
    const Family families[] = {
        {"plant batches", setup.sizes, false},
        {"20 continuous attributes", setup.sizes, true},
    };
    int status = 0;
    for (const Family& family : families) status |= timeFamily(setup, family);
    status |= timeSeveralTrees(setup, families);
    if (setup.differed) {
        std::printf(
            "the data sets whose outputs differ are kept in %s (ours in p1000 and the "
            "like, the baseline's in p1000-baseline)\n",
            setup.root.c_str());
    } else {
        std::filesystem::remove_all(setup.root);
    }
    return status;
}
