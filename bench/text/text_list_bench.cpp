// The text list: appending, rewriting in place, and a pass that deletes every
// other line as it walks through the list (what an aging pass that discards
// half the rules does). The pass runs on a plain vector of strings too, on the
// same lines in the same run, to show what the gap buffer saves. Saving shows
// the cost of the temporary file and its flush against a write in place.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "text/text_list.h"

namespace {

using zemri::TextList;

std::string Line(int i) {
    return " Sensor_1=A, Sensor_" + std::to_string(i % 6 + 1) + "=B, A_, ok 3, nok 0";
}

void BM_Append(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TextList list;
        for (int i = 0; i < n; ++i) list.Add(Line(i));
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Append)->Arg(1000)->Arg(100000);

void BM_RewriteInPlace(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TextList list;
    for (int i = 0; i < n; ++i) list.Add(Line(i));
    int at = 0;
    for (auto _ : state) {
        list.Replace(at, Line(at + 1));
        at = (at + 7919) % n;
    }
}
BENCHMARK(BM_RewriteInPlace)->Arg(1000)->Arg(100000);

// Deletes every other line, first to last, and rewrites the ones kept.
template <class List>
void Pass(List& list) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (i % 2 == 0) {
            list.erase(i);
            --i;
        } else {
            list.rewrite(i);
        }
    }
}

struct GapBufferList {
    TextList lines;
    size_t size() const { return static_cast<size_t>(lines.Count()); }
    void erase(int i) { lines.Delete(i); }
    void rewrite(int i) { lines.Replace(i, lines.Get(i) + "."); }
};

struct VectorList {
    std::vector<std::string> lines;
    size_t size() const { return lines.size(); }
    void erase(int i) { lines.erase(lines.begin() + i); }
    void rewrite(int i) { lines[static_cast<size_t>(i)] += "."; }
};

void BM_HalvingPass_TextList(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        GapBufferList list;
        for (int i = 0; i < n; ++i) list.lines.Add(Line(i));
        state.ResumeTiming();
        Pass(list);
        benchmark::DoNotOptimize(list.size());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_HalvingPass_TextList)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_HalvingPass_Vector(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        VectorList list;
        for (int i = 0; i < n; ++i) list.lines.push_back(Line(i));
        state.ResumeTiming();
        Pass(list);
        benchmark::DoNotOptimize(list.size());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_HalvingPass_Vector)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Complexity(benchmark::oNSquared)
    ->Unit(benchmark::kMillisecond);

// 1,000 lines (about 40 KB): replacing by way of a flushed temporary file, and
// writing in place.
void SaveBench(benchmark::State& state, bool replacing) {
    char folder[] = "/tmp/zemri-bench-save-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    const std::string path = std::string(folder) + "/report.fim";
    TextList list;
    for (int i = 0; i < 1000; ++i) list.Add(Line(i));
    for (auto _ : state) {
        if (replacing) {
            list.SaveToFile(path);
        } else {
            list.SaveToFileInPlace(path);
        }
    }
    unlink(path.c_str());
    rmdir(folder);
}
void BM_Save_Replacing(benchmark::State& state) { SaveBench(state, true); }
void BM_Save_InPlace(benchmark::State& state) { SaveBench(state, false); }
BENCHMARK(BM_Save_Replacing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save_InPlace)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
