// zemri-sweep as the users run it, with the stand-in batch tool: a small grid
// over two files, the order whatever --jobs, resume, the distributed run with
// GNU parallel and its merge, kept folders, and bad input.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "sweep/run_row.h"
#include "sweep_fixture.h"

namespace zemri::testing {
namespace {

using sweep::Record;

const Record kHeader = {"file",
                        "Z",
                        "W",
                        "status",
                        "message",
                        "presses",
                        "events",
                        "learning_runs",
                        "embryonic_created",
                        "embryonic_discarded",
                        "active_created",
                        "active_discarded",
                        "embryonic_left",
                        "active_left",
                        "coverage",
                        "agreement",
                        "hands_off",
                        "coverage_50",
                        "agreement_50",
                        "hands_off_50",
                        "hands_off_from",
                        "seconds"};

// Searches the expected header, not the table's own, so it holds only once the table's first row
// has been found equal to kHeader. An unknown name gives an index one past the last column.
size_t Column(const std::string& name) {
    return static_cast<size_t>(std::find(kHeader.begin(), kHeader.end(), name) - kHeader.begin());
}

// A final line end adds no empty line, so the size of the result is the number of lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class SweepProgramTest : public SweepTest {
protected:
    void SetUp() override {
        SweepTest::SetUp();
        EventFile("one.csv", 4);
        EventFile("two.csv", 2, "fail\r\n");
    }
    // Neither list is sorted in a way that would hide a reordering of Z: 3 comes before 1. The
    // grid makes 2 x 3 = 6 runs for each file.
    const std::vector<std::string> grid = {"--grid", "Z=3,1", "--grid", "W=2,4,6"};
    std::vector<std::string> With(std::vector<std::string> args) const {
        std::vector<std::string> all = grid;
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }
};

TEST_F(SweepProgramTest, SmallGridOverTwoFilesInStableOrderWhateverTheJobs) {
    const Outcome serial =
        Sweep(With({"--jobs", "1", "--out", "serial.csv", "one.csv", "two.csv"}));
    // Status 0 although half of the runs fail: a failed run is a result to record, not a failure
    // of the sweep.
    ASSERT_EQ(serial.status, 0) << serial.err;
    const Outcome parallel =
        Sweep(With({"--jobs", "8", "--out", "parallel.csv", "one.csv", "two.csv"}));
    ASSERT_EQ(parallel.status, 0) << parallel.err;

    const auto table = Table("serial.csv");
    ASSERT_EQ(table.size(), 13u) << "header and 2 files x 2 x 3 settings";
    EXPECT_EQ(table[0], kHeader);
    std::vector<std::string> order;
    for (size_t r = 1; r < table.size(); ++r) {
        ASSERT_EQ(table[r].size(), kHeader.size());
        order.push_back(table[r][0] + " " + table[r][1] + " " + table[r][2]);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"one.csv 3 2", "one.csv 3 4", "one.csv 3 6",
                                               "one.csv 1 2", "one.csv 1 4", "one.csv 1 6",
                                               "two.csv 3 2", "two.csv 3 4", "two.csv 3 6",
                                               "two.csv 1 2", "two.csv 1 4", "two.csv 1 6"}));
    // Only the seconds may differ between the two tables; they are the last column and are cut off
    // first.
    EXPECT_EQ(TableWithoutSeconds("parallel.csv"), TableWithoutSeconds("serial.csv"));
    EXPECT_EQ(Lines(serial.err).size(), 12u) << "a plain line per run when not a terminal";

    // The figures of one run: settings as given, counters and lists from
    // the dump, rates from the last per-press row, the hands-off press.
    const Record& first = table[1];
    EXPECT_EQ(first[Column("status")], "0");
    EXPECT_EQ(first[Column("message")], "");
    EXPECT_EQ(first[Column("presses")], "4");
    // One entry in the dumped event list for each of the file's 8 lines.
    EXPECT_EQ(first[Column("events")], "8");
    EXPECT_EQ(first[Column("learning_runs")], "1");
    EXPECT_EQ(first[Column("embryonic_created")], "3");
    EXPECT_EQ(first[Column("active_created")], "2");
    EXPECT_EQ(first[Column("active_discarded")], "2");
    // Counts the lines of the dumped lists: one embryonic rule, and an active list that is empty
    // because no .rules file lies beside one.csv.
    EXPECT_EQ(first[Column("embryonic_left")], "1");
    EXPECT_EQ(first[Column("active_left")], "0");
    EXPECT_EQ(first[Column("coverage")], "0.5000");
    // A rate that the per-press figures leave empty stays empty and does not become zero.
    EXPECT_EQ(first[Column("agreement")], "");
    EXPECT_EQ(first[Column("hands_off_50")], "1.0000");
    EXPECT_EQ(first[Column("hands_off_from")], "3");
    EXPECT_NE(first[Column("seconds")].find('.'), std::string::npos);

    // A run that fails is a row with its status and message.
    const Record& failed = table[7];
    EXPECT_EQ(failed[Column("status")], "1");
    EXPECT_EQ(failed[Column("message")], "Zemri+: 'vinte' is not a valid integer value.");
    // With only 2 presses the share never leaves 0.
    EXPECT_EQ(failed[Column("hands_off_from")], "") << "never handed over";
}

