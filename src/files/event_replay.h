#pragma once
// Replaying an event file: each line cut into group and value, recorded in
// the event sequence and handed on to do what a click on that value does.
#include <functional>

#include "files/event_file_reader.h"
#include "plant/event_sequence.h"
#include "text/text.h"

namespace zemri {

// goOn, when given, is asked after each event with the number of events
// replayed so far; false ends the replay there, as if the file ended.
void ReplayEventFile(EventFileReader& file, EventSequence& events,
                     const std::function<void(const Text& group, const Text& value)>& react,
                     const std::function<bool(long long eventsRead)>& goOn = {});

}  // namespace zemri
