/*
 * Turns one finished run into a row of the result table. RunRow first derives a message from the
 * ChildOutcome, then collects figures by column name from the metrics file and the dump folder,
 * and finally lays them out in the order of TableHeader. Missing or malformed inputs do not stop
 * it: they leave fields empty and add a remark to the message.
 */
#include "sweep/run_row.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "sweep/policy_recovery.h"
#include "text/text_list.h"

namespace zemri::sweep {

namespace {

// The order here is the order in the table, for both the header and the rows. The names are also
// the keys under which the figures are stored, so a name changed in one place only would leave its
// column empty.
const char* const kFigureColumns[] = {"status",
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
                                      "hands_off_from"};

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives the first line that still has text once trailing spaces and CRs are gone, or an empty
// string when there is none. Blank lines before it are skipped.
std::string FirstLine(const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? end : end - at);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        // Keeps a long error from swelling the table: 301 bytes become the first 300 and three
        // dots.
        if (!line.empty()) return line.size() > 300 ? line.substr(0, 300) + "..." : line;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return "";
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

std::string Share(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", share);
    return text;
}

// Lines of a list as the dump holds it, or nothing when it is missing.
std::optional<TextList> DumpList(const std::filesystem::path& dump, const char* component) {
    const auto text = ReadFile(dump / (std::string(component) + ".txt"));
    if (!text) return std::nullopt;
    TextList list;
    list.SetText(*text);
    return list;
}

struct Figures {
    std::map<std::string, std::string> fields;
    // ReadMetrics assigns this and ReadDump appends to it, so the metrics have to be read first.
    std::string problem;  // why some figures are missing
};

// Sums up the per-press table. All columns it uses are checked before a figure is stored, so a
// file that fails a check leaves every one of these figures empty and only sets the problem.
void ReadMetrics(const std::filesystem::path& file, Figures& figures) {
    const auto text = ReadFile(file);
    if (!text) {
        figures.problem = "no per-press figures";
        return;
    }
    const std::vector<Record> records = ParseCsv(*text);
    if (records.empty()) {
        figures.problem = "per-press figures without a header";
        return;
    }
    std::map<std::string, size_t> at;
    // Columns are found by name, so their order in the file does not matter; of two with the same
    // name, the later one counts.
    for (size_t i = 0; i < records[0].size(); ++i) at[records[0][i]] = i;
    for (const char* column : {"press", "learning_run", "coverage", "agreement", "hands_off",
                               "coverage_50", "agreement_50", "hands_off_50"})
        if (!at.count(column)) {
            figures.problem = std::string("per-press figures without the column ") + column;
            return;
        }
    // Use it only with the columns checked above: for an unknown name the map would insert index 0
    // and hand back the first column. A record shorter than the header gives an empty field.
    const auto field = [&](const Record& record, const char* column) -> std::string {
        const size_t i = at[column];
        return i < record.size() ? record[i] : std::string();
    };
    long long learning = 0;
    std::vector<std::pair<std::string, double>> handsOff;
    for (size_t r = 1; r < records.size(); ++r) {
        // Adds 1 for each press whose field is exactly "1"; other text adds 0.
        learning += field(records[r], "learning_run") == "1";
        // atof turns an empty or non-numeric field into 0, so a press without a share is treated
        // as one with share 0.
        handsOff.emplace_back(field(records[r], "press"),
                              std::atof(field(records[r], "hands_off_50").c_str()));
    }
    // The header is not a press: 41 records are 40 presses.
    figures.fields["presses"] = std::to_string(records.size() - 1);
    figures.fields["learning_runs"] = std::to_string(learning);
    // These figures are taken from the last press, not averaged over the run. With no press there
    // is no last record to take, and the columns stay empty.
    if (records.size() > 1)
        for (const char* column :
             {"coverage", "agreement", "hands_off", "coverage_50", "agreement_50", "hands_off_50"})
            figures.fields[column] = field(records.back(), column);
    figures.fields["hands_off_from"] = HandsOffFrom(handsOff);
}

// Takes the rule counters and list lengths from the dump. The four lists are needed together: when
// one is missing, none of these figures is stored.
void ReadDump(const std::filesystem::path& dump, const simulate::Policy* policy, Figures& figures) {
    const auto state = DumpList(dump, "state");
    const auto events = DumpList(dump, "ListBox1");
    const auto embryonic = DumpList(dump, "Memo7");
    const auto active = DumpList(dump, "Memo2");
    if (!state || !events || !embryonic || !active) {
        // Joins with what ReadMetrics may have found, as in "no per-press figures; no dump".
        figures.problem += std::string(figures.problem.empty() ? "" : "; ") + "no dump";
        return;
    }
    const std::pair<const char*, const char*> counters[] = {
        {"EmbryonicCreated=", "embryonic_created"},
        {"EmbryonicDiscarded=", "embryonic_discarded"},
        {"ActiveCreated=", "active_created"},
        {"ActiveDiscarded=", "active_discarded"}};
    // A counter must stand at the start of its line, and the "=" in the key makes the whole name
    // match: "ActiveCreated=12" stores 12. A counter with no line leaves its field unset.
    for (const Text& line : state->Lines())
        for (const auto& [key, column] : counters)
            if (line.rfind(key, 0) == 0)
                figures.fields[column] = line.substr(std::string(key).size());
    figures.fields["events"] = std::to_string(events->Count());
    figures.fields["embryonic_left"] = std::to_string(embryonic->Count());
    figures.fields["active_left"] = std::to_string(active->Count());
    // Replays the final active rules over every sensor state, and so is done only when there is a
    // policy to compare with.
    if (policy) figures.fields["recovery"] = Share(PolicyRecovery(active->GetText(), *policy));
}

// Picks the most telling cause first: a failed start, the time limit, a signal, then the first
// line the program wrote to its errors file. That line is used even at status 0, so a successful
// run can have a message. A cancelled run has no text of its own and goes through the later cases.
std::string Message(const ChildOutcome& outcome, const std::string& program,
                    const std::filesystem::path& folder, int timeoutSeconds) {
    if (!outcome.started) return "cannot start " + program + ": " + outcome.startError;
    if (outcome.timedOut)
        return "stopped after " + std::to_string(timeoutSeconds) + " seconds (--timeout)";
    if (outcome.signal) return "ended by signal " + std::to_string(outcome.signal);
    const std::string first = FirstLine(ReadFile(folder / kErrorsFile).value_or(""));
    if (first.empty() && outcome.status != 0)
        return "exit status " + std::to_string(outcome.status);
    return first;
}

}  // namespace

// RunRow must give its fields in this same order, and withRecovery must be true exactly when
// RunRow gets a policy, or the last columns shift.
Record TableHeader(const std::vector<std::string>& letters, bool withRecovery) {
    Record header{"file"};
    header.insert(header.end(), letters.begin(), letters.end());
    header.insert(header.end(), std::begin(kFigureColumns), std::end(kFigureColumns));
    if (withRecovery) header.push_back("recovery");
    header.push_back("seconds");
    return header;
}

// The columns before "status" are the file and the settings, which tell one run from another:
// file, a, b, status gives 3. Without a "status" column the whole header counts.
size_t KeyColumns(const Record& header) {
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == "status") return i;
    return header.size();
}

