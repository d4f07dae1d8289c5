#include "rule_program.h"

#include <string>

#include "coding_cost.h"
#include "data_reader.h"
#include "names_reader.h"
#include "rule_evaluation.h"
#include "rule_former.h"
#include "rule_listing.h"
#include "rule_selection.h"
#include "tree_file.h"

namespace zemri::learner::rules {

namespace {
void emit(std::FILE* out, std::string& text) {
  std::fputs(text.c_str(), out);
  std::fflush(out);
  text.clear();
}
}  // namespace

void runRuleProgram(const Options& options, std::FILE* out) {
  const std::string& stem = options.stem;
  Names names = readNamesFile(stem + ".names");
  const DataSet data = readDataFile(stem + ".data", names);

  std::string text = "\nRead " + std::to_string(data.size()) + " cases (" + std::to_string(names.attributeCount()) +
                     " attributes) from " + stem + "\n";
  emit(out, text);

  const Tree tree = loadTree(stem + ".unpruned", names);

  text += "\n------------------\nProcessing tree 0\n";
  TestTable tests(names, data);
  DroppingOptions dropping;
  dropping.cf = options.cf / 100;
  dropping.significance = options.significance >= 0 ? options.significance / 100 : -1;
  RuleFormer former(data, names.classCount(), tests, dropping);
  std::vector<Rule> formed;
  former.formRules(*tree, formed);

  const CodingCost cost(names, data, tests, options.redundancy);
  const RuleSelector selector(data, names.classCount(), cost);
  RuleSet set = selector.select(std::move(formed));

  text += "\nFinal rules from tree 0:\n";
  text += formatRuleSet(set, tests, names);
  text += "\n\nEvaluation on training data (" + std::to_string(data.size()) + " items):\n";
  evaluateRuleSet(set, data, names, tests, true, text);
  emit(out, text);

  if (options.testUnseen) {
    const DataSet unseen = readDataFile(stem + ".test", names);
    text += "\nEvaluation on test data (" + std::to_string(unseen.size()) + " items):\n";
    evaluateRuleSet(set, unseen, names, tests, false, text);
    emit(out, text);
  }
}

}  // namespace zemri::learner::rules
