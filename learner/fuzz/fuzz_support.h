// Shared pieces of the learner's fuzz targets.
#pragma once

#include <string>
#include <string_view>

#include "common/names_reader.h"

namespace zemri::learner::fuzz {

// A names file with every kind of attribute, for targets that fuzz what
// comes after the names.
inline Names fixedNames() {
    return parseNames(
        "A_, B_, C_.\n"
        "Sensor_1: A, B, C.\n"
        "Level: continuous.\n"
        "Note: ignore.\n"
        "Colour: discrete 4.\n"
        "Sensor_6: A, B, C, D, E.\n",
        "fuzz.names");
}

// fixedNames with the discrete attribute Colour's values collected, as if
// from data: what a saved tree or rule set is read against.
inline const Names& collectedNames() {
    static const Names names = [] {
        Names n = fixedNames();
        n.attributes[3].values = {"red", "green", "blue"};
        return n;
    }();
    return names;
}

// Splits "names text\n%%\ndata text"; without the marker, `names` is empty.
inline void splitInput(std::string_view input, std::string_view& names, std::string_view& rest) {
    const std::string_view marker = "\n%%\n";
    auto at = input.find(marker);
    if (at == std::string_view::npos) {
        names = {};
        rest = input;
    } else {
        names = input.substr(0, at + 1);
        rest = input.substr(at + marker.size());
    }
}

}  // namespace zemri::learner::fuzz
