/*
 * Carries out a sweep: merges row files, prints a command per run, or runs the batch tool for the
 * runs that have no row yet. RunSweep expands the plan, drops what is done and gives the rest to
 * RunAll, whose threads each take a run, start the tool with a folder of its own and pass the row
 * to a sink under a lock. Rows are stored as runs end, so a repeated command resumes: a table
 * knows a run by file and settings, a results folder by its place. The interrupted flag joins the
 * signal handler, the threads and RunChild.
 */
#include "sweep/sweep_run.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "simulate/policy.h"
#include "sweep/child_process.h"
#include "sweep/progress.h"
#include "sweep/row_files.h"
#include "sweep/run_commands.h"
#include "sweep/run_row.h"
#include "sweep/stray_children.h"
#include "sweep/sweep_error.h"
#include "sweep/table_file.h"

namespace zemri::sweep {

namespace {

namespace fs = std::filesystem;

// Set when the user interrupts the sweep (Ctrl-C, or a TERM signal): no run
// starts any more, each batch tool that runs is stopped as at --timeout, and
// the rows of runs that end from then on are not kept.
std::atomic<bool> interrupted{false};

// Does no more than set the flag, as little else is allowed in a signal handler. The threads read
// the flag between runs, and RunChild is given its address.
extern "C" void Interrupt(int) { interrupted = true; }

// Catches SIGINT and SIGTERM while it lives.
class InterruptGuard {
public:
    InterruptGuard() {
        // The braces zero sa_flags, so SA_RESTART is off and a blocking system call broken by the
        // signal can return with EINTR.
        struct sigaction action {};
        action.sa_handler = Interrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
        // A closed standard error must not end the sweep before the table
        // is put in order.
        struct sigaction ignore {};
        // A write to a closed pipe then fails with an error instead of ending the process. Unlike
        // a caught signal, an ignored one stays ignored through exec unless the child resets it.
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &oldPipe_);
    }
    ~InterruptGuard() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
        sigaction(SIGPIPE, &oldPipe_, nullptr);
    }
    // A copy would put the old actions back when it is destroyed, while the first guard still
    // counts on its own.
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
    struct sigaction oldInt_ {
    }, oldTerm_{}, oldPipe_{};
};

// Makes text fit for a file name: "a b/c" becomes "a_b_c". The cast is needed because isalnum is
// undefined for negative char values. Different texts can give the same name, so RunFolderName
// puts the run's place in front.
std::string Sanitized(const std::string& text) {
    std::string name;
    for (const char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_'
                    ? c
                    : '_';
    return name;
}

// The folder name of a run: its place, the file's name and the settings.
std::string RunFolderName(const SweepRun& run) {
    std::string name = std::to_string(run.index);
    // Pads the place to six digits: place 42 of "day 1.csv" with Y=5 gives 000042-day_1.csv-Y5. A
    // longer number stays whole.
    name.insert(0, name.size() < 6 ? 6 - name.size() : 0, '0');
    name += "-" + Sanitized(fs::path(run.file).filename().string());
    for (const auto& [letter, value] : run.settings) name += "-" + Sanitized(letter + value);
    // Keeps the name within the usual limits of file systems. The place stands in front, so the
    // cut cannot reach it and the names of one plan stay distinct.
    return name.substr(0, 120);
}

// Makes the text for the progress display, such as "a.csv Y=5: status 1 (message)". The brackets
// hold the column after status, if it is not empty; a row too short for a status shows "?".
std::string Describe(const SweepRun& run, const Record& row, size_t statusColumn) {
    std::string what = run.file;
    for (const auto& [letter, value] : run.settings) what += " " + letter + "=" + value;
    what += ": status " + (statusColumn < row.size() ? row[statusColumn] : std::string("?"));
    if (statusColumn + 1 < row.size() && !row[statusColumn + 1].empty())
        what += " (" + row[statusColumn + 1] + ")";
    return what;
}

// Finds the program before the first run, so that a missing one is a single error. The path is
// made absolute, so it holds whatever folder a run works in.
std::string BatchProgram(const SweepOptions& options, const SweepContext& context) {
    const std::string program =
        options.batch ? *options.batch : (fs::path(context.programFolder) / "zemri-batch").string();
    std::error_code error;
    if (!fs::is_regular_file(program, error) || access(program.c_str(), X_OK) != 0)
        throw SweepError("no batch program " + program +
                         (options.batch ? "" : " beside zemri-sweep (give --batch PROGRAM)"));
    return fs::absolute(program).string();
}

void CheckEventFiles(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        std::error_code error;
        std::ifstream in(file, std::ios::binary);
        // Folders are tested for apart, since opening one for reading can succeed on Linux.
        if (!in || fs::is_directory(file, error)) throw SweepError("cannot read " + file);
    }
}

