// The recorded dialogues (../dialogues/) for the interpreters' unit tests:
// their files, and the interpreters run on a tree or rule set in memory.
#pragma once

#include <string>

#include "c45/tree_printer.h"
#include "common/dataset.h"
#include "common/file_text.h"
#include "common/names_reader.h"
#include "common/rule_file.h"
#include "common/tree.h"
#include "consult/tree_consultant.h"
#include "consultr/rule_consultant.h"
#include "dialogue/console.h"
#include "dialogue/consultation.h"

namespace zemri::learner::dialogue::testing {

inline std::string dialogueFile(const std::string& folder, const std::string& file) {
    return readFileText(std::string(LEARNER_DIALOGUES_DIR) + "/" + folder + "/" + file);
}

// What the interpreter printed after its header, as expected.txt holds it
// (without the closing "\nexit N\n").
inline std::string expectedDialogue(const std::string& folder) {
    std::string text = dialogueFile(folder, "expected.txt");
    const std::string end = "\nexit 0\n";
    if (text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0) {
        text.resize(text.size() - end.size());
    }
    return text;
}

// consult's dialogue on `tree` with `input` typed, after the header.
inline std::string consultTree(const Names& names, const TreeNode& tree, const std::string& input,
                               bool trace) {
    Console console(input);
    if (trace) console.print(c45::printTree(tree, names));
    Consultation consultation(names, console);
    consult::TreeConsultant consultant(names, tree, consultation);
    consultation.run([&] { consultant.decide(); });
    console.flush();
    return console.output();
}

// consultr's dialogue on `rules` with `input` typed, after the header.
inline std::string consultRules(const Names& names, const SavedRuleSet& rules,
                                const std::string& input, bool trace) {
    Console console(input);
    if (trace) console.print(consultr::formatSavedRules(rules, names));
    Consultation consultation(names, console);
    consultr::RuleConsultant consultant(names, rules, consultation);
    consultation.run([&] { consultant.decide(); });
    console.flush();
    return console.output();
}

}  // namespace zemri::learner::dialogue::testing
