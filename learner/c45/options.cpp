#include "options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "input_error.h"

namespace zemri::learner::c45 {

namespace {

constexpr const char* kUsage = "usage: c4.5 [-f stem] [-u] [-g] [-s] [-m cases] [-c cf] [-v level]";

[[noreturn]] void bad(const std::string& what) { throw InputError(what + "\n" + kUsage); }

long wholeNumber(const std::string& option, const char* text, long low, long high) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || errno != 0 || v < low || v > high) {
    bad("option " + option + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
        ", not '" + text + "'");
  }
  return v;
}

}  // namespace

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.size() < 2 || arg[0] != '-') bad("unexpected argument '" + arg + "'");
    const char letter = arg[1];
    auto value = [&]() -> const char* {
      if (arg.size() > 2) return argv[i] + 2;
      if (i + 1 >= argc) bad(std::string("option -") + letter + " needs a value");
      return argv[++i];
    };
    switch (letter) {
      case 'f': {
        const char* stem = value();
        if (*stem == '\0') bad("option -f needs a file stem");
        options.stem = stem;
        break;
      }
      case 'u': options.evaluateTest = true; break;
      case 'g': options.gainRatio = false; break;
      case 's': options.valueSubsets = true; break;
      case 'b': break;  // batch mode is the only mode
      case 'm': options.minObjs = static_cast<int>(wholeNumber("-m", value(), 1, 1000000)); break;
      case 'v': options.verbosity = static_cast<int>(wholeNumber("-v", value(), 0, 5)); break;
      case 'c': {
        const char* text = value();
        char* end = nullptr;
        double cf = std::strtod(text, &end);
        if (*text == '\0' || *end != '\0' || !(cf >= 1E-3 && cf <= 100)) {
          bad(std::string("option -c needs a certainty factor from 0.001 to 100 (per cent), not '") + text + "'");
        }
        options.cf = static_cast<float>(cf);
        break;
      }
      case 'p':
      case 't':
      case 'w':
      case 'i':
        bad(std::string("option -") + letter + " (windowing or soft thresholds) is not supported");
      default:
        bad("unknown option '" + arg + "'");
    }
    if ((letter == 'u' || letter == 'g' || letter == 's' || letter == 'b') && arg.size() > 2) {
      bad("unknown option '" + arg + "'");
    }
  }
  return options;
}

std::string describeOptions(const Options& options) {
  std::string out = "    Options:\n";
  out += "\tFile stem <" + options.stem + ">\n";
  if (options.evaluateTest) out += "\tTrees evaluated on unseen cases\n";
  if (!options.gainRatio) out += "\tGain criterion used\n";
  if (options.valueSubsets) out += "\tTests on discrete attribute groups\n";
  if (options.minObjs != 2) out += "\tSensible test requires 2 branches with >=" + std::to_string(options.minObjs) + " cases\n";
  if (options.cf != 25) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "\tPruning confidence level %g%%\n", static_cast<double>(options.cf));
    out += buffer;
  }
  return out;
}

}  // namespace zemri::learner::c45
