// Any bytes as what a user types to consult or consultr: the first byte
// picks the program (bit 0: consultr) and the trace (bit 1); the rest is the
// dialogue's standard input, answered with a fixed tree or rule set that has
// every kind of test. The dialogue must end (the input always does), and no
// decision may print a figure that is not a number.
#include <cstdint>
#include <string>
#include <string_view>

#include "c45/tree_printer.h"
#include "common/rule_file.h"
#include "common/tree.h"
#include "consult/tree_consultant.h"
#include "consultr/rule_consultant.h"
#include "dialogue/console.h"
#include "dialogue/consultation.h"
#include "fuzz/fuzz_support.h"

using namespace zemri::learner;

namespace {

const Names& names() { return fuzz::collectedNames(); }

Tree leaf(ClassNo cls, std::vector<float> dist, float errors) {
    auto t = std::make_unique<TreeNode>();
    t->leafClass = cls;
    t->classDist = std::move(dist);
    for (float d : t->classDist) t->items += d;
    t->errors = errors;
    return t;
}

Tree test(NodeKind kind, int att, std::vector<Tree> branches) {
    auto t = std::make_unique<TreeNode>();
    t->kind = kind;
    t->tested = att;
    t->classDist.assign(3, 0.0f);
    for (const Tree& b : branches) {
        t->items += b->items;
        for (std::size_t c = 0; c < 3; ++c) t->classDist[c] += b->classDist[c];
    }
    t->branches = std::move(branches);
    return t;
}

// Level <= 5 [3,8]: Sensor_1 = A, B (empty), C; Level > 5: Sensor_6 in
// {A,B}: Colour = red, green, blue; in {C,D,E}: a leaf.
const TreeNode& fixedTree() {
    static const Tree tree = [] {
        std::vector<Tree> low;
        low.push_back(leaf(0, {5, 1, 0}, 1.8f));
        low.push_back(leaf(1, {0, 0, 0}, 0));
        low.push_back(leaf(2, {0, 1.5f, 2.5f}, 2.1f));
        std::vector<Tree> colours;
        colours.push_back(leaf(1, {0, 3, 0}, 0.7f));
        colours.push_back(leaf(2, {1, 0, 2}, 1.6f));
        colours.push_back(leaf(0, {0.5f, 0, 0}, 0.4f));
        std::vector<Tree> sensor6;
        sensor6.push_back(test(NodeKind::Discrete, 3, std::move(colours)));
        sensor6.push_back(leaf(2, {0, 0, 7}, 0.9f));
        Tree right = test(NodeKind::Subset, 4, std::move(sensor6));
        right->subsets = {{false, true, true, false, false, false},
                          {false, false, false, true, true, true}};
        std::vector<Tree> top;
        top.push_back(test(NodeKind::Discrete, 0, std::move(low)));
        top.push_back(std::move(right));
        Tree root = test(NodeKind::Threshold, 1, std::move(top));
        root->cut = 5;
        root->lower = 3;
        root->upper = 8;
        return root;
    }();
    return *tree;
}

const SavedRuleSet& fixedRules() {
    static const SavedRuleSet rules = parseRules(
        "zemri-rules 1\nclasses 3\nattributes 5 d3 c i d3 d5\nrules 3\n"
        "rule 1 class 0 error 0.2 conditions 2\n  D 0 = 1\n  T 1 <= 5\n"
        "rule 2 class 2 error 0.35 conditions 2\n  S 4 in 3 3 4 5\n  T 1 > 2.5\n"
        "rule 3 class 1 error 0.6 conditions 1\n  D 3 = 2\n"
        "default 2\nend\n",
        "fuzz.rules", names());
    return rules;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool rules = data[0] & 1, trace = data[0] & 2;
    dialogue::Console console(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    dialogue::Consultation consultation(names(), console);
    if (rules) {
        if (trace) console.print(consultr::formatSavedRules(fixedRules(), names()));
        consultr::RuleConsultant consultant(names(), fixedRules(), consultation);
        consultation.run([&] { consultant.decide(); });
    } else {
        if (trace) console.print(c45::printTree(fixedTree(), names()));
        consult::TreeConsultant consultant(names(), fixedTree(), consultation);
        consultation.run([&] { consultant.decide(); });
    }
    console.flush();
    const std::string& out = console.output();
    const auto decisions = out.find("\nDecision:\n");
    if (decisions != std::string::npos && (out.find("nan", decisions) != std::string::npos ||
                                           out.find("inf", decisions) != std::string::npos)) {
        __builtin_trap();
    }
    return 0;
}
