#pragma once
// The two cuttings of an event: an event file line into group and value at its
// first ";", and an event sequence entry into group and value at its first ",".
#include "text/text.h"

namespace zemri {

struct EventParts {
    Text group;
    Text value;
};

// A line read from an event file: the group is the text before the first ";"
// (empty without one); the value is all the text after it, or, without a ";",
// the line less its last character.
EventParts CutEventFileLine(const Text& line);

// An event sequence entry "group, value": the group is the text before the
// first ","; the value starts two characters after it.
EventParts CutEventEntry(const Text& entry);

}  // namespace zemri
