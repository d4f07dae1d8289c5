// Reader for C4.5 .names files: the class list, then one line per attribute
// ("name: v1, v2, ...", "continuous", "ignore" or "discrete N").
#pragma once

#include <string>
#include <string_view>

#include "common/dataset.h"

namespace zemri::learner {

// `file` names the text in error messages. Throws InputError.
Names parseNames(std::string_view text, const std::string& file);
Names readNamesFile(const std::string& path);

}  // namespace zemri::learner
