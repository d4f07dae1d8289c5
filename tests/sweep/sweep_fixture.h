#pragma once
// Runs zemri-sweep (or any program) in a scratch folder and keeps what it
// printed; a copy of zemri-sweep beside the stand-in batch tool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "stand_in_batch.h"
#include "support/child_program.h"
#include "support/file_bytes.h"
#include "sweep/csv.h"

namespace zemri::testing {

class SweepTest : public ::testing::Test {
protected:
    std::filesystem::path folder;
    std::filesystem::path sweep;  // zemri-sweep beside the stand-in zemri-batch

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zemri-sweep-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::filesystem::create_directories(folder / "work");
        std::filesystem::create_directories(folder / "bin");
        sweep = folder / "bin" / "zemri-sweep";
        std::filesystem::copy_file(ZEMRI_SWEEP_PROGRAM, sweep);
        WriteBytes(folder / "bin" / "zemri-batch", kStandInBatch);
        std::filesystem::permissions(folder / "bin" / "zemri-batch",
                                     std::filesystem::perms::owner_all);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(folder / "work", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path Work(const std::string& name = {}) const {
        return folder / "work" / name;
    }

    // An event file of presses "Ex" lines (and the extra lines) in work.
    void EventFile(const std::string& name, int presses, const std::string& extra = {}) {
        std::string text = extra;
        for (int p = 0; p < presses; ++p) text += "Sensor_1;A\r\nAtuador;Ex\r\n";
        WriteBytes(Work(name), text);
    }

    // Starts program with args in the folder "work"; standard output and
    // error go to files beside it. Returns its process id, or -1.
    pid_t StartProgram(const std::string& program, const std::vector<std::string>& args) {
        return StartChild(Work(), program, args, (folder / "stdout").string(), -1,
                          (folder / "stderr").string());
    }
    // Waits for a program StartProgram started and collects what it printed.
    Outcome FinishProgram(pid_t child) {
        Outcome outcome;
        if (child < 0) return outcome;
        outcome.status = WaitForChild(child);
        outcome.out = ReadBytes(folder / "stdout");
        outcome.err = ReadBytes(folder / "stderr");
        return outcome;
    }
    Outcome RunProgram(const std::string& program, const std::vector<std::string>& args) {
        return FinishProgram(StartProgram(program, args));
    }
    Outcome Sweep(const std::vector<std::string>& args) { return RunProgram(sweep.string(), args); }

    std::vector<sweep::Record> Table(const std::string& name) {
        return sweep::ParseCsv(ReadBytes(Work(name)));
    }
    // The table without its last column, the seconds, which differ from run to run.
    std::vector<sweep::Record> TableWithoutSeconds(const std::string& name) {
        auto records = Table(name);
        for (auto& record : records)
            if (!record.empty()) record.pop_back();
        return records;
    }
};

}  // namespace zemri::testing
