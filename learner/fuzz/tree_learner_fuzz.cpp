// Any readable data set through the whole tree program: grow, prune, print,
// classify, soften thresholds, two windowing trials. Nothing may crash, hang
// or read out of bounds, and growing that keeps the classic case order
// grows the same tree as growing over ranked case lists.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "c45/evaluation.h"
#include "c45/pruner.h"
#include "c45/soft_thresholds.h"
#include "c45/tree_builder.h"
#include "c45/tree_printer.h"
#include "c45/windowing.h"
#include "common/data_reader.h"
#include "common/input_error.h"
#include "common/tree_file.h"
#include "fuzz/fuzz_support.h"

using namespace zemri::learner;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 20000) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size), namesText, dataText;
    fuzz::splitInput(input, namesText, dataText);
    const bool subsets = size % 2 == 1;
    try {
        Names names = namesText.empty() ? fuzz::fixedNames() : parseNames(namesText, "fuzz.names");
        DataSet cases = parseData(dataText, "fuzz.data", names);
        c45::WorkingSet working(cases);
        c45::BuildOptions options;
        options.valueSubsets = subsets;
        options.gainRatio = size % 3 != 0;
        options.minObjs = 1 + static_cast<int>(size % 4);
        Tree raw = c45::TreeBuilder(names, working, options).build();
        Tree pruned = copyTree(*raw);
        c45::Pruner(names, working, 0.25f, subsets).prune(*pruned);
        (void)c45::printTree(*raw, names);
        (void)c45::printTree(*pruned, names);
        (void)c45::evaluationTable(names, cases, *raw, *pruned, true);
        (void)c45::softenThresholds(*pruned, names, cases);

        c45::WorkingSet classic(cases);
        c45::BuildOptions inPlace = options;
        inPlace.keepCaseOrder = true;
        Tree again = c45::TreeBuilder(names, classic, inPlace).build();
        if (formatTree(*again, names) != formatTree(*raw, names)) __builtin_trap();

        const int n = classic.size();
        const int window = std::min(c45::defaultWindow(n), n);
        c45::Windowing windowing(names, classic, options, window, c45::defaultIncrement(window));
        for (int trial = 0; trial < 2; ++trial) (void)windowing.trial([](const std::string&) {});
    } catch (const InputError&) {}
    return 0;
}
