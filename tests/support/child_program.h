#pragma once
// A program run as a child in a folder of its own choosing, the way the tools'
// tests run them: standard input from /dev/null, standard output and error
// into files or descriptors the test reads afterwards.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace zemri::testing {

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Starts program (looked up in PATH when its name holds no "/") with args in
// the folder work. Standard output goes to the file out, or to the descriptor
// outFd when that is 0 or more; standard error goes to the file err. Returns
// the child's process id, or -1.
inline pid_t StartChild(const std::filesystem::path& work, const std::string& program,
                        const std::vector<std::string>& args, const std::string& out, int outFd,
                        const std::string& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(work);
    pid_t child = 0;
    const int spawned =
        posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    std::filesystem::current_path(previous);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

// Waits for a child StartChild started: its exit status, or 128 and the
// signal that ended it.
inline int WaitForChild(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace zemri::testing