TEST_F(SweepProgramTest, EachRunGetsTheBatchOptionsInAFolderOfItsOwn) {
    const Outcome kept =
        Sweep({"--set", "Z=7", "--trace", "--keep", "runs", "--out", "t.csv", "one.csv"});
    ASSERT_EQ(kept.status, 0) << kept.err;
    const auto folders = std::vector<std::filesystem::directory_entry>(
        std::filesystem::directory_iterator(Work("runs")), {});
    ASSERT_EQ(folders.size(), 1u);
    const auto run = folders[0].path();
    // The plan index padded to six digits, the file's name and the settings, which keeps the
    // folder names distinct and in plan order.
    EXPECT_EQ(run.filename(), "000000-one.csv-Z7");
    // The outputs have relative names because the batch tool works inside the run's folder; the
    // event file is given by its full path for the same reason. The "--" keeps a file name with a
    // leading dash from being read as an option.
    EXPECT_EQ(ReadBytes(run / "args.txt"),
              "--no-report\n--dump\ndump\n--metrics\nmetrics.csv\n--trace\n--trace-log\n"
              "trace.log\n--set\nZ=7\n--\n" +
                  Work("one.csv").string() + "\n");
    for (const char* file : {"dump/state.txt", "metrics.csv", "trace.log"})
        EXPECT_TRUE(std::filesystem::exists(run / file)) << file;
    // A setting fixed with --set gets a column just as one from --grid does.
    EXPECT_EQ(Table("t.csv")[0][1], "Z");
}

TEST_F(SweepProgramTest, ResumedTableRunsOnlyWhatItLacksAndLosesNoRow) {
    ASSERT_EQ(Sweep({"--grid", "Z=1,2", "--out", "t.csv", "one.csv"}).status, 0);
    // A row that belongs to no run of this sweep, and a last row cut short
    // by a stop.
    std::string text = ReadBytes(Work("t.csv"));
    const std::string foreign = "other.csv,9,0,,,,,,,,,,,,,,,,,,1.00\n";
    // The cut row names Z=3 but has no line end, so it must not count as that run's result.
    text += foreign + "one.csv,3,0,,";
    WriteBytes(Work("t.csv"), text);
    // Emptied so that the log shows only what the resumed sweep starts.
    std::filesystem::remove(Work("runs.log"));

    const Outcome resumed = Sweep({"--grid", "Z=1,2,3", "--out", "t.csv", "one.csv"});
    ASSERT_EQ(resumed.status, 0) << resumed.err;
    EXPECT_EQ(ReadBytes(Work("runs.log")), "one.csv 3 0\n") << "only the missing run";
    const auto table = Table("t.csv");
    // The header, three planned rows and the foreign one; the cut row is gone.
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[1][1], "1");
    EXPECT_EQ(table[2][1], "2");
    EXPECT_EQ(table[3][1], "3");
    EXPECT_EQ(table[3][2], "0") << "its status";
    EXPECT_EQ(sweep::CsvLine(table[4]), foreign) << "kept, after the rows of the plan";

    const Outcome again = Sweep({"--grid", "Z=1,2,3", "--out", "t.csv", "one.csv"});
    EXPECT_EQ(again.status, 0);
    // With nothing left to do the sweep says so, and the log below stays as it was.
    EXPECT_NE(again.err.find("nothing to run"), std::string::npos);
    EXPECT_EQ(ReadBytes(Work("runs.log")), "one.csv 3 0\n");
}

