// Command line of the c4.5 program.
#pragma once

#include <string>

namespace zemri::learner::c45 {

struct Options {
  std::string stem = "DF";  // -f
  bool evaluateTest = false;  // -u: also evaluate on STEM.test
  bool gainRatio = true;      // -g turns it off (gain criterion)
  bool valueSubsets = false;  // -s
  int minObjs = 2;            // -m
  float cf = 25;              // -c, in percent
  int verbosity = 0;          // -v (accepted; no trace is printed)
};

// Throws InputError with a usage message on a bad command line.
Options parseOptions(int argc, char** argv);

// The options as the header lists them.
std::string describeOptions(const Options& options);

}  // namespace zemri::learner::c45
