/*
 * Cuts on 1-based positions, where 0 means the separator is absent.
 */
#include "files/event_line.h"

namespace zemri {

EventParts CutEventFileLine(const Text& line) {
    const int p = PosOf(";", line);
    const int n = static_cast<int>(line.size());
    // Without a ";", "abc" gives p = 0 and n = 3, so the value is "ab".
    return {SubStr(line, 1, p - 1), SubStr(line, p + 1, n - 1)};
}

EventParts CutEventEntry(const Text& entry) {
    const int p = PosOf(",", entry);
    const int n = static_cast<int>(entry.size());
    return {SubStr(entry, 1, p - 1), SubStr(entry, p + 2, n - 1)};
}

}  // namespace zemri