// Finds the press from which the share stays at or above kHandsOffMark to the end. A later share
// below the mark discards the press found so far: if presses 2, 4 and 5 of five reach it, the
// result is 4. It is empty when the last share is below the mark or there are no presses.
std::string HandsOffFrom(const std::vector<std::pair<std::string, double>>& pressAndShare) {
    std::string from;
    for (const auto& [press, share] : pressAndShare) {
        if (share < kHandsOffMark)
            from.clear();
        else if (from.empty())
            from = press;
    }
    return from;
}

Record RunRow(const SweepRun& run, const ChildOutcome& outcome, const std::string& program,
              const std::string& folder, int timeoutSeconds, const simulate::Policy* policy) {
    const std::filesystem::path where(folder);
    Figures figures;
    std::string message = Message(outcome, program, where, timeoutSeconds);
    // A run that never started or hit the time limit gets no figures, even if it left files
    // behind. One that failed by itself or was cancelled is still read for what it wrote.
    if (outcome.started && !outcome.timedOut) {
        ReadMetrics(where / kMetricsFile, figures);
        ReadDump(where / kDumpFolder, policy, figures);
        // The program's own message comes first and the reading problem follows in brackets, as in
        // "exit status 1 (no dump)".
        if (!figures.problem.empty())
            message = message.empty() ? figures.problem : message + " (" + figures.problem + ")";
    }
    // Left empty when the program did not start, because the default status of 0 would look like
    // success.
    figures.fields["status"] = outcome.started ? std::to_string(outcome.status) : "";
    figures.fields["message"] = message;

    Record row{run.file};
    for (const auto& setting : run.settings) row.push_back(setting.second);
    // Looking up a figure that was not stored gives an empty string, so the row keeps its full
    // width whatever could not be read.
    for (const char* column : kFigureColumns) row.push_back(figures.fields[column]);
    if (policy) row.push_back(figures.fields["recovery"]);
    row.push_back(Seconds(outcome.seconds));
    return row;
}

}  // namespace zemri::sweep