TEST_F(SweepProgramTest, DistributedRunWithGnuParallelMergesIntoTheLocalTable) {
    if (std::system("parallel --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "GNU parallel is not installed (scripts/install-deps.sh)";
    // The table of an ordinary local run, against which the merged one is measured later.
    ASSERT_EQ(Sweep(With({"--jobs", "3", "--out", "local.csv", "one.csv", "two.csv"})).status, 0);

    const Outcome printed =
        Sweep(With({"--print-commands", "--results", "rows", "one.csv", "two.csv"}));
    ASSERT_EQ(printed.status, 0) << printed.err;
    const auto commands = Lines(printed.out);
    ASSERT_EQ(commands.size(), 12u);
    // Place 4, counting from 0, is Z=1 with W=4, as three runs with Z=3 come first. The "cd" lets
    // relative names work from whichever folder the command is started in, and the time limit is
    // written out although it was not asked for.
    EXPECT_EQ(commands[4], "cd " + (folder / "work").string() + " && " + sweep.string() +
                               " --results rows --row-number 4 --timeout 3600 --set Z=1"
                               " --set W=4 -- one.csv");
    WriteBytes(Work("commands.txt"), printed.out);
    // Printing runs nothing; it leaves only the plan in the results folder.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(Work("rows")))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"plan.csv"});
    // The number of runs lets a later merge tell which rows have yet to come.
    EXPECT_EQ(ReadBytes(Work("rows/plan.csv")), "runs\n12\n");

    // The first command with a nonzero status would stop them all, so a command whose batch run
    // failed must still end with 0 once its row is written; half of these are such runs.
    const Outcome ran = RunProgram(
        "parallel", {"--will-cite", "-j", "4", "--halt", "now,fail=1", "::::", "commands.txt"});
    ASSERT_EQ(ran.status, 0) << ran.out << ran.err;
    const Outcome merged = Sweep({"--merge", "rows", "--out", "merged.csv"});
    ASSERT_EQ(merged.status, 0) << merged.err;
    EXPECT_EQ(TableWithoutSeconds("merged.csv"), TableWithoutSeconds("local.csv"));

    // A command whose row is there already runs nothing.
    const std::string log = ReadBytes(Work("runs.log"));
    // Run through a shell, as a user would repeat a single printed line; the unchanged log proves
    // that the batch tool was not started.
    EXPECT_EQ(RunProgram("sh", {"-c", commands[4]}).status, 0);
    EXPECT_EQ(ReadBytes(Work("runs.log")), log);

    // Merging again into the table keeps what it holds and adds nothing twice.
    const std::string before = ReadBytes(Work("merged.csv"));
    ASSERT_EQ(Sweep({"--merge", "rows", "--out", "merged.csv"}).status, 0);
    EXPECT_EQ(ReadBytes(Work("merged.csv")), before);
}

// A row file that is none is named with what is wrong with it, and no table
// is written.
TEST_F(SweepProgramTest, MergeNamesARowFileThatIsNone) {
    // Each case puts something wrong at the name where a row file belongs and gives the exact
    // message for it.
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::string message;
    } cases[] = {
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); },
         "zemri-sweep: cannot read rows/row-000003.csv: it is a folder\n"},
        {"not a row", [](const auto& path) { WriteBytes(path, "garbage\n"); },
         "zemri-sweep: rows/row-000003.csv is not one row under a header\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty results folder, so the wrong entry is the only one there.
        std::filesystem::remove_all(Work("rows"));
        std::filesystem::create_directories(Work("rows"));
        c.make(Work("rows/row-000003.csv"));
        const Outcome outcome = Sweep({"--merge", "rows", "--out", "merged.csv"});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, c.message);
        // The merge stops before the table is created, so no partial one is left behind.
        EXPECT_FALSE(std::filesystem::exists(Work("merged.csv")));
    }
}

