#pragma once
// The rows of a distributed sweep: each run writes its row, with the header,
// as DIR/row-N.csv, N its place in the table; the merge joins them.
#include <string>
#include <utility>
#include <vector>

#include "sweep/csv.h"

namespace zemri::sweep {

std::string RowFileName(int place);

// Writes header and row as the row file of place in dir, through a new file
// that then takes its name, so a row file is always whole. Throws SweepError.
void WriteRowFile(const std::string& dir, int place, const Record& header, const Record& row);

struct RowFiles {
    Record header;
    std::vector<std::pair<int, Record>> rows;  // place and row, by place
};

// Every row file in dir. Throws SweepError when dir cannot be read, holds no
// row file, or a row file is not one row under the header of the others.
RowFiles ReadRowFiles(const std::string& dir);

}  // namespace zemri::sweep
