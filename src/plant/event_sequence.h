#pragma once
// The event sequence: every click and execute press in order, as
// "group, value", and the status line that counts them.
#include "text/text.h"
#include "text/text_list.h"

namespace zemri {

class EventSequence {
public:
    // One event a line, "group, value".
    TextList entries{TextList::Kind::List};
    // "Eventos = N".
    Text status;

    void Record(const Text& group, const Text& value) {
        entries.Add(group + ", " + value);
        SetStatusEvents(entries.Count());
    }
    void SetStatusEvents(int count) { status = "Eventos = " + IntToText(count); }
};

}  // namespace zemri