TEST_F(SweepProgramTest, MergeSaysWhichPlannedRowsAreMissing) {
    const Outcome printed =
        Sweep(With({"--print-commands", "--results", "rows", "one.csv", "two.csv"}));
    ASSERT_EQ(printed.status, 0) << printed.err;
    const auto commands = Lines(printed.out);
    ASSERT_EQ(commands.size(), 12u);
    // Runs one printed command by its place in the plan; the same helper fills the gaps later.
    const auto run = [&](size_t place) {
        EXPECT_EQ(RunProgram("sh", {"-c", commands[place]}).status, 0) << commands[place];
    };
    // Leaves out places 1, 5 and 11, the last one of the plan among them: that gap can be known
    // only from the count in plan.csv, not from the row files.
    for (size_t place = 0; place < commands.size(); ++place)
        if (place != 1 && place != 5 && place != 11) run(place);

    // The rows there are merged; the missing ones are named.
    const Outcome partial = Sweep({"--merge", "rows", "--out", "merged.csv"});
    // An incomplete merge writes the table but ends with status 1, so a script can notice the gap.
    EXPECT_EQ(partial.status, 1);
    EXPECT_EQ(partial.err,
              "zemri-sweep: 3 of 12 runs have no row yet: 1, 5, 11; the printed commands, run "
              "again, run only these\n");
    const auto table = Table("merged.csv");
    // 12 planned runs less 3 missing, plus the header.
    ASSERT_EQ(table.size(), 10u);
    EXPECT_EQ(table[1], Table("rows/row-000000.csv").at(1));

    // Once they ran, the merge is whole.
    for (const size_t place : {1, 5, 11}) run(place);
    const Outcome whole = Sweep({"--merge", "rows", "--out", "merged.csv"});
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(whole.err, "");
    EXPECT_EQ(Table("merged.csv").size(), 13u);

    // A long list of missing rows is cut short.
    WriteBytes(Work("rows/plan.csv"), "runs\n40\n");
    // The plan now claims 40 runs against 12 rows, so places 12 to 39 are missing: 28 in all, of
    // which the first 20 are named and 8 only counted.
    const Outcome many = Sweep({"--merge", "rows", "--out", "many.csv"});
    EXPECT_EQ(many.status, 1);
    EXPECT_EQ(many.err,
              "zemri-sweep: 28 of 40 runs have no row yet: 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, "
              "22, 23, 24, 25, 26, 27, 28, 29, 30, 31 and 8 more; the printed commands, run again, "
              "run only these\n");
    EXPECT_EQ(Table("many.csv").size(), 13u);

    // Without a plan (rows written by hand, or by an older sweep) a row
    // missing goes unsaid, as before; a plan that is not one is refused with
    // the table untouched.
    std::filesystem::remove(Work("rows/row-000005.csv"));
    std::filesystem::remove(Work("rows/plan.csv"));
    const Outcome unplanned = Sweep({"--merge", "rows", "--out", "unplanned.csv"});
    EXPECT_EQ(unplanned.status, 0) << unplanned.err;
    // 11 rows and the header, with status 0: without the plan the gap at place 5 cannot be
    // noticed.
    EXPECT_EQ(Table("unplanned.csv").size(), 12u);
    const std::string before = ReadBytes(Work("merged.csv"));
    // A count that is no number, a wrong header, a record too many, an empty file and a negative
    // count.
    for (const char* plan : {"runs\nmany\n", "rows\n12\n", "runs\n12\n13\n", "", "runs\n-1\n"}) {
        WriteBytes(Work("rows/plan.csv"), plan);
        const Outcome bad = Sweep({"--merge", "rows", "--out", "merged.csv"});
        EXPECT_EQ(bad.status, 1) << plan;
        EXPECT_EQ(bad.err,
                  "zemri-sweep: rows/plan.csv is not a plan file (a header \"runs\" and "
                  "the number of runs)\n")
            << plan;
        EXPECT_EQ(ReadBytes(Work("merged.csv")), before) << plan;
    }
}

