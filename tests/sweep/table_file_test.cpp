// The table on disk against a plain vector of rows: random appends, rewrites,
// stops that cut the last line short, and reopenings (a resumed sweep); after
// each step the table read back holds exactly the rows of the model.
#include "sweep/table_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "support/file_bytes.h"
#include "sweep/sweep_error.h"

namespace zemri::sweep {
namespace {

class TableFileTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zemri-table-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(TableFileTest, MatchesAPlainListOfRowsUnderRandomOperations) {
    const Record header = {"file", "Z", "status", "seconds"};
    const std::string path = (dir / "t.csv").string();
    std::mt19937 random(17);
    const auto randomRow = [&] {
        const char* const files[] = {"a.csv", "b,c.csv", "say \"x\".csv"};
        return Record{files[random() % 3], std::to_string(random() % 5), "0",
                      std::to_string(random() % 100)};
    };
    std::vector<Record> model;
    auto table = std::make_unique<TableFile>(path, header);
    for (int step = 0; step < 300; ++step) {
        switch (random() % 4) {
            case 0:
            case 1: {
                const Record row = randomRow();
                table->Append(row);
                model.push_back(row);
                break;
            }
            case 2: {
                // Reversed, as a rewrite in another order would put them.
                std::vector<Record> rows(model.rbegin(), model.rend());
                table->Rewrite(rows);
                model = rows;
                break;
            }
            case 3: {
                // A stop in the middle of a row: the piece is no row.
                const std::string piece = testing::ReadBytes(path).empty() ? "" : "a.csv,3,";
                std::ofstream(path, std::ios::binary | std::ios::app) << piece;
                break;
            }
        }
        table = std::make_unique<TableFile>(path, header);
        ASSERT_EQ(table->ExistingRows(), model) << "step " << step;
    }
    EXPECT_THROW(TableFile(path, {"file", "W", "status", "seconds"}), SweepError)
        << "other columns";
}

}  // namespace
}  // namespace zemri::sweep
