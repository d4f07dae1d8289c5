// Any readable data set, with the unpruned tree c4.5 grows from it or with
// any readable saved tree, through the whole rule program: form, select,
// list and evaluate rules. Nothing may crash, hang or read out of bounds.
//   input: [names text "\n%%\n"] data text ["\n%%\n" tree file text]
#include <cstdint>
#include <string>
#include <string_view>

#include "c45/tree_builder.h"
#include "c45rules/coding_cost.h"
#include "c45rules/rule_evaluation.h"
#include "c45rules/rule_former.h"
#include "c45rules/rule_listing.h"
#include "c45rules/rule_selection.h"
#include "common/data_reader.h"
#include "common/input_error.h"
#include "common/tree_file.h"
#include "fuzz/fuzz_support.h"

using namespace zemri::learner;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 20000) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size), namesText, rest, dataText,
        treeText;
    fuzz::splitInput(input, namesText, rest);
    const std::string_view marker = "\n%%\n";
    const auto at = rest.find(marker);
    dataText = rest.substr(0, at == std::string_view::npos ? rest.size() : at + 1);
    if (at != std::string_view::npos) treeText = rest.substr(at + marker.size());
    try {
        Names names = namesText.empty() ? fuzz::fixedNames() : parseNames(namesText, "fuzz.names");
        DataSet cases = parseData(dataText, "fuzz.data", names);
        Tree tree;
        if (treeText.empty()) {
            c45::WorkingSet working(cases);
            c45::BuildOptions options;
            options.valueSubsets = size % 2 == 1;
            options.minObjs = 1 + static_cast<int>(size % 3);
            tree = c45::TreeBuilder(names, working, options).build();
        } else {
            tree = parseTree(treeText, "fuzz.unpruned", names);
        }
        rules::TestTable tests(names, cases);
        rules::DroppingOptions dropping;
        if (size % 5 == 0) dropping.significance = 0.2;
        rules::RuleFormer former(cases, names.classCount(), tests, dropping);
        std::vector<rules::Rule> formed;
        former.formRules(*tree, formed);
        const rules::CodingCost cost(names, cases, tests, size % 7 == 0 ? 0.5 : 1.0);
        RandomStream random;
        rules::RuleSet set =
            rules::RuleSelector(cases, names.classCount(), cost).select(std::move(formed), random);
        std::string out = rules::formatRuleSet(set, tests, names);
        rules::evaluateRuleSet(set, cases, names, tests, true, out);
    } catch (const InputError&) {}
    return 0;
}
