// Reads a whole file into memory as bytes.
#pragma once

#include <string>

namespace zemri::learner {

// Throws InputError("cannot open file <path>") if the file cannot be read.
std::string readFileText(const std::string& path);

}  // namespace zemri::learner
