// Command line of c4.5rules:
//   -f STEM  file stem (default DF)     -u    also evaluate on STEM.test
//   -c CF    certainty factor, percent (default 25)
//   -F LEVEL drop conditions that fail Fisher's exact test at LEVEL percent
//   -r R     redundancy factor (default 1.0)
//   -a       choose each class's rules by simulated annealing
//   -v N     verbosity (accepted; no trace is printed)
#pragma once

#include <string>
#include <vector>

namespace zemri::learner::rules {

struct Options {
    std::string stem = "DF";
    bool testUnseen = false;
    bool annealing = false;    // -a: subsets chosen by simulated annealing
    float cf = 25;             // percent
    double significance = -1;  // percent; < 0: no Fisher test
    double redundancy = 1.0;
    int verbosity = 0;
    bool help = false;  // -h, --help: print the usage text and do nothing else
};

// The usage line, and what -h and --help print.
extern const char* const kUsageLine;
extern const char* const kHelpText;

// Parses the arguments after the program name. Throws std::invalid_argument
// with a message for the user on a bad option or value.
Options parseOptions(const std::vector<std::string>& args);

// The lines that echo the chosen options, as the header shows them.
std::string describeOptions(const Options& options);

}  // namespace zemri::learner::rules
