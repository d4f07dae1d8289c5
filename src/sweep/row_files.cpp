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
        if (name.size() < 9 || name.rfind("row-", 0) != 0 || name.substr(name.size() - 4) != ".csv")
            continue;
        const auto place = cli::ParseInteger(name.substr(4, name.size() - 8), 0, 100000000);
        if (!place) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        if (!in) throw SweepError("cannot read " + entry.path().string());
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        const std::vector<Record> records = ParseCsv(text);
        if (records.size() != 2)
            throw SweepError(entry.path().string() + " is not one row under a header");
        if (firstFile.empty()) {
            firstFile = entry.path().string();
            files.header = records[0];
        } else if (records[0] != files.header) {
            throw SweepError(entry.path().string() + " has other columns than " + firstFile);
        }
        files.rows.emplace_back(static_cast<int>(*place), records[1]);
    }
    if (files.rows.empty()) throw SweepError("no row files (row-N.csv) in " + dir);
    std::sort(files.rows.begin(), files.rows.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return files;
}

}  // namespace zemri::sweep
