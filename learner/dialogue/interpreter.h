// What consult and consultr share around the dialogue: the command line,
// the header, reading the names, reporting bad input files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/dataset.h"
#include "dialogue/console.h"

namespace zemri::learner::dialogue {

struct InterpreterOptions {
    std::string stem = "DF";
    bool trace = false;
    bool verbose = false;
};

struct UsageError {
    std::string message;
};

// -f STEM / --stem STEM, -t / --trace, -v / --verbose. Throws UsageError;
// sets `help` for -h / --help.
InterpreterOptions parseInterpreterOptions(const std::vector<std::string>& args, bool& help);

// STEM.names; when an attribute is declared "discrete N", STEM.data too,
// whose cases give its values their codes as they did for the learner.
Names readInterpreterNames(const std::string& stem);

struct Interpreter {
    const char* program;  // "consult"
    const char* title;    // the header's text
    const char* purpose;  // one line for the usage text
    const char* traced;   // what -t prints: "the decision tree"
    std::function<void(const InterpreterOptions&, Console&)> body;
};

// The whole program: exit status 0 (quit or end of input), 1 (a file is
// missing or damaged; an "ERROR: ..." line on standard output; or what it
// printed could not be written) or 2 (usage).
int runInterpreter(const Interpreter& interpreter, int argc, char** argv);

}  // namespace zemri::learner::dialogue
