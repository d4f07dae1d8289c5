/*
 * Stores each run's row in a small table of its own and gathers these files again, sorted by
 * place. Files are written through WriteTableAtomically and read through ParseCsv, and what does
 * not have the expected shape ends in a SweepError. The plan file holds the planned number of
 * runs; MissingPlaces compares that number with the rows found.
 */
#include "sweep/row_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli/numbers.h"
#include "sweep/sweep_error.h"
#include "sweep/table_file.h"

namespace zemri::sweep {

std::string RowFileName(int place) {
    char name[32];
    // Place 12 gives row-000012.csv. Six digits is a minimum width, so larger places get longer
    // names and ReadRowFiles cannot rely on a fixed length.
    std::snprintf(name, sizeof name, "row-%06d.csv", place);
    return name;
}

void WriteRowFile(const std::string& dir, int place, const Record& header, const Record& row) {
    WriteTableAtomically((std::filesystem::path(dir) / RowFileName(place)).string(), header, {row});
}

RowFiles ReadRowFiles(const std::string& dir) {
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error))
        throw SweepError("cannot read the rows in " + dir + ": no such folder");
    RowFiles files;
    std::string firstFile;
    std::filesystem::directory_iterator entries(dir, error);
    if (error) throw SweepError("cannot read the rows in " + dir + ": " + error.message());
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        // Nine characters are the shortest possible name: "row-", one digit and ".csv". Other
        // files in the folder, such as the plan file, are passed over without an error.
        if (name.size() < 9 || name.rfind("row-", 0) != 0 || name.substr(name.size() - 4) != ".csv")
            continue;
        // Drops the 4 characters at each end: row-000012.csv has 14, which leaves the 6 of 000012.
        // A name with no number in range there is skipped too.
        const auto place = cli::ParseInteger(name.substr(4, name.size() - 8), 0, 100000000);
        if (!place) continue;
        // Tested on its own because opening a folder as a stream can succeed on Linux and fail
        // only at the first read.
        if (entry.is_directory(error))
            throw SweepError("cannot read " + entry.path().string() + ": it is a folder");
        std::ifstream in(entry.path(), std::ios::binary);
        if (!in) throw SweepError("cannot read " + entry.path().string());
        std::string text;
        // The iterators take characters straight from the stream's buffer, so a read error can
        // surface here as an exception; it is turned into the error callers expect.
        try {
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } catch (const std::ios_base::failure&) {
            throw SweepError("cannot read " + entry.path().string());
        }
        if (in.bad()) throw SweepError("cannot read " + entry.path().string());
        const std::vector<Record> records = ParseCsv(text);
        // ParseCsv leaves out a last line without its LF, so a file cut short in its row yields
        // one record and is refused here.
        if (records.size() != 2)
            throw SweepError(entry.path().string() + " is not one row under a header");
        // The first file read sets the header for all the others; its path is kept to name both
        // sides of a mismatch.
        if (firstFile.empty()) {
            firstFile = entry.path().string();
            files.header = records[0];
        } else if (records[0] != files.header) {
            throw SweepError(entry.path().string() + " has other columns than " + firstFile);
        }
        files.rows.emplace_back(static_cast<int>(*place), records[1]);
    }
    if (files.rows.empty()) throw SweepError("no row files (row-N.csv) in " + dir);
    // A directory is listed in no particular order, so the table's order has to be restored from
    // the places.
    std::sort(files.rows.begin(), files.rows.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return files;
}

namespace {

constexpr const char* kPlanColumn = "runs";
constexpr long long kMostRuns = 100000001;  // places go up to 100000000

}  // namespace

void WritePlanFile(const std::string& dir, size_t runs) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir))
        throw SweepError("cannot create " + dir + (error ? ": " + error.message() : ""));
    // For 12 runs the file is the header line "runs" and the line "12", the shape ReadPlanFile
    // insists on.
    WriteTableAtomically((std::filesystem::path(dir) / kPlanFile).string(), {kPlanColumn},
                         {{std::to_string(runs)}});
}

std::optional<size_t> ReadPlanFile(const std::string& dir) {
    const std::filesystem::path path = std::filesystem::path(dir) / kPlanFile;
    std::error_code error;
    // Only a clear "does not exist" means there is no plan. When the lookup itself fails, control
    // goes on to the open below, so that an unreadable plan is not taken for an absent one.
    if (!std::filesystem::exists(path, error) && !error) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path, error))
        throw SweepError("cannot read " + path.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<Record> records = ParseCsv(text);
    // The shape is checked before the fields are indexed. The most runs is one more than the
    // highest place, since places start at 0.
    const auto runs =
        records.size() == 2 && records[0] == Record{kPlanColumn} && records[1].size() == 1
            ? cli::ParseInteger(records[1][0], 0, kMostRuns)
            : std::nullopt;
    if (!runs)
        throw SweepError(path.string() + " is not a plan file (a header \"" + kPlanColumn +
                         "\" and the number of runs)");
    return static_cast<size_t>(*runs);
}

std::vector<int> MissingPlaces(const std::vector<std::pair<int, Record>>& rows, size_t runs) {
    // Marking places makes duplicates harmless, and places outside the plan are ignored: with 4
    // runs and rows at 0, 2, 2 and 7, the missing ones are 1 and 3.
    std::vector<bool> found(runs, false);
    for (const auto& [place, row] : rows)
        if (place >= 0 && static_cast<size_t>(place) < runs)
            found[static_cast<size_t>(place)] = true;
    std::vector<int> missing;
    for (size_t place = 0; place < runs; ++place)
        if (!found[place]) missing.push_back(static_cast<int>(place));
    return missing;
}

}  // namespace zemri::sweep