// The folder the run folders go into: --keep, or a fresh one for this sweep
// that is removed at the end.
class RunFolders {
public:
    explicit RunFolders(const std::optional<std::string>& keep) : keep_(keep.has_value()) {
        std::error_code error;
        if (keep_) {
            root_ = fs::absolute(*keep);
            fs::create_directories(root_, error);
            if (error || !fs::is_directory(root_))
                throw SweepError("cannot create " + *keep + ": " + error.message());
            return;
        }
        std::string pattern = (fs::temp_directory_path(error) / "zemri-sweep-XXXXXX").string();
        // The error is tested first: without a temp folder the pattern would be relative to the
        // current folder. mkdtemp writes the name it chose over the X's in pattern, which is then
        // the real path.
        if (error || !mkdtemp(pattern.data()))
            throw SweepError("cannot create a scratch folder in " + pattern);
        root_ = pattern;
    }
    // Uses the form of remove_all that reports through an error code, because an exception leaving
    // a destructor ends the program.
    ~RunFolders() {
        std::error_code ignored;
        if (!keep_) fs::remove_all(root_, ignored);
    }
    RunFolders(const RunFolders&) = delete;
    RunFolders& operator=(const RunFolders&) = delete;

    // A fresh, empty folder for run.
    fs::path Fresh(const SweepRun& run) const {
        const fs::path folder = root_ / RunFolderName(run);
        std::error_code error;
        // With --keep an earlier sweep may have left a folder of this name; its old figures must
        // not be read as those of the new run.
        fs::remove_all(folder, error);
        fs::create_directories(folder, error);
        if (error) throw SweepError("cannot create " + folder.string() + ": " + error.message());
        return folder;
    }
    // Without --keep a run's folder goes as soon as its row is made, so the scratch space does not
    // grow with the number of runs.
    void Done(const fs::path& folder) const {
        std::error_code ignored;
        if (!keep_) fs::remove_all(folder, ignored);
    }

private:
    bool keep_;
    fs::path root_;
};

std::vector<std::string> BatchArguments(const SweepOptions& options, const SweepRun& run) {
    std::vector<std::string> args{"zemri-batch", "--no-report", "--dump",
                                  kDumpFolder,   "--metrics",   kMetricsFile};
    if (options.trace) args.insert(args.end(), {"--trace", "--trace-log", kTraceFile});
    for (const auto& [letter, value] : run.settings)
        args.insert(args.end(), {"--set", letter + "=" + value});
    args.push_back("--");
    // The dump, metrics and trace names are relative and meant for the run's folder; the event
    // file was given relative to the sweep's own folder, so it is made absolute.
    args.push_back(fs::absolute(run.file).string());
    return args;
}

