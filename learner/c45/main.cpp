// c4.5: grows a decision tree from STEM.names and STEM.data, prunes it,
// prints both, saves them (STEM.unpruned, STEM.tree) for c4.5rules, and
// evaluates them on the training cases (and with -u on STEM.test).
#include <pthread.h>

#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "data_reader.h"
#include "evaluation.h"
#include "input_error.h"
#include "names_reader.h"
#include "options.h"
#include "output_status.h"
#include "pruner.h"
#include "tree_builder.h"
#include "tree_file.h"
#include "tree_printer.h"
#include "working_set.h"

namespace zemri::learner::c45 {
namespace {

void print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int run(int argc, char** argv) {
  print("\nZemri+ c4.5 decision tree learner\n---------------------------------\n\n");
  const Options options = parseOptions(argc, argv);
  print(describeOptions(options));

  Names names = readNamesFile(options.stem + ".names");
  const DataSet data = readDataFile(options.stem + ".data", names);
  print("\nRead " + std::to_string(data.size()) + " cases (" + std::to_string(names.attributeCount()) +
        " attributes) from " + options.stem + ".data\n");

  WorkingSet cases(data);
  BuildOptions build;
  build.gainRatio = options.gainRatio;
  build.valueSubsets = options.valueSubsets;
  build.minObjs = options.minObjs;
  Tree raw = TreeBuilder(names, cases, build).build();
  print("\n" + printTree(*raw, names));
  saveTree(options.stem + ".unpruned", *raw, names);

  Tree pruned = copyTree(*raw);
  if (Pruner(names, cases, options.cf / 100, options.valueSubsets).prune(*pruned)) {
    print("\nSimplified " + printTree(*pruned, names));
  }

  saveTree(options.stem + ".tree", *pruned, names);
  print("\nTree saved\n");

  print("\n\nEvaluation on training data (" + std::to_string(data.size()) + " items):\n");
  print(evaluationTable(names, data, *raw, *pruned, false));

  if (options.evaluateTest) {
    const DataSet test = readDataFile(options.stem + ".test", names);
    print("\nEvaluation on test data (" + std::to_string(test.size()) + " items):\n");
    print(evaluationTable(names, test, *raw, *pruned, true));
  }
  return 0;
}

}  // namespace
}  // namespace zemri::learner::c45

namespace {

struct Run {
  int argc;
  char** argv;
  int status = 1;
};

void* runGuarded(void* arg) {
  Run& r = *static_cast<Run*>(arg);
  try {
    r.status = zemri::learner::c45::run(r.argc, r.argv);
  } catch (const zemri::learner::InputError& e) {
    std::printf("\n%s\n", e.what());
  } catch (const std::bad_alloc&) {
    std::printf("\nERROR: out of memory\n");
  } catch (const std::exception& e) {
    std::printf("\nERROR: %s\n", e.what());
  }
  std::fflush(stdout);
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  // Growing, pruning and printing recurse once per tree level, and trees on
  // continuous attributes can be thousands of levels deep: run on a thread
  // with a generous stack (only the part used is ever committed).
  Run r{argc, argv};
  pthread_attr_t attr;
  pthread_t thread;
  if (pthread_attr_init(&attr) == 0 && pthread_attr_setstacksize(&attr, std::size_t{1} << 30) == 0 &&
      pthread_create(&thread, &attr, runGuarded, &r) == 0) {
    pthread_join(thread, nullptr);
  } else {
    runGuarded(&r);
  }
  return zemri::learner::finishOutput("c4.5", r.status);
}
