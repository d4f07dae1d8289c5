// Reads a reference case's data set for unit tests.
#pragma once

#include <string>

#include "common/data_reader.h"
#include "common/names_reader.h"

namespace zemri::learner::testing {

struct CaseData {
    Names names;
    DataSet data;
};

// `folder` under learner/tests/cases, `stem` its file stem.
inline CaseData readCase(const std::string& folder, const std::string& stem) {
    const std::string base = std::string(LEARNER_CASES_DIR) + "/" + folder + "/" + stem;
    CaseData c;
    c.names = readNamesFile(base + ".names");
    c.data = readDataFile(base + ".data", c.names);
    return c;
}

}  // namespace zemri::learner::testing
