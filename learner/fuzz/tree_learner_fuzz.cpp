// Any readable data set through the whole tree program: grow, prune, print,
// classify. Nothing may crash, hang or read out of bounds.
#include <cstdint>
#include <string_view>

#include "data_reader.h"
#include "evaluation.h"
#include "fuzz_support.h"
#include "input_error.h"
#include "pruner.h"
#include "tree_builder.h"
#include "tree_printer.h"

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
  } catch (const InputError&) {
  }
  return 0;
}
