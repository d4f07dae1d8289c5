// Command line of the c4.5 program.
#pragma once

#include <stdexcept>
#include <string>

namespace zemri::learner::c45 {

struct Options {
    std::string stem = "DF";      // -f
    bool evaluateTest = false;    // -u: also evaluate on STEM.test
    bool gainRatio = true;        // -g turns it off (gain criterion)
    bool valueSubsets = false;    // -s
    int minObjs = 2;              // -m
    float cf = 25;                // -c, in percent
    int verbosity = 0;            // -v (accepted; no trace is printed)
    bool probThresholds = false;  // -p: soft thresholds in STEM.tree
    // Windowing: -t, -w and -i turn it on, -b off, in command-line order.
    bool windowing = false;
    int trials = 10;    // -t
    int window = 0;     // -w; 0: chosen from the number of cases
    int increment = 0;  // -i; 0: chosen from the window size
    // The options' lines for the header, in command-line order.
    std::string echo;
    bool help = false;  // -h, --help: print the usage text and do nothing else
};

// A windowing option out of its range. what() is the text to print: the
// option's line and "** illegal value **"; the program then exits 1.
class IllegalOptionValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws InputError with a usage message on a bad command line, and
// IllegalOptionValue for -t, -w or -i out of range.
Options parseOptions(int argc, char** argv);

// What -h and --help print: the usage line and what each option does.
extern const char* const kHelpText;

// The options as the header lists them.
std::string describeOptions(const Options& options);

}  // namespace zemri::learner::c45
