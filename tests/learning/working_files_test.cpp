// The learner's working files cost only what changed, yet after every press
// they hold exactly the bytes a whole rewrite would have left: checked over
// random sequences of presses, learning runs, typed edits, cleared screens and
// files removed or cut behind the system's back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/learning_fixture.h"

namespace zemri::testing {
namespace {

const char kNames[] =
    "A_, B_, C_.\r\n\r\n"
    "Sensor_1: A, B, C.\r\nSensor_2: A, B, C.\r\nSensor_3: A, B, C.\r\nSensor_4: A, B, C.\r\n"
    "Sensor_5: A, B, C, D.\r\nSensor_6: A, B, C, D, E.\r\n";

// A learner that runs in the process: at the learner's call it keeps the
// event store and the data file as they are at that moment; the rule
// generator prints one rule on a random sensor value.
class InProcessLearner : public ProgramLauncher {
public:
    InProcessLearner(TForm1& form, std::mt19937& random) : form_(form), random_(random) {}

    std::optional<std::string> Run(const std::string& commandLine, const std::string&) override {
        if (commandLine.rfind("c4.5.exe", 0) == 0) {
            storeAtRun = CrLf(form_.Memo3.Lines());
            dataAtRun = ReadBytes("quarto.data");
            ++runs;
            return "Read cases\n";
        }
        const int sensor = 1 + static_cast<int>(random_() % 6);
        const char value = static_cast<char>('A' + random_() % 3);
        const char* actions[] = {"A_", "B_", "C_"};
        return RuleOutput(
            {{{"Sensor_" + std::to_string(sensor) + " = " + value}, actions[random_() % 3]}});
    }

    std::string storeAtRun;
    std::string dataAtRun;
    int runs = 0;

private:
    TForm1& form_;
    std::mt19937& random_;
};

// What a file holds, or nothing when it is gone.
std::optional<std::string> OnDisk(const char* name) {
    if (!std::filesystem::exists(name)) return std::nullopt;
    return ReadBytes(name);
}

class WorkingFilesTest : public LearningTest {};

TEST_F(WorkingFilesTest, EveryPressLeavesTheBytesOfAWholeRewrite) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        InProcessLearner learner(form, random);
        form.SetProgramLauncher(learner);
        form.ZeraTelas();
        std::filesystem::remove("quarto.data");
        std::filesystem::remove("quarto.names");
        // A trace line "snapshot;;" is made exactly when a snapshot is stored.
        form.CheckBox1 = true;
        const char* batchSizes[] = {"20", "5", "1", "0", "-1", "x"};
        form.Edit1 = batchSizes[seed % 6];

