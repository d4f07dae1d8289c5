// The parts of zemri-sweep: the plan, the options, the CSV records, the
// order of a table's rows, the hands-off press, the shell words of the
// printed command lines.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "sweep/csv.h"
#include "sweep/progress.h"
#include "sweep/run_commands.h"
#include "sweep/run_row.h"
#include "sweep/sweep_options.h"
#include "sweep/sweep_plan.h"
#include "sweep/table_file.h"

namespace zemri::sweep {
namespace {

// In a pipe every run gets its line; on a terminal the bar stands in for
// them, but a run that did not end with status 0 still gets its line, above
// the bar, so that no failure goes unseen.
TEST(ProgressTest, ARunThatFailedIsToldAlsoOnATerminal) {
    // The same three runs are reported in both modes: a pipe shows all three lines, a terminal
    // only the two that failed.
    const struct {
        bool terminal;
        std::vector<std::string> lines;
    } cases[] = {
        {false,
         {"zemri-sweep: 1/3 a.csv: status 0", "zemri-sweep: 2/3 b.csv: status 1 (bad)",
          "zemri-sweep: 3/3 c.csv: status timeout"}},
        {true,
         {"zemri-sweep: 2/3 b.csv: status 1 (bad)", "zemri-sweep: 3/3 c.csv: status timeout"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.terminal ? "terminal" : "pipe");
        std::ostringstream out;
        Progress progress(out, c.terminal, 3);
        // The second argument marks a run as failed, which decides whether its line is shown on a
        // terminal.
        progress.RunDone("a.csv: status 0", false);
        progress.RunDone("b.csv: status 1 (bad)", true);
        progress.RunDone("c.csv: status timeout", true);
        progress.Finish();
        // What stays on the screen: each line as its last carriage return
        // leaves it, the bar's lines left out.
        std::vector<std::string> seen;
        // The bar is redrawn in place with carriage returns, so the raw output holds text that a
        // user no longer sees. The loop rebuilds the visible lines before they are compared.
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);) {
            // Keeps what follows the last carriage return: of "[##  ] 1/3\rzemri-sweep: 2/3" only
            // "zemri-sweep: 2/3" is left. A line without a carriage return is kept whole.
            line = line.substr(line.rfind('\r') == std::string::npos ? 0 : line.rfind('\r') + 1);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            // Lines left empty once their padding is cut, and lines that open with the bar's
            // bracket, are not run lines.
            if (!line.empty() && line.front() != '[') seen.push_back(line);
        }
        EXPECT_EQ(seen, c.lines);
        if (c.terminal) {
            // Since the bar was filtered out above, this looks for it in the raw output.
            EXPECT_NE(out.str().find("[#####"), std::string::npos) << "the bar";
        }
    }
}

TEST(SweepPlanTest, EveryCombinationFileByFileFirstGridSlowest) {
    // The axes come in the order W, Y, Z, which differs from the order of the columns, so the test
    // can tell the two orders apart.
    const std::vector<SettingAxis> axes = {
        {"W", {"1", "2"}}, {"Y", {"20"}}, {"Z", {"5", "3", "7"}}};
    // The letters follow the column order, not the order in which the grids were given.
    EXPECT_EQ(PlanLetters(axes), (std::vector<std::string>{"Y", "Z", "W"}));
    const auto runs = ExpandPlan({"b.csv", "a.csv"}, axes);
    // 2 files x 2 values of W x 1 of Y x 3 of Z.
    ASSERT_EQ(runs.size(), 12u);
    std::vector<std::string> seen;
    for (const SweepRun& run : runs) {
        std::string text = run.file;
        for (const auto& [letter, value] : run.settings) text += " " + letter + value;
        seen.push_back(text);
        // The index counts from 0 across all files. It is compared after the push, hence the minus
        // one.
        EXPECT_EQ(run.index, static_cast<int>(seen.size()) - 1);
    }
    // The first axis, W, changes slowest and the last, Z, fastest: Z goes through 5, 3, 7 before W
    // moves from 1 to 2. Files and values keep the order in which they were given and are not
    // sorted, while each run lists its settings in column order.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"b.csv Y20 Z5 W1", "b.csv Y20 Z3 W1", "b.csv Y20 Z7 W1",
                                        "b.csv Y20 Z5 W2", "b.csv Y20 Z3 W2", "b.csv Y20 Z7 W2",
                                        "a.csv Y20 Z5 W1", "a.csv Y20 Z3 W1", "a.csv Y20 Z7 W1",
                                        "a.csv Y20 Z5 W2", "a.csv Y20 Z3 W2", "a.csv Y20 Z7 W2"}));
    EXPECT_EQ(ExpandPlan({"a.csv"}, {}).size(), 1u) << "no settings: one run per file";
}

