#pragma once
// The table of a sweep on disk. Rows are appended one by one as runs end, so
// a stop loses no finished run; at the end the whole table is written again
// in its stable order, into a new file that then replaces the old one.
#include <map>
#include <string>
#include <vector>

#include "sweep/csv.h"

namespace zemri::sweep {

class TableFile {
public:
    // Reads the table at path when it exists (its header must be header) or
    // creates it with header; either way checks that rows can be appended.
    // Throws SweepError, leaving an existing table as it was.
    TableFile(std::string path, Record header);

    const std::vector<Record>& ExistingRows() const { return existing_; }
    const std::string& path() const { return path_; }

    // Appends one row with a single write. Throws SweepError.
    void Append(const Record& row);
    // Replaces the table by header and rows. Throws SweepError; the table
    // is then as it was.
    void Rewrite(const std::vector<Record>& rows) const;

private:
    std::string path_;
    Record header_;
    std::vector<Record> existing_;
};

// Writes header and rows to path through a new file beside it that then
// replaces it. Throws SweepError.
void WriteTableAtomically(const std::string& path, const Record& header,
                          const std::vector<Record>& rows);

// The key of a row: its first keyColumns fields (the file and the settings).
std::string RowKey(const Record& row, size_t keyColumns);

// The rows of a table in their stable order. placed holds rows with their
// place; existing rows (of a table being resumed) go to the place their key
// has in places and win over a placed row there; those whose key has no
// place follow at the end, in their order. No row is dropped.
std::vector<Record> ArrangeRows(const std::vector<Record>& existing,
                                const std::vector<std::pair<int, Record>>& placed,
                                const std::map<std::string, int>& places, size_t keyColumns);

}  // namespace zemri::sweep
