// zemri-batch replaying recorded runs of 100,000 and 1,000,000 lines (sensor
// clicks, an actuator click and an execute press in every 100 lines) against
// awk splitting the same file at ";", both timed in this run:
//   - Y = "1000000000": no learning run, so the replay itself is measured;
//   - Y = "20" with our own learner programs: a learning run every 20
//     presses that no rule covers, rules learned and used on the way.
// The goals: the 1,000,000-line replay without learning runs costs at most 5
// times what awk takes, and 10 times the lines at most 12 times the time.
//
// The columns runs, embryonic and active count the learning runs and the
// rules created in the replay (from one more run with a dump and figures).
//
// Arguments after the program name go to every zemri-batch run as they are,
// so the same replay can be measured with further options on:
//   build/bench/bench_replay --metrics metrics.csv
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "metrics/figures_csv.h"
#include "timed_run.h"

namespace {

using zemri::bench::ReadFile;
using zemri::bench::RunTimed;

namespace fs = std::filesystem;

const char* const kValues[] = {"ABC", "ABC", "ABC", "ABC", "ABCD", "ABCDE"};
const char* const kActions[] = {"A_", "B_", "C_"};

// lines lines: in every 100, 98 sensor clicks, an actuator click and a press.
void WriteEventFile(const fs::path& file, int lines) {
    std::ofstream out(file, std::ios::binary);
    unsigned seed = 2026;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    for (int k = 1; k <= lines; ++k) {
        if (k % 100 == 0) {
            out << "Atuador;Ex\r\n";
        } else if (k % 100 == 99) {
            out << "Atuador;" << kActions[next() % 3] << "\r\n";
        } else {
            const unsigned s = next() % 6;
            const std::string values = kValues[s];
            out << "Sensor_" << s + 1 << ";" << values[next() % values.size()] << "\r\n";
        }
    }
}

// The best of three runs; negative when one failed.
double Best(const std::vector<std::string>& args, const fs::path& folder) {
    double best = 1e30;
    for (int round = 0; round < 3; ++round) {
        const double seconds = RunTimed(args, folder, "/dev/null");
        if (seconds < 0) return -1;
        best = std::min(best, seconds);
    }
    return best;
}

// The value of key in a dump's state.txt ("key=value" lines).
std::string StateValue(const std::string& state, const std::string& key) {
    const size_t at = state.find(key + "=");
    if (at == std::string::npos) return "?";
    const size_t from = at + key.size() + 1;
    return state.substr(from, state.find_first_of("\r\n", from) - from);
}

// The learning runs a figures file counts; -1 when it cannot be read.
int LearningRuns(const fs::path& figures) {
    try {
        const auto rows = zemri::metrics::LoadFigures(figures.string());
        return static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                              [](const auto& row) { return row.learningRun; }));
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> extra(argv + 1, argv + argc);
    char pattern[] = "/tmp/zemri-bench-replay-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const fs::path root = pattern;
    const fs::path bin = root / "bin";
    fs::create_directories(bin);
    // zemri-batch looks for the learner programs beside itself first.
    fs::copy_file(ZEMRI_BATCH_PROGRAM, bin / "zemri-batch");
    fs::copy_file(ZEMRI_LEARNER_PROGRAM, bin / "c4.5");
    fs::copy_file(ZEMRI_RULE_PROGRAM, bin / "c4.5rules");
    const std::string batch = (bin / "zemri-batch").string();

    std::printf("zemri-batch replay against awk -F';' on the same file, best of 3 each\n");
    if (!extra.empty()) {
        std::printf("zemri-batch options:");
        for (const std::string& arg : extra) std::printf(" %s", arg.c_str());
        std::printf("\n");
    }
    std::printf("%-22s %9s %9s %9s %10s %7s %6s %9s %9s\n", "replay", "lines", "seconds", "us/line",
                "awk s", "ratio", "runs", "embryonic", "active");

    struct Case {
        const char* name;
        int lines;
        const char* y;
    };
    const Case cases[] = {{"no learning run", 100000, "1000000000"},
                          {"no learning run", 1000000, "1000000000"},
                          {"run every 20 presses", 1000000, "20"}};
    std::vector<double> seconds;
    std::vector<double> ratios;
    for (const Case& c : cases) {
        const fs::path work = root / ("run-" + std::to_string(seconds.size()));
        fs::create_directories(work);
        WriteEventFile(work / "events.csv", c.lines);
        std::vector<std::string> args = {batch, "--no-report", "--set", std::string("Y=") + c.y};
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back("events.csv");
        const double replay = Best(args, work);
        const double awk =
            Best({"awk", "-F;", "{ group = $1; value = $2 } END { print NR }", "events.csv"}, work);
        if (replay < 0 || awk < 0) {
            std::fprintf(stderr, "%s failed on %d lines\n", replay < 0 ? "zemri-batch" : "awk",
                         c.lines);
            return 1;
        }
        // Once more with a dump and the figures, for the counts of learning
        // runs and rules; the figures file given among the options if any.
        std::vector<std::string> dumped = args;
        dumped.insert(dumped.end() - 1, {"--dump", "dump"});
        std::string figures = "counted.csv";
        const auto given = std::find(extra.begin(), extra.end(), "--metrics");
        if (given != extra.end() && given + 1 != extra.end())
            figures = *(given + 1);
        else
            dumped.insert(dumped.end() - 1, {"--metrics", figures});
        RunTimed(dumped, work, "/dev/null");
        const std::string state = ReadFile(work / "dump" / "state.txt");
        const int runs = LearningRuns(work / figures);
        seconds.push_back(replay);
        ratios.push_back(replay / awk);
        std::printf("%-22s %9d %9.3f %9.3f %10.3f %7.2f %6d %9s %9s\n", c.name, c.lines, replay,
                    replay / c.lines * 1e6, awk, replay / awk, runs,
                    StateValue(state, "EmbryonicCreated").c_str(),
                    StateValue(state, "ActiveCreated").c_str());
    }
    const double growth = seconds[1] / seconds[0];
    std::printf(
        "1,000,000 lines / 100,000 lines, no learning run: %.2f times the time"
        " (goal: at most 12)\n",
        growth);
    std::printf("1,000,000 lines, no learning run: %.2f times awk (goal: at most 5)\n", ratios[1]);
    std::error_code ignored;
    fs::remove_all(root, ignored);
    bool met = true;
    if (growth > 12) {
        std::fprintf(stderr, "the replay grows faster than the file\n");
        met = false;
    }
    if (ratios[1] > 5) {
        std::fprintf(stderr, "the replay costs more than 5 times awk\n");
        met = false;
    }
    return met ? 0 : 1;
}