TEST(SweepOptionsTest, BadSettingsAndModesAreUsageErrors) {
    // Each list has one thing wrong with it and is otherwise complete, so that the error comes
    // from the case named beside it.
    const std::vector<std::vector<std::string>> bad = {
        {"--out", "t.csv"},                                              // no event file
        {"a.csv"},                                                       // no table
        {"--grid", "X=1,2", "--out", "t.csv", "a.csv"},                  // no such setting
        {"--grid", "Z", "--out", "t.csv", "a.csv"},                      // no values
        {"--grid", "Z=", "--out", "t.csv", "a.csv"},                     // an empty value
        {"--grid", "Z=1,,2", "--out", "t.csv", "a.csv"},                 // an empty value
        {"--grid", "Z=1,x", "--out", "t.csv", "a.csv"},                  // not an integer
        {"--grid", "Z=1,1", "--out", "t.csv", "a.csv"},                  // a value twice
        {"--grid", "Z=1,2", "--set", "Z=3", "--out", "t.csv", "a.csv"},  // a letter twice
        {"--set", "Y=vinte", "--out", "t.csv", "a.csv"},
        {"--jobs", "0", "--out", "t.csv", "a.csv"},
        {"--jobs", "many", "--out", "t.csv", "a.csv"},
        {"--timeout", "-1", "--out", "t.csv", "a.csv"},
        {"--out", "t.csv", "--out", "u.csv", "a.csv"},
        {"--print-commands", "a.csv"},  // no results folder
        {"--print-commands", "--results", "r", "--out", "t.csv", "a.csv"},
        {"--row-number", "3", "--out", "t.csv", "a.csv"},
        {"--merge", "r"},  // no table
        {"--merge", "r", "--out", "t.csv", "a.csv"},
        {"--bogus", "--out", "t.csv", "a.csv"},
        {"--out", "t.csv", "a.csv", "b.csv", "a.csv"},  // a file twice
        {"--out"},
    };
    // The parser returns either options or a usage error, so a bad list has to yield the second
    // and never half-filled options.
    for (const auto& args : bad)
        EXPECT_TRUE(std::holds_alternative<UsageError>(ParseSweepOptions(args)))
            << ::testing::PrintToString(args);

    // One accepted line that gathers the unusual forms: a "$" number, a negative number, a setting
    // whose value is a time and not an integer, and "--", after which a name with a leading dash
    // is a file and not an option.
    const auto good = ParseSweepOptions({"--grid", "Z=$10,-2", "--set", "R.1=00:00:09", "--jobs",
                                         "3", "--out", "t.csv", "--", "-odd.csv"});
    ASSERT_TRUE(std::holds_alternative<SweepOptions>(good));
    const auto& options = std::get<SweepOptions>(good);
    EXPECT_EQ(options.mode, SweepMode::Local);
    // The values stay as the text that was typed; "$10" is checked but not converted.
    EXPECT_EQ(options.axes[0].values, (std::vector<std::string>{"$10", "-2"}))
        << "integers as the system reads them";
    EXPECT_EQ(options.files, (std::vector<std::string>{"-odd.csv"}));
    EXPECT_EQ(options.jobs, 3);
    // A merge needs only the results folder and the table; adding an event file is one of the
    // errors above.
    const auto merge = ParseSweepOptions({"--merge", "r", "--out", "t.csv"});
    ASSERT_TRUE(std::holds_alternative<SweepOptions>(merge));
    EXPECT_EQ(std::get<SweepOptions>(merge).mode, SweepMode::Merge);
}

