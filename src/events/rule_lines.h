#pragma once
// What the two rule lists hold at one moment, line by line, for a watcher
// that shows where each rule is now and its counters. Depends on nothing.
#include <string>
#include <vector>

#include "events/run_observer.h"

namespace zemri {

struct RuleLineNow {
    std::string body;  // the rule line without its marker and its counters
    RuleListKind list = RuleListKind::Embryonic;
    bool hasCounters = false;  // false when the counters do not read as integers
    int first = 0;             // ok, or ativ
    int second = 0;            // nok, or exc
};

using RuleLinesNow = std::vector<RuleLineNow>;

}  // namespace zemri
