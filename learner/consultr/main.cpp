// consultr: classifies cases typed in a dialogue with the rule set that
// c4.5rules saved (STEM.rules).
#include "common/rule_file.h"
#include "consultr/rule_consultant.h"
#include "dialogue/interpreter.h"

// Only describes the program; the lambda runs inside runInterpreter once the command line has been
// accepted, so neither a usage error nor --help opens a file.
int main(int argc, char** argv) {
    using namespace zemri::learner;
    const dialogue::Interpreter consultr{
        "consultr", "Zemri+ consultr production rule interpreter",
        "Classifies cases typed in, with the rule set in STEM.rules.", "the rules",
        [](const dialogue::InterpreterOptions& options, dialogue::Console& console) {
            // The names come first because loading and printing the rules both need them. The
            // consultant keeps references to names, rules and consultation, so these locals must
            // outlive run().
            const Names names = dialogue::readInterpreterNames(options.stem);
            const SavedRuleSet rules = loadRules(options.stem + ".rules", names);
            if (options.trace) console.print(consultr::formatSavedRules(rules, names));
            dialogue::Consultation consultation(names, console);
            consultr::RuleConsultant consultant(names, rules, consultation);
            consultation.run([&] { consultant.decide(); });
        }};
    return dialogue::runInterpreter(consultr, argc, argv);
}
