// A sensor click over many active rules, and the aging passes over many rules
// of each list: the cost per rule must not grow with the number of rules.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "form/form1.h"

namespace {

using zemri::TForm1;

class NoHost : public zemri::FormHost {
public:
    std::optional<std::string> OpenFileDialog(const zemri::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> SaveFileDialog(const zemri::FileDialogRequest&) override {
        return std::nullopt;
    }
    void ShowMessage(const std::string&, const std::string&) override {}
};

const char* kSensors[] = {"Sensor_1", "Sensor_2", "Sensor_3", "Sensor_4", "Sensor_5", "Sensor_6"};
const char* kValues[] = {"A", "B", "C"};
const char* kActions[] = {"A_", "B_", "C_"};

// A rule of two or three conditions; about one in nine holds at the start
// selection (every sensor "B").
std::string Body(int i) {
    std::string body;
    const int conditions = 2 + i % 2;
    for (int c = 0; c < conditions; ++c) {
        body += std::string(kSensors[(i + c * 2) % 6]) + "=" + kValues[(i / 3 + c) % 3] + ", ";
    }
    return body + kActions[i % 3];
}

// A sensor click with n active rules: the actuation walk, the closing
// reinforcement pass and the recording. T is 0 and K large so the rules stay.
void BM_SensorClick(benchmark::State& state) {
    NoHost host;
    TForm1 form(host);
    form.Edit4 = "0";
    form.Edit5 = "2000000000";
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) form.Memo2.Add(" " + Body(i) + ", ativ 5, exc 0");
    int value = 0;
    for (auto _ : state) {
        value = value == 0 ? 2 : 0;  // alternate Sensor_1 between A and C
        form.SelectValue(1, value);
    }
    state.SetComplexityN(n);
    state.counters["rules"] = n;
}
BENCHMARK(BM_SensorClick)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// One aging pass of each list with n rules in each, half of which are
// discarded or demoted: deletions all through the lists.
void BM_AgingPasses(benchmark::State& state) {
    NoHost host;
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TForm1 form(host);
        for (int i = 0; i < n; ++i) {
            form.Memo7.Add(" " + Body(i) + ", ok " + std::to_string(1 + i % 4) + ", nok 0");
            form.Memo2.Add(" " + Body(i) + ", ativ " + std::to_string(1 + i % 4) + ", exc 0");
        }
        state.ResumeTiming();
        form.W_Handler();
        form.J_Handler();
        benchmark::DoNotOptimize(form.Memo7.Count());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_AgingPasses)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
