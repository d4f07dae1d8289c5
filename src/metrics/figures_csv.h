#pragma once
// The per-press figures as a file: UTF-8, a header line, one row a line, LF.
// zemri-sweep and zemri-plot read it; the columns and their order are fixed.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "metrics/press_row.h"

namespace zemri::metrics {

extern const char* const kFiguresHeader;

void WriteFigures(const std::vector<PressRow>& rows, std::ostream& out);
// Throws PlatformError when the file cannot be created or written.
void SaveFigures(const std::vector<PressRow>& rows, const std::string& path);

// Reads such a file back. Throws PlatformError naming the file and the line
// when it cannot be opened or is not a file of figures.
std::vector<PressRow> ReadFigures(std::istream& in, const std::string& name);
std::vector<PressRow> LoadFigures(const std::string& path);

}  // namespace zemri::metrics
