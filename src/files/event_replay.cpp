/*
 * Streams lines through cutting, recording and reacting, in that order.
 */
#include "files/event_replay.h"

#include "files/event_line.h"

namespace zemri {

void ReplayEventFile(EventFileReader& file, EventSequence& events,
                     const std::function<void(const Text& group, const Text& value)>& react,
                     const std::function<bool(long long eventsRead)>& goOn) {
    Text line;
    long long read = 0;
    while (file.NextLine(line)) {
        const EventParts event = CutEventFileLine(line);
        events.Record(event.group, event.value);
        react(event.group, event.value);
        ++read;
        // The count already includes this event, so the first question carries 1; an empty goOn
        // never stops the replay.
        if (goOn && !goOn(read)) return;
    }
}

}  // namespace zemri
