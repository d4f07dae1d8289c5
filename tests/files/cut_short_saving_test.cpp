// Every command that saves a file, with its writes cut short part way as on a
// device that fills up: the command reports the failure as it reports any
// other, and the earlier file of that name is left as it was, with no
// temporary file beside it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "batch/batch_options.h"
#include "batch/batch_run.h"
#include "files_fixture.h"
#include "support/file_size_limit.h"

namespace zemri::testing {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Every file under folder, by its path inside it, with its bytes.
using Files = std::map<std::string, std::string>;
Files Snapshot(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
    return files;
}

// How after differs from before, a line a file, told by name and size.
Strings Changes(const Files& before, const Files& after) {
    Strings changes;
    for (const auto& [name, bytes] : before) {
        const auto found = after.find(name);
        if (found == after.end())
            changes.push_back(name + " is gone");
        else if (found->second != bytes)
            changes.push_back(name + " now holds " + std::to_string(found->second.size()) +
                              " other bytes");
    }
    for (const auto& [name, bytes] : after)
        if (!before.count(name))
            changes.push_back(name + " was left, " + std::to_string(bytes.size()) + " bytes");
    return changes;
}

// An event file of sensor clicks only, each a change of selection.
std::string SensorClicks(int count) {
    Strings lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("Sensor_" + std::to_string(i % 6 + 1) + ";" + "ACB"[i % 3]);
    return CrLf(lines);
}

// An event file of sensor clicks each followed by an execute press.
std::string Presses(int count) {
    Strings lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back("Sensor_" + std::to_string(i % 6 + 1) + ";" + "ACB"[i % 3]);
        lines.push_back("Atuador;Ex");
    }
    return CrLf(lines);
}

class CutShortSavingTest : public FilesTest {
protected:
    // The window's command: whether it succeeded, then each message box.
    std::string Window(bool succeeded) const {
        std::string answer = succeeded ? "succeeded" : "failed";
        for (const auto& message : host.messages) answer += "|" + message;
        return answer;
    }
    // zemri-batch run in this process with these arguments: its exit status,
    // then what it wrote on its standard error.
    std::string Batch(const Strings& args) {
        const batch::ParseResult parsed = batch::ParseBatchOptions(args);
        const auto* options = std::get_if<batch::BatchOptions>(&parsed);
        if (!options) return "not a batch command line";
        std::ostringstream out, errors;
        const int status = batch::RunBatch(*options, "", out, errors, &launcher);
        return "status " + std::to_string(status) + "|" + errors.str();
    }
};

TEST_F(CutShortSavingTest, ACommandWhoseFileFillsTheDiskKeepsTheEarlierFile) {
    WriteBytes("sensors.csv", SensorClicks(600));  // the event sequence: about 7.8 KB
    WriteBytes("presses.csv", Presses(300));       // the trace log: about 7.2 KB
    constexpr size_t kSmall = 4096;                // the learner's working files stay below it

    const auto manyEvents = [this] {
        form.ListBox1.Clear();
        for (int i = 0; i < 600; ++i)
            form.ListBox1.Add("Sensor_" + std::to_string(i % 6 + 1) + ", A");
    };
    const struct {
        const char* name;
        Strings earlier;  // files under saved/ before the command
        size_t limit;
        std::function<std::string()> command;
        std::string reported;
    } cases[] = {
        {"Salvar eventos",
         {"run.csv"},
         kSmall,
         [&] {
             manyEvents();
             return Window(Save("saved/run.csv"));
         },
         "failed|Zemri+|Cannot write file saved/run.csv."},
        {"the trace log after a replay",
         {"run.log"},
         kSmall,
         [&] {
             form.CheckBox1 = true;
             form.CheckBox7 = false;
             host.saveAnswers = {"saved/run.log"};
             return Window(Load("presses.csv"));
         },
         "failed|Zemri+|Cannot write file saved/run.log."},
        {"the final report",
         {"run.fim"},
         kSmall,
         [&] {
             manyEvents();
             form.CheckBox3 = true;
             form.CheckBox6 = false;
             host.saveAnswers = {"saved/run.fim"};
             return Window(form.RunOperatorAction([&] { form.RelatorioFinal(); }));
         },
         "failed|Zemri+|Cannot write file saved/run.fim."},
        {"zemri-batch --dump",
         {"dump/ListBox1.txt", "dump/Memo10.txt", "dump/state.txt"},
         kSmall,
         [&] {
             return Batch({"--dump", "saved/dump", "sensors.csv"});
         },
         "status 1|Zemri+: Cannot write file saved/dump/ListBox1.txt.\n"},
        {"zemri-batch --trace-log",
         {"run.log"},
         kSmall,
         [&] {
             return Batch({"--trace", "--trace-log", "saved/run.log", "presses.csv"});
         },
         "status 1|Zemri+: Cannot write file saved/run.log.\n"},
        {"zemri-batch --report-file",
         {"run.fim"},
         kSmall,
         [&] {
             return Batch(
                 {"--report-file", "saved/run.fim", "--sections", "events", "sensors.csv"});
         },
         "status 1|Zemri+: Cannot write file saved/run.fim.\n"},
        {"zemri-batch --metrics",
         {"m.csv"},
         kSmall,
         [&] {
             return Batch({"--metrics", "saved/m.csv", "presses.csv"});
         },
         "status 1|Zemri+: Cannot write file saved/m.csv.\n"},
        {"zemri-batch --rules, its heading alone past the limit",
         {"r.csv"},
         50,
         [&] {
             return Batch({"--rules", "saved/r.csv", "sensors.csv"});
         },
         "status 1|Zemri+: Cannot write file saved/r.csv.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("saved");
        for (const auto& name : c.earlier) {
            fs::create_directories(fs::path("saved") / fs::path(name).parent_path());
            WriteBytes(fs::path("saved") / name, "the earlier " + name + "\r\n");
        }
        const auto before = Snapshot("saved");
        // The command runs in a child: the form here stays at its start state.
        const LimitedRun run = RunWithFileSizeLimit(c.limit, c.command);
        ASSERT_TRUE(run.returned) << run.answer;
        EXPECT_EQ(run.answer, c.reported);
        EXPECT_EQ(Changes(before, Snapshot("saved")), Strings{})
            << "each earlier file whole, nothing beside it";
    }
}

}  // namespace
}  // namespace zemri::testing
