#pragma once
// Runs zemri-batch in a scratch folder and keeps what it printed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/child_program.h"
#include "support/file_bytes.h"

namespace zemri::testing {

class BatchTest : public ::testing::Test {
protected:
    std::filesystem::path folder;
    std::filesystem::path program = ZEMRI_BATCH_PROGRAM;

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zemri-batch-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::filesystem::create_directories(folder / "work");
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path Work(const std::string& name = {}) const {
        return folder / "work" / name;
    }

    // Runs the program with args in the folder "work"; standard output and
    // error go to files beside it.
    Outcome Run(const std::vector<std::string>& args) {
        const std::string out = (folder / "stdout").string();
        const std::string err = (folder / "stderr").string();
        const pid_t child = StartChild(Work(), program.string(), args, out, -1, err);
        Outcome outcome;
        if (child < 0) return outcome;
        outcome.status = WaitForChild(child);
        outcome.out = ReadBytes(out);
        outcome.err = ReadBytes(err);
        return outcome;
    }

    // A copy of the program in its own folder beside stand-in learner
    // programs: c4.5 prints nothing, c4.5rules prints rules.
    void InstallWithStubLearner(const std::string& rules) {
        const auto bin = folder / "bin";
        std::filesystem::create_directories(bin);
        std::filesystem::copy_file(program, bin / "zemri-batch");
        WriteBytes(bin / "rules.txt", rules);
        WriteBytes(bin / "c4.5", "#!/bin/sh\nexit 0\n");
        WriteBytes(bin / "c4.5rules", "#!/bin/sh\ncat \"$(dirname \"$0\")/rules.txt\"\n");
        for (const char* name : {"c4.5", "c4.5rules"})
            std::filesystem::permissions(bin / name, std::filesystem::perms::owner_all);
        program = bin / "zemri-batch";
    }
};

}  // namespace zemri::testing
