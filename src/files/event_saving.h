#pragma once
// Saving the event sequence as an event file, by way of the trace list.
#include <string>

#include "text/text_list.h"

namespace zemri {

// Writes the file name: the lines of traceList so far, then every entry of
// events ("group, value") once as group ";" value. The event lines are
// appended to traceList only for the write and removed again after it, also
// when the write fails, so traceList ends as it was and a second save does not
// repeat the events of the first.
void SaveEventFile(TextList& traceList, const TextList& events, const std::string& name);

}  // namespace zemri
