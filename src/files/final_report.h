#pragma once
// The final report: the limits in force, the rule totals and the sections the
// report's switches choose.
#include "settings/settings.h"
#include "text/text_list.h"

namespace zemri {

struct FinalReportSources {
    const Settings& settings;
    int embryonicCreated;
    int embryonicDiscarded;
    int activeCreated;
    int activeDiscarded;
    const TextList& embryonic;      // embryonic rules
    const TextList& active;         // active rules
    const TextList& eventSequence;  // every event, "group, value"
    const TextList& eventStore;     // snapshots no rule covered yet
};

// Appends the whole report to report and the totals alone to totals.
void BuildFinalReport(const FinalReportSources& from, TextList& report, TextList& totals);

}  // namespace zemri