        std::optional<std::string> data;  // what a whole rewrite leaves
        std::optional<std::string> names;
        for (int step = 0; step < 400; ++step) {
            const unsigned what = random() % 100;
            if (what < 55) {
                const int g = static_cast<int>(random() % 7);
                const int count = static_cast<int>(form.plant.Group(g).values.size());
                form.plant.Select(g, static_cast<int>(random() % count));
                const int tracesBefore = form.Memo10.Count();
                const int runsBefore = learner.runs;
                Text snapshot;
                for (int s = Plant::kFirstSensor; s <= Plant::kLastSensor; ++s)
                    snapshot += form.SelectedValue(s) + ", ";
                snapshot += form.SelectedValue(Plant::kActuator);
                form.RunOperatorAction([&] { form.ExecutaBotao(); });

                names = kNames;
                bool stored = false;
                for (int i = tracesBefore; i < form.Memo10.Count(); ++i)
                    stored = stored || form.Memo10.Get(i) == snapshot + ";;";
                if (learner.runs != runsBefore) {
                    ASSERT_TRUE(stored);
                    data = learner.storeAtRun;
                    ASSERT_EQ(learner.dataAtRun, *data) << "step " << step << ", at the run";
                } else if (stored) {
                    data = CrLf(form.Memo3.Lines());
                }
                ASSERT_EQ(OnDisk("quarto.data"), data) << "step " << step;
                ASSERT_EQ(OnDisk("quarto.names"), names) << "step " << step;
            } else if (what < 63) {
                form.Edit1 = batchSizes[random() % 6];
            } else if (what < 80) {
                // The operator types into the event store.
                const int n = form.Memo3.Count();
                const int at = n > 0 ? static_cast<int>(random() % n) : 0;
                switch (random() % 6) {
                    case 0:
                        form.Memo3.Replace(at, "typed " + std::to_string(step));
                        break;
                    case 1:
                        form.Memo3.Delete(at);
                        break;
                    case 2:
                        form.Memo3.Insert(at, "inserted");
                        break;
                    case 3:
                        form.Memo3.Add("added at the end");
                        break;
                    case 4:
                        form.Memo3.AppendText("open");
                        break;
                    default:
                        form.Memo3.SetText("A, A, A, A, A, A, A_\r\nB");
                        break;
                }
                form.Memo4.Add("typed into the names view");
            } else if (what < 84) {
                form.ZeraTelas();
                form.CheckBox1 = true;
            } else if (what < 88) {
                std::filesystem::remove("quarto.data");
                data.reset();
            } else if (what < 91) {
                std::filesystem::remove("quarto.names");
                names.reset();
            } else if (what < 94 && data && !data->empty()) {
                data->resize(data->size() / 2);
                WriteBytes("quarto.data", *data);
            } else if (what < 96) {
                // The same size, other bytes: a whole rewrite puts it right.
                names = std::string(sizeof kNames - 1, 'x');
                WriteBytes("quarto.names", *names);
                // Written by someone else a while ago: a time of its own,
                // whatever the grain of the file system's clock.
                std::filesystem::last_write_time(
                    "quarto.names",
                    std::filesystem::last_write_time("quarto.names") - std::chrono::hours(1));
            } else if (what < 98) {
                // Replaced by another file: its own inode.
                if (data) {
                    WriteBytes("quarto.data.new", *data + "other\r\n");
                    std::filesystem::rename("quarto.data.new", "quarto.data");
                    data = *data + "other\r\n";
                }
            } else {
                form.Memo10.Clear();
            }
        }
        EXPECT_GT(form.learning.DataFileOnDisk().Appends(), 0);
    }
}

TEST_F(WorkingFilesTest, AGrowingStoreIsAppendedAndTheNamesFileWrittenOnce) {
    for (int k = 0; k < 10; ++k) ASSERT_TRUE(Press());
    EXPECT_EQ(form.learning.NamesFileOnDisk().WholeWrites(), 1);
    EXPECT_EQ(form.learning.DataFileOnDisk().WholeWrites(), 1);
    EXPECT_EQ(form.learning.DataFileOnDisk().Appends(), 9);
    EXPECT_EQ(ScratchDir::Read("quarto.data"),
              CrLf(std::vector<std::string>(10, "B, B, B, B, B, B, A_")));
}

TEST_F(WorkingFilesTest, AWorkingFolderChangedBetweenPressesGetsWholeFiles) {
    ASSERT_TRUE(Press());
    const std::filesystem::path other = scratch.path() / "other";
    std::filesystem::create_directory(other);
    // A data file of the same size, and a names file of the same bytes but
    // another file, in the new working folder.
    WriteBytes(other / "quarto.data", "X, X, X, X, X, X, X_\r\n");
    std::filesystem::current_path(other);
    Set("Atuador", "B_");
    ASSERT_TRUE(Press());
    EXPECT_EQ(ScratchDir::Read("quarto.data"), "B, B, B, B, B, B, A_\r\nB, B, B, B, B, B, B_\r\n");
    EXPECT_EQ(ScratchDir::Read("quarto.names"), kNames);
}

TEST_F(WorkingFilesTest, AFailedSaveIsTriedWholeNextTime) {
    ASSERT_TRUE(Press());
    // The data file's place is taken by a folder: the save fails as before.
    std::filesystem::remove("quarto.data");
    std::filesystem::create_directory("quarto.data");
    EXPECT_FALSE(Press());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Zemri+|Cannot create file quarto.data.");
    std::filesystem::remove("quarto.data");
    ASSERT_TRUE(Press());
    EXPECT_EQ(ScratchDir::Read("quarto.data"),
              CrLf(std::vector<std::string>(3, "B, B, B, B, B, B, A_")));
}

}  // namespace
}  // namespace zemri::testing
