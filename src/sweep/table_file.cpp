/*
 * Keeps a CSV table on disk through a sweep that can be stopped and resumed. Opening a TableFile
 * reads the rows already there and tests both ways of writing: appending to the table, and
 * creating the file beside it that WriteTableAtomically later renames over it. Append and Rewrite
 * leave the rows read at the start as they were. ArrangeRows merges such rows with new ones by
 * their RowKey, in the form that Rewrite takes.
 */
#include "sweep/table_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "sweep/sweep_error.h"

namespace zemri::sweep {

namespace {

std::string Why() { return std::strerror(errno); }

// write may take only part of the text, so the loop goes on from done until all is out. An
// interrupted call is repeated; a result of 0 counts as a failure, since repeating it could loop
// for ever.
void WriteAll(int fd, const std::string& text, const std::string& path) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw SweepError("cannot write " + path + ": " + Why());
        done += static_cast<size_t>(n);
    }
}

std::string HeaderText(const Record& header) { return CsvLine(header); }

// The record of an empty line.
bool IsBlank(const Record& row) { return row.empty() || (row.size() == 1 && row[0].empty()); }

}  // namespace

// The table is written again through a new file beside it: that must be
// possible before any run starts.
static void CheckFolderWritable(const std::string& path) {
    const std::filesystem::path target(path);
    // The same name that WriteTableAtomically uses: out/t.csv gives out/.t.csv.new. The trial file
    // is thus the very one needed at the end, and a leftover of that name is emptied and removed.
    const std::filesystem::path fresh =
        target.parent_path() / ("." + target.filename().string() + ".new");
    const int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw SweepError("cannot write " + fresh.string() + ": " + Why());
    close(fd);
    unlink(fresh.c_str());
}

TableFile::TableFile(std::string path, Record header)
    : path_(std::move(path)), header_(std::move(header)) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path_, error);
    if (exists) {
        if (std::filesystem::is_directory(path_, error))
            throw SweepError("cannot write " + path_ + ": it is a folder");
        std::ifstream in(path_, std::ios::binary);
        if (!in) throw SweepError("cannot read " + path_ + ": " + Why());
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        size_t complete = 0;
        std::vector<Record> records = ParseCsv(text, &complete);
        if (!records.empty() && records[0] != header_)
            throw SweepError(path_ + " has other columns than this sweep: " +
                             CsvLine(records[0]).substr(0, 200) +
                             "expected: " + HeaderText(header_));
        for (size_t r = 1; r < records.size(); ++r)
            if (!IsBlank(records[r])) existing_.push_back(std::move(records[r]));
        // Opened and closed without writing, to test the permission. This and the folder check
        // come before truncate, so that a refusal leaves the table untouched.
        const int fd = open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0) throw SweepError("cannot write " + path_ + ": " + Why());
        close(fd);
        CheckFolderWritable(path_);
        // A last record cut short by a stop is no row: it goes, so that the
        // next row starts on a line of its own.
        if (complete < text.size() && truncate(path_.c_str(), static_cast<off_t>(complete)) != 0)
            throw SweepError("cannot write " + path_ + ": " + Why());
        // Not even the header was complete, so the file is started again with the header alone.
        if (records.empty()) Rewrite({});
        return;
    }
    // O_EXCL makes this fail if a file of that name has appeared since the check, instead of
    // writing into it.
    const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) throw SweepError("cannot write " + path_ + ": " + Why());
    try {
        CheckFolderWritable(path_);
        WriteAll(fd, HeaderText(header_), path_);
    } catch (...) {
        close(fd);
        throw;
    }
    close(fd);
}

// Opens by name for each row, so a row added after a Rewrite goes to the file that replaced the
// old one. The result of close counts too, because some file systems report a failed write only
// there.
void TableFile::Append(const Record& row) {
    const int fd = open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) throw SweepError("cannot write " + path_ + ": " + Why());
    try {
        WriteAll(fd, CsvLine(row), path_);
    } catch (...) {
        close(fd);
        throw;
    }
    if (close(fd) != 0) throw SweepError("cannot write " + path_ + ": " + Why());
}

void TableFile::Rewrite(const std::vector<Record>& rows) const {
    WriteTableAtomically(path_, header_, rows);
}

void WriteTableAtomically(const std::string& path, const Record& header,
                          const std::vector<Record>& rows) {
    const std::filesystem::path target(path);
    const std::filesystem::path fresh =
        target.parent_path() / ("." + target.filename().string() + ".new");
    std::string text = HeaderText(header);
    for (const Record& row : rows) text += CsvLine(row);
    const int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw SweepError("cannot write " + fresh.string() + ": " + Why());
    try {
        WriteAll(fd, text, fresh.string());
        // The bytes must be on the disk before the rename; otherwise a crash could leave the
        // table's name on a file without its contents.
        if (fsync(fd) != 0) throw SweepError("cannot write " + fresh.string() + ": " + Why());
    } catch (...) {
        close(fd);
        unlink(fresh.c_str());
        throw;
    }
    close(fd);
    if (rename(fresh.c_str(), path.c_str()) != 0) {
        // Taken before unlink, which can change errno.
        const std::string why = Why();
        unlink(fresh.c_str());
        throw SweepError("cannot replace " + path + ": " + why);
    }
}

// The separator after each field keeps the fields ab, c apart from a, bc. A row with too few
// fields gives a shorter key.
std::string RowKey(const Record& row, size_t keyColumns) {
    std::string key;
    for (size_t i = 0; i < keyColumns && i < row.size(); ++i) {
        key += row[i];
        key += '\x1f';
    }
    return key;
}

// With A placed at 0 and C at 2, and existing rows B, C2, B2 whose keys have the places 1, 2, 1,
// the result is A, B, C2, B2: C2 replaces C, and B2 finds place 1 taken by an existing row and
// goes to the tail.
std::vector<Record> ArrangeRows(const std::vector<Record>& existing,
                                const std::vector<std::pair<int, Record>>& placed,
                                const std::map<std::string, int>& places, size_t keyColumns) {
    std::map<int, Record> slots;
    for (const auto& [place, row] : placed) slots[place] = row;
    std::vector<Record> tail;
    std::map<int, bool> takenByExisting;
    for (const Record& row : existing) {
        if (IsBlank(row)) continue;
        const auto found = places.find(RowKey(row, keyColumns));
        if (found != places.end() && !takenByExisting[found->second]) {
            takenByExisting[found->second] = true;
            slots[found->second] = row;
        } else {
            tail.push_back(row);
        }
    }
    std::vector<Record> rows;
    for (auto& [place, row] : slots) rows.push_back(std::move(row));
    rows.insert(rows.end(), tail.begin(), tail.end());
    return rows;
}

}  // namespace zemri::sweep
