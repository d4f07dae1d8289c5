// zemri-batch replaying an event file of 100,000 sensor clicks and 1,000
// execute presses (Y = "20"), and files of a quarter and a half of that
// length: the time per event must not grow with the length of the file or of
// the event sequence, with the per-press figures and the rule table written
// (--metrics, --rules) as without them. The learner programs are stand-ins beside a copy of
// zemri-batch: the rule generator prints three rules, so rules are learned,
// promoted and drive the actuator during the replay.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "timed_run.h"

namespace {

using zemri::bench::ReadFile;
using zemri::bench::RunTimed;

namespace fs = std::filesystem;

const char* const kValues[] = {"ABC", "ABC", "ABC", "ABC", "ABCD", "ABCDE"};

constexpr const char* kRules =
    "Rule 1:\n    \tSensor_1 = A\n\t->  class C_  [82.0%]\n\n"
    "Rule 2:\n    \tSensor_6 = E\n\t->  class B_  [70.7%]\n\n"
    "Rule 3:\n    \tSensor_2 = C\n    \tSensor_3 = A\n\t->  class A_  [63.0%]\n\n";

// clicks sensor changes with an execute press after every hundredth.
void WriteEventFile(const fs::path& file, int clicks) {
    std::ofstream out(file, std::ios::binary);
    unsigned seed = 2024;
    std::string selected[6] = {"B", "B", "B", "B", "B", "B"};
    for (int k = 1; k <= clicks; ++k) {
        seed = seed * 1103515245u + 12345u;
        const unsigned s = (seed >> 16) % 6;
        seed = seed * 1103515245u + 12345u;
        const std::string values = kValues[s];
        std::string value(1, values[(seed >> 16) % values.size()]);
        if (value == selected[s]) value = values[(values.find(value[0]) + 1) % values.size()];
        selected[s] = value;
        out << "Sensor_" << s + 1 << ";" << value << "\r\n";
        if (k % 100 == 0) out << "Atuador;Ex\r\n";
    }
}

void WriteScript(const fs::path& file, const std::string& body) {
    std::ofstream(file, std::ios::binary) << "#!/bin/sh\n" << body;
    fs::permissions(file, fs::perms::owner_all);
}

// Runs the program in folder with standard output to report.txt; the wall
// time in seconds, or a negative number when it failed.
double RunProgram(const fs::path& program, const fs::path& folder, const std::string& eventFile,
                  bool metrics) {
    std::vector<std::string> args = {program.string(), "--dump", "dump"};
    if (metrics) args.insert(args.end(), {"--metrics", "metrics.csv", "--rules", "rules.csv"});
    args.push_back(eventFile);
    return RunTimed(args, folder, (folder / "report.txt").string());
}

}  // namespace

int main() {
    char pattern[] = "/tmp/zemri-bench-batch-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const fs::path root = pattern;
    const fs::path bin = root / "bin";
    fs::create_directories(bin);
    fs::copy_file(ZEMRI_BATCH_PROGRAM, bin / "zemri-batch");
    std::ofstream(bin / "rules.txt", std::ios::binary) << kRules;
    WriteScript(bin / "c4.5", "exit 0\n");
    WriteScript(bin / "c4.5rules", "cat \"$(dirname \"$0\")/rules.txt\"\n");

    std::printf("zemri-batch replay, Y = \"20\", an execute press after every 100 sensor clicks\n");
    std::printf("%10s %8s %8s %10s %12s %8s %8s %8s\n", "clicks", "presses", "metrics", "seconds",
                "us/event", "active", "created", "rows");
    const int sizes[] = {25000, 50000, 100000};
    std::vector<double> perEvent[2];
    std::vector<std::pair<int, bool>> runs;  // each file without, then with metrics
    for (const int clicks : sizes) runs.insert(runs.end(), {{clicks, false}, {clicks, true}});
    for (const auto& [clicks, metrics] : runs) {
        const fs::path work = root / ("run-" + std::to_string(clicks));
        fs::create_directories(work);
        WriteEventFile(work / "events.csv", clicks);
        const int events = clicks + clicks / 100;
        double best = 1e30;
        for (int round = 0; round < 3; ++round) {
            const double seconds = RunProgram(bin / "zemri-batch", work, "events.csv", metrics);
            if (seconds < 0) {
                std::fprintf(stderr, "zemri-batch failed on %d clicks\n", clicks);
                return 1;
            }
            best = std::min(best, seconds);
        }
        const std::string state = ReadFile(work / "dump" / "state.txt");
        const std::string active = ReadFile(work / "dump" / "Memo2.txt");
        const auto line = [&state](const std::string& key) {
            const size_t at = state.find(key + "=");
            return at == std::string::npos
                       ? std::string("?")
                       : state.substr(at + key.size() + 1,
                                      state.find('\r', at) - at - key.size() - 1);
        };
        const long activeRules = std::count(active.begin(), active.end(), '\n');
        long rows = 0;
        if (metrics) {
            const std::string figures = ReadFile(work / "metrics.csv");
            rows = std::count(figures.begin(), figures.end(), '\n') - 1;
            if (rows != clicks / 100) {
                std::fprintf(stderr, "%ld rows of figures for %d presses\n", rows, clicks / 100);
                return 1;
            }
        }
        perEvent[metrics].push_back(best / events * 1e6);
        std::printf("%10d %8d %8s %10.3f %12.2f %8ld %8s %8ld\n", clicks, clicks / 100,
                    metrics ? "on" : "off", best, perEvent[metrics].back(), activeRules,
                    line("ActiveCreated").c_str(), rows);
    }
    bool flat = true;
    for (const bool metrics : {false, true}) {
        const double growth = perEvent[metrics].back() / perEvent[metrics].front();
        std::printf("metrics %s: time per event, longest file / shortest file: %.2f\n",
                    metrics ? "on" : "off", growth);
        flat = flat && growth <= 1.5;
    }
    std::printf("longest file: time per event with metrics / without: %.2f\n",
                perEvent[1].back() / perEvent[0].back());
    std::error_code ignored;
    fs::remove_all(root, ignored);
    if (!flat) {
        std::fprintf(stderr, "time per event grows with the length of the file\n");
        return 1;
    }
    return 0;
}
