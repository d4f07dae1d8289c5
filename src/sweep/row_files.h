#pragma once
// The rows of a distributed sweep: each run writes its row, with the header,
// as DIR/row-N.csv, N its place in the table; the merge joins them. The
// printed commands leave the number of runs planned in DIR/plan.csv, so the
// merge knows which rows are still missing.
#include <optional>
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

inline constexpr const char* kPlanFile = "plan.csv";

// Writes the plan file of dir (created when missing): the number of runs,
// whose rows are row-0 to row-(runs - 1). Throws SweepError.
void WritePlanFile(const std::string& dir, size_t runs);

// The number of runs the plan file of dir gives, or nothing when dir has
// none. Throws SweepError when it cannot be read or is not a plan file.
std::optional<size_t> ReadPlanFile(const std::string& dir);

// The places from 0 to runs - 1 that have no row in rows (sorted by place).
std::vector<int> MissingPlaces(const std::vector<std::pair<int, Record>>& rows, size_t runs);

}  // namespace zemri::sweep