TEST_F(SweepProgramTest, PrintedTextThatCannotBeWrittenFails) {
    // A named pipe, so that the shell can set up one without a reader for the cases below.
    ASSERT_EQ(mkfifo(Work("gone").c_str(), 0600), 0);
    const std::string program = "'" + sweep.string() + "'";
    const std::string print = program + " --print-commands --results rows one.csv";
    // A pipe whose only reader has closed it: the fifo opened both ways,
    // then a writer, then the reader closed.
    const std::string closedPipe = "exec 3<>gone 4>gone 3<&-; ";
    // /dev/full refuses data for lack of space and the closed pipe for lack of a reader, and each
    // is tried with the commands and with the usage.
    struct Case {
        std::string command, message;
    } cases[] = {
        {print + " >/dev/full", "zemri-sweep: cannot write the commands\n"},
        {closedPipe + print + " >&4", "zemri-sweep: cannot write the commands\n"},
        {program + " --help >/dev/full", "zemri-sweep: cannot write the usage\n"},
        {closedPipe + program + " --help >&4", "zemri-sweep: cannot write the usage\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunProgram("sh", {"-c", c.command});
        // The sweep has to report the failure itself: ended by the signal of a broken pipe, it
        // would print no message and not exit with 1.
        EXPECT_EQ(outcome.status, 1) << c.command;
        EXPECT_EQ(outcome.err, c.message) << c.command;
    }
}

TEST_F(SweepProgramTest, BadInputGetsAClearMessageAndLeavesTheTableAsItWas) {
    // A good table is made first, so that each refused sweep has something it could damage.
    ASSERT_EQ(Sweep({"--grid", "Z=1,2", "--out", "t.csv", "one.csv"}).status, 0);
    const std::string table = ReadBytes(Work("t.csv"));
    std::filesystem::remove(Work("runs.log"));

    // Status 2 stands for a command line that is wrong in itself, status 1 for files, folders or
    // programs that do not fit it.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--grid", "Z=1,2,3", "--out", "t.csv", "one.csv", "missing.csv"},
         1,
         "zemri-sweep: cannot read missing.csv\n"},
        {{"--grid", "Z=1,x", "--out", "t.csv", "one.csv"},
         2,
         "zemri-sweep: --grid Z: 'x' is not an integer in 'Z=1,x'\n"},
        {{"--grid", "V=1", "--out", "t.csv", "one.csv"}, 2, "zemri-sweep: --grid: no setting V\n"},
        {{"--grid", "W=1,2,3", "--out", "t.csv", "one.csv"},
         1,
         "zemri-sweep: t.csv has other columns than this sweep"},
        {{"--grid", "Z=1", "--out", "no/such/folder/t.csv", "one.csv"},
         1,
         "zemri-sweep: cannot write no/such/folder/t.csv: No such file or directory\n"},
        {{"--grid", "Z=1", "--out", "one.csv/t.csv", "one.csv"},
         1,
         "zemri-sweep: cannot write one.csv/t.csv: Not a directory\n"},
        {{"--grid", "Z=1", "--out", "t.csv", "--policy", "missing.txt", "one.csv"},
         1,
         "zemri-sweep: cannot read missing.txt\n"},
        {{"--batch", "no-batch", "--out", "t.csv", "one.csv"},
         1,
         "zemri-sweep: no batch program no-batch\n"},
        {{"--print-commands", "--results", "one.csv/rows", "one.csv"},
         1,
         "zemri-sweep: cannot create one.csv/rows: Not a directory\n"},
        {{"--merge", "no-rows", "--out", "t.csv"},
         1,
         "zemri-sweep: cannot read the rows in no-rows: no such folder\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Sweep(c.args);
        EXPECT_EQ(outcome.status, c.status) << ::testing::PrintToString(c.args);
        // Only the beginning is compared, as some messages go on after the part given here.
        EXPECT_EQ(outcome.err.substr(0, c.message.size()), c.message);
        EXPECT_EQ(ReadBytes(Work("t.csv")), table) << ::testing::PrintToString(c.args);
    }
    // Even the case that lists the readable one.csv before the missing file starts nothing, so the
    // checks come ahead of the first run.
    EXPECT_FALSE(std::filesystem::exists(Work("runs.log"))) << "no run started";

    // A table that cannot be written, and one in a folder where it cannot
    // be written again: refused before any run.
    if (geteuid() != 0) {
        // Left out for root, whom permission bits do not stop.
        std::filesystem::permissions(Work("t.csv"), std::filesystem::perms::owner_read);
        const Outcome readOnly = Sweep({"--grid", "Z=1,2,3", "--out", "t.csv", "one.csv"});
        EXPECT_EQ(readOnly.status, 1);
        EXPECT_NE(readOnly.err.find("cannot write t.csv"), std::string::npos) << readOnly.err;
        std::filesystem::permissions(Work("t.csv"), std::filesystem::perms::owner_all);
        // The table itself is writable again here, but no file can be created or renamed in its
        // folder.
        std::filesystem::permissions(
            Work(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        const Outcome lockedFolder = Sweep({"--grid", "Z=1,2,3", "--out", "t.csv", "one.csv"});
        std::filesystem::permissions(Work(), std::filesystem::perms::owner_all);
        EXPECT_EQ(lockedFolder.status, 1);
        EXPECT_NE(lockedFolder.err.find("cannot write"), std::string::npos) << lockedFolder.err;
        EXPECT_EQ(ReadBytes(Work("t.csv")), table);
        EXPECT_FALSE(std::filesystem::exists(Work("runs.log")));
    }
}

TEST_F(SweepProgramTest, ARunThatHangsIsStoppedAndBecomesARow) {
    EventFile("slow.csv", 1, "slow\r\n");
    const Outcome outcome = Sweep({"--timeout", "1", "--out", "t.csv", "slow.csv", "one.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const auto table = Table("t.csv");
    ASSERT_EQ(table.size(), 3u);
    // Without settings the status follows the file name directly, so it is column 1 and the
    // message column 2.
    EXPECT_EQ(table[1][1], "124");
    EXPECT_EQ(table[1][2], "stopped after 1 seconds (--timeout)");
    // The stopped run does not hold up the rest: one.csv still runs and succeeds.
    EXPECT_EQ(table[2][1], "0");
}

TEST_F(SweepProgramTest, InterruptedSweepKeepsTheFinishedRowsOnly) {
    EventFile("slow.csv", 1, "slow\r\n");
    // With one job the runs go one after another, so one.csv is finished when slow.csv begins.
    const pid_t sweeping =
        StartProgram(sweep.string(), {"--jobs", "1", "--out", "t.csv", "one.csv", "slow.csv"});
    // Guards the kill below: an id of -1 would send the signal to every process it may reach.
    ASSERT_GT(sweeping, 0);
    // Wait (at most a minute) until the slow run has started, then interrupt.
    for (int wait = 0; wait < 600; ++wait) {
        if (ReadBytes(Work("runs.log")).find("slow.csv") != std::string::npos) break;
        usleep(100000);
    }
    kill(sweeping, SIGINT);
    const Outcome outcome = FinishProgram(sweeping);
    // 128 plus 2, the number of SIGINT, as shells report an interrupted program.
    EXPECT_EQ(outcome.status, 130);
    EXPECT_NE(outcome.err.find("interrupted after 1 of 2 runs"), std::string::npos) << outcome.err;
    const auto table = Table("t.csv");
    ASSERT_EQ(table.size(), 2u) << "the interrupted run left no row";
    EXPECT_EQ(table[1][0], "one.csv");
}

TEST_F(SweepProgramTest, RecoveryColumnWithAPolicy) {
    WriteBytes(Work("policy.txt"), "Sensor_1=A -> A_\nSensor_1=B -> B_\nSensor_1=C -> C_\n-> A_\n");
    WriteBytes(Work("one.csv.rules"),
               " Sensor_1=A, A_, ativ 20, exc 0\r\n Sensor_1=C, C_, ativ 20, exc 0\r\n");
    const Outcome outcome = Sweep({"--policy", "policy.txt", "--out", "t.csv", "one.csv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const auto table = Table("t.csv");
    ASSERT_EQ(table.size(), 2u);
    // A policy adds this column just before the seconds, which stay last.
    ASSERT_EQ(table[0][table[0].size() - 2], "recovery");
    // The rules choose the policy's action for two of the three equally frequent values of
    // Sensor_1: 2/3, rounded to four places.
    EXPECT_EQ(table[1][table[1].size() - 2], "0.6667");
}

}  // namespace
}  // namespace zemri::testing