TEST(CsvTest, FieldsSurviveTheRoundTripAndACutLastLineIsNoRecord) {
    // A comma or a quote puts the field in quotes and an inner quote is doubled, while an empty
    // field is written as nothing at all.
    EXPECT_EQ(CsvLine({"a", "b,c", "say \"hi\"", ""}), "a,\"b,c\",\"say \"\"hi\"\"\",\n");
    // The fixed seed gives the same records each time, so a failure can be repeated.
    std::mt19937 random(5);
    // Made of the characters that matter to CSV, plus a two-byte UTF-8 letter. Bytes are drawn one
    // at a time, so half a letter can turn up as well and has to survive unchanged.
    const std::string alphabet = "ab,\"\r\n \xc3\xa9";
    std::vector<Record> records;
    std::string text;
    for (int r = 0; r < 200; ++r) {
        Record record;
        const int fields = 1 + static_cast<int>(random() % 5);
        for (int f = 0; f < fields; ++f) {
            std::string field;
            for (int n = static_cast<int>(random() % 6); n > 0; --n)
                field += alphabet[random() % alphabet.size()];
            record.push_back(field);
        }
        if (record == Record{""}) record.push_back("x");  // an empty line reads as one field
        records.push_back(record);
        text += CsvLine(record);
        // The whole text so far is parsed again after each record, so a failure points at the
        // first record that upsets the reading, including a quoted line break that would join two
        // records.
        ASSERT_EQ(ParseCsv(text), records) << "after record " << r;
    }
    // CRLF line ends are read too. The last line has no line end, so it counts as cut off and is
    // dropped, although its fields look usable.
    EXPECT_EQ(ParseCsv("h1,h2\r\n1,2\r\n3,"), (std::vector<Record>{{"h1", "h2"}, {"1", "2"}}));
}

TEST(ArrangeRowsTest, RowsFollowTheirPlacesAndNoneIsDropped) {
    // The key is made of the first two fields, here a file and one setting, and leads to the row's
    // place in the plan.
    const std::map<std::string, int> places = {
        {RowKey({"a", "1"}, 2), 0}, {RowKey({"a", "2"}, 2), 1}, {RowKey({"b", "1"}, 2), 2}};
    // Out of order on purpose, with a row foreign to the plan, a row of empty fields and a second
    // row for the same key.
    const std::vector<Record> existing = {
        {"b", "1", "old"}, {"z", "9", "foreign"}, {"", ""}, {"a", "1", "old"}, {"a", "1", "again"}};
    const std::vector<std::pair<int, Record>> placed = {{1, {"a", "2", "new"}},
                                                        {2, {"b", "1", "new"}}};
    // Rows of the plan come first, by place. For b,1 the existing "old" row wins over the newly
    // placed "new" one, and of the two rows for a,1 the first takes the place. What has no place
    // follows in its former order, the second a,1 included.
    EXPECT_EQ(ArrangeRows(existing, placed, places, 2), (std::vector<Record>{{"a", "1", "old"},
                                                                             {"a", "2", "new"},
                                                                             {"b", "1", "old"},
                                                                             {"z", "9", "foreign"},
                                                                             {"", ""},
                                                                             {"a", "1", "again"}}));
}

TEST(HandsOffFromTest, ThePressFromWhichTheShareStaysAtTheMark) {
    using Rows = std::vector<std::pair<std::string, double>>;
    // The mark is 0.9 and reaching it exactly is enough. With 0.9, 0.8, 0.9, 1.0 the answer is
    // press 3, since the dip at press 2 cancels the earlier start; a series that ends at 0.8999
    // has no answer.
    const struct {
        Rows rows;
        std::string from;
    } cases[] = {
        {{}, ""},
        {{{"1", 0.0}, {"2", 0.5}}, ""},
        {{{"1", 0.9}, {"2", 1.0}}, "1"},
        {{{"1", 0.0}, {"2", 0.9}, {"3", 0.95}}, "2"},
        {{{"1", 0.9}, {"2", 0.8}, {"3", 0.9}, {"4", 1.0}}, "3"},
        {{{"1", 1.0}, {"2", 0.8999}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HandsOffFrom(c.rows), c.from);
}

TEST(RunCommandsTest, WordsAreQuotedForTheShell) {
    EXPECT_EQ(ShellWord("plain-file_1.csv"), "plain-file_1.csv");
    EXPECT_EQ(ShellWord("Z=5"), "Z=5");
    EXPECT_EQ(ShellWord("two words"), "'two words'");
    // A quote cannot stand inside single quotes, so the word closes them, adds an escaped quote
    // and opens them again.
    EXPECT_EQ(ShellWord("it's"), "'it'\\''s'");
    // Without the quotes an empty word would vanish from the command line and shift the arguments
    // after it.
    EXPECT_EQ(ShellWord(""), "''");
    // Quoted, so that the shell neither expands the variable nor ends the command at the
    // semicolon.
    EXPECT_EQ(ShellWord("$HOME;rm"), "'$HOME;rm'");
}

}  // namespace
}  // namespace zemri::sweep
