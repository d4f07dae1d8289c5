// consult: classifies cases typed in a dialogue with the decision tree that
// c4.5 saved (STEM.tree).
#include "c45/tree_printer.h"
#include "common/tree_file.h"
#include "consult/tree_consultant.h"
#include "dialogue/interpreter.h"

// Hands the shared interpreter its texts and a callback that loads the names and the tree and then
// runs the dialogue.
int main(int argc, char** argv) {
    using namespace zemri::learner;
    const dialogue::Interpreter consult{
        "consult", "Zemri+ consult decision tree interpreter",
        "Classifies cases typed in, with the decision tree in STEM.tree.", "the decision tree",
        [](const dialogue::InterpreterOptions& options, dialogue::Console& console) {
            const Names names = dialogue::readInterpreterNames(options.stem);
            // The names come first, because loadTree checks the tree against them.
            const Tree tree = loadTree(options.stem + ".tree", names);
            if (options.trace) console.print(c45::printTree(*tree, names));
            dialogue::Consultation consultation(names, console);
            consult::TreeConsultant consultant(names, *tree, consultation);
            // The consultant asks its questions through the same consultation that calls it back,
            // so the two share one object.
            consultation.run([&] { consultant.decide(); });
        }};
    return dialogue::runInterpreter(consult, argc, argv);
}
