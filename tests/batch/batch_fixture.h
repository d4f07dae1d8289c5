#pragma once
// Runs zemri-batch in a scratch folder and keeps what it printed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/file_bytes.h"

extern char** environ;

namespace zemri::testing {

struct Outcome {
    int status = -1;
    std::string out, err;
};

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
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<std::string> words{program.string()};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);

        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(Work());
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
        std::filesystem::current_path(previous);
        posix_spawn_file_actions_destroy(&actions);
        Outcome outcome;
        if (spawned != 0) return outcome;
        int status = 0;
        waitpid(child, &status, 0);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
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
