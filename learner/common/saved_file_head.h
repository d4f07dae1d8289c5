#pragma once
// The head a saved tree and a saved rule set both start with: the kind of
// file and its version, then the class count and every attribute's code, so
// that a file is read only against the names it was made for.
#include <string>

#include "common/dataset.h"

namespace zemri::learner {

// "c" continuous, "i" ignored, "dN" discrete with N values.
std::string attributeCode(const Attribute& a);

// "MAGIC VERSION", "classes N" and "attributes N CODE ...", each a line.
std::string formatFileHead(const char* magic, int version, const Names& names);

}  // namespace zemri::learner