// Runs every run of pending on jobs workers; sink receives each row, one at
// a time, as its run ends. Stops starting runs once sink fails.
void RunAll(const SweepOptions& options, const std::vector<SweepRun>& pending,
            const std::string& program, const simulate::Policy* policy, const RunFolders& folders,
            Progress& progress, size_t statusColumn,
            const std::function<void(const SweepRun&, const Record&)>& sink) {
    // The counter gives each thread a different index, so no run is started twice; pending itself
    // is only read. The lock guards failure, the sink and the progress display.
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex lock;
    std::optional<SweepError> failure;
    const auto work = [&] {
        // A run under way when stop is set goes on to its end, whereas interrupted also reaches
        // RunChild and cuts the run short.
        while (!stop && !interrupted) {
            const size_t i = next++;
            if (i >= pending.size()) return;
            const SweepRun& run = pending[i];
            try {
                const fs::path folder = folders.Fresh(run);
                const ChildOutcome outcome =
                    RunChild(program, BatchArguments(options, run), folder.string(),
                             (folder / kReportFile).string(), (folder / kErrorsFile).string(),
                             options.timeout, &interrupted);
                // A killed batch tool leaves its learner program behind; it
                // goes before the run's folder does. Strays that ended are
                // reaped, so none stays a zombie over a long sweep.
                if (outcome.killed)
                    EndStrays();
                else
                    ReapEndedStrays();
                const Record row =
                    RunRow(run, outcome, program, folder.string(), options.timeout, policy);
                // Comes after RunRow, which reads the figures from this folder.
                folders.Done(folder);
                const std::lock_guard<std::mutex> guard(lock);
                // Asked again now that the lock is held. The row of a run cut short by an
                // interruption must not be stored, or the next sweep would take that run for done;
                // and after a failure the sink gets no more rows.
                if (stop || interrupted) return;
                sink(run, row);
                const bool failed = statusColumn >= row.size() || row[statusColumn] != "0";
                progress.RunDone(Describe(run, row, statusColumn), failed);
            } catch (const std::exception& error) {
                // An exception leaving a thread's function would end the program, so it is kept
                // here and thrown after the join; only the first one counts. The guard taken in
                // the try block is gone by now, so the lock is not taken twice.
                const std::lock_guard<std::mutex> guard(lock);
                if (!failure) failure.emplace(error.what());
                stop = true;
            }
        }
    };
    // hardware_concurrency may return 0 when it cannot tell; one thread is used then.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // No more threads than runs: 3 pending runs on 8 cores start 3. With none pending no thread
    // starts.
    const size_t jobs =
        std::min(pending.size(), static_cast<size_t>(options.jobs > 0 ? options.jobs : cores));
    std::vector<std::thread> workers;
    for (size_t j = 0; j < jobs; ++j) workers.emplace_back(work);
    // Once the threads have joined, failure can be read without the lock.
    for (std::thread& worker : workers) worker.join();
    // Nothing a batch tool left behind outlives the sweep's run folders.
    EndStrays();
    progress.Finish();
    if (failure) throw *failure;
}

// "12, 57, 200", the first kMostShown of places and how many more.
std::string PlaceList(const std::vector<int>& places) {
    constexpr size_t kMostShown = 20;
    std::string list;
    for (size_t i = 0; i < places.size() && i < kMostShown; ++i)
        list += (i ? ", " : "") + std::to_string(places[i]);
    // For 23 places the list shows 20 and ends in " and 3 more".
    if (places.size() > kMostShown)
        list += " and " + std::to_string(places.size() - kMostShown) + " more";
    return list;
}

// The rows it has go into the table also when the plan of DIR says some are
// missing; then the exit status is 1.
int Merge(const SweepOptions& options, std::ostream& errors) {
    const std::optional<size_t> planned = ReadPlanFile(*options.merge);
    const RowFiles files = ReadRowFiles(*options.merge);
    const size_t keyColumns = KeyColumns(files.header);
    std::map<std::string, int> places;
    // Row files carry their place, while ArrangeRows is given places by key. If two rows have the
    // same key, emplace keeps the place of the first.
    for (const auto& [place, row] : files.rows) places.emplace(RowKey(row, keyColumns), place);
    TableFile table(*options.out, files.header);
    table.Rewrite(ArrangeRows(table.ExistingRows(), files.rows, places, keyColumns));
    // Without a plan file there is no count to hold the rows against, so the merge counts as
    // complete.
    if (!planned) return 0;
    const std::vector<int> missing = MissingPlaces(files.rows, *planned);
    if (missing.empty()) return 0;
    errors << "zemri-sweep: " << missing.size() << " of " << *planned
           << " runs have no row yet: " << PlaceList(missing)
           << "; the printed commands, run again, run only these\n";
    return 1;
}

}  // namespace

