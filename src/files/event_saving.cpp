// Saving the event sequence as an event file, by way of the trace list.
#include "files/event_saving.h"

#include "files/event_line.h"

namespace zemri {

namespace {

// Removes the lines from position count on when it goes out of scope, also
// when the write fails, so the trace list ends as it was.
class TrimOnExit {
public:
    TrimOnExit(TextList& list, int count) : list_(list), count_(count) {}
    TrimOnExit(const TrimOnExit&) = delete;
    TrimOnExit& operator=(const TrimOnExit&) = delete;
    ~TrimOnExit() {
        while (list_.Count() > count_) list_.Delete(list_.Count() - 1);
    }

private:
    TextList& list_;
    int count_;
};

}  // namespace

void SaveEventFile(TextList& traceList, const TextList& events, const std::string& name) {
    const TrimOnExit restore(traceList, traceList.Count());
    const int count = events.Count();
    for (int i = 0; i < count; ++i) {
        const EventParts event = CutEventEntry(events.Get(i));
        traceList.Add(event.group + ";" + event.value);
    }
    traceList.SaveToFile(name);
}

}  // namespace zemri
