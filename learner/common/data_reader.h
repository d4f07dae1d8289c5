// Reader for C4.5 .data and .test files: one case a line, the attribute
// values in .names order separated by commas, then the class.
#pragma once

#include <string>
#include <string_view>

#include "common/dataset.h"

namespace zemri::learner {

// Reads cases described by `names`. Values of "discrete N" attributes not
// seen before are added to `names`. `file` names the text in error messages.
// Throws InputError on a bad value, a bad class, a case with too few or too
// many values, binary bytes, or when there are no cases at all.
DataSet parseData(std::string_view text, const std::string& file, Names& names);
DataSet readDataFile(const std::string& path, Names& names);

}  // namespace zemri::learner