// Returns the exit status: 0 when done, 1 on a failure of the sweep or a merge with rows missing,
// 2 when --row-number meets more than one run, 130 when interrupted. A run that ends badly does
// not change it; that shows in its row.
int RunSweep(const SweepOptions& options, const SweepContext& context, std::ostream& out,
             std::ostream& errors) {
    try {
        if (options.mode == SweepMode::Merge) return Merge(options, errors);

        std::vector<SweepRun> plan = ExpandPlan(options.files, options.axes);
        if (options.rowNumber) {
            if (plan.size() != 1) {
                errors << "zemri-sweep: --row-number is for one run; these options make "
                       << plan.size() << "\n";
                return 2;
            }
            // Expanded alone, the run has place 0. Its place in the full plan names its row file
            // and keeps it apart from the rows of the other commands.
            plan[0].index = *options.rowNumber;
        }
        if (options.mode == SweepMode::PrintCommands) {
            // The machines that run the commands see the same files.
            if (options.policyFile) simulate::ReadPolicyFile(*options.policyFile);
            CheckEventFiles(options.files);
            // Records how many rows to expect, which lets Merge name the missing ones.
            WritePlanFile(*options.results, plan.size());
            const std::string cwd = fs::current_path().string();
            for (const SweepRun& run : plan)
                out << RunCommand(options, run, context.sweepProgram, cwd) << "\n";
            // Flushed before the test, so that a write that fails only now, as on a full disk,
            // still gives exit status 1.
            out.flush();
            if (out) return 0;
            errors << "zemri-sweep: cannot write the commands\n";
            return 1;
        }

        const std::string program = BatchProgram(options, context);
        std::optional<simulate::Policy> policy;
        if (options.policyFile) policy = simulate::ReadPolicyFile(*options.policyFile);
        CheckEventFiles(options.files);
        const Record header = TableHeader(PlanLetters(options.axes), policy.has_value());
        const size_t keyColumns = KeyColumns(header);
        std::map<std::string, int> places;
        for (const SweepRun& run : plan) {
            // The file and then the values in the order of PlanLetters, as in the header, so the
            // key of a planned run equals that of its row in the table.
            Record key{run.file};
            for (const auto& setting : run.settings) key.push_back(setting.second);
            places.emplace(RowKey(key, keyColumns), run.index);
        }

        std::unique_ptr<TableFile> table;
        std::set<int> done;
        if (options.mode == SweepMode::Local) {
            table = std::make_unique<TableFile>(*options.out, header);
            // A row counts as done whatever its status. Rows that match no planned run are passed
            // over here.
            for (const Record& row : table->ExistingRows()) {
                const auto found = places.find(RowKey(row, keyColumns));
                if (found != places.end()) done.insert(found->second);
            }
        } else {
            std::error_code error;
            fs::create_directories(*options.results, error);
            if (error || !fs::is_directory(*options.results))
                throw SweepError("cannot create " + *options.results);
            // Asked before the first run, so that time is not spent on runs whose rows could not
            // be stored.
            if (access(options.results->c_str(), W_OK) != 0)
                throw SweepError("cannot write into " + *options.results);
            for (const SweepRun& run : plan)
                if (fs::exists(fs::path(*options.results) / RowFileName(run.index), error))
                    done.insert(run.index);
        }
        std::vector<SweepRun> pending;
        for (const SweepRun& run : plan)
            if (!done.count(run.index)) pending.push_back(run);

        // Declared first and so destroyed last: a Ctrl-C while the scratch folder is being removed
        // still only sets the flag.
        InterruptGuard guard;
        RunFolders folders(options.keep);
        Progress progress(errors, context.errorsIsTerminal, static_cast<int>(pending.size()));
        std::vector<std::pair<int, Record>> rows;
        std::optional<SweepError> failure;
        try {
            // RunAll calls the sink under its lock, so table and rows need none here. The row is
            // stored before it joins rows, so a failed write is not counted as kept.
            RunAll(options, pending, program, policy ? &*policy : nullptr, folders, progress,
                   keyColumns, [&](const SweepRun& run, const Record& row) {
                       if (table)
                           table->Append(row);
                       else
                           WriteRowFile(*options.results, run.index, header, row);
                       rows.emplace_back(run.index, row);
                   });
        } catch (const SweepError& error) {
            // Held back until the table is put in order, then thrown to the outer handler.
            failure = error;
        }
        if (table) {
            // Every row appended so far stays, also when a run could not be
            // written; the table is put in order once more.
            const std::vector<Record> existing = table->ExistingRows();
            // Rows were appended as the runs ended, which with several jobs need not be the order
            // of the plan.
            table->Rewrite(ArrangeRows(existing, rows, places, keyColumns));
        }
        // Comes before the interruption, so when both happened the message is that of the failure
        // and the status is 1.
        if (failure) throw *failure;
        if (interrupted) {
            errors << "zemri-sweep: interrupted after " << rows.size() << " of " << pending.size()
                   << " runs; the same command resumes the sweep\n";
            // By shell convention 128 plus the number of SIGINT, 2; used for SIGTERM too.
            return 130;
        }
        if (pending.empty())
            errors << "zemri-sweep: nothing to run: every run has its row already\n";
        return 0;
    } catch (const std::exception& failure) {
        errors << "zemri-sweep: " << failure.what() << "\n";
        return 1;
    }
}

}  // namespace zemri::sweep
