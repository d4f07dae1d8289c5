#pragma once
// A stand-in learner program that never ends: it leaves its process id in a
// file and sleeps. Tests that stop its run check that nothing of it is left,
// waiting with a generous bound (the machine may be slow and busy).
#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zemri::testing {

class HangingLearner {
public:
    explicit HangingLearner(std::filesystem::path pidFile) : pidFile_(std::move(pidFile)) {}
    HangingLearner(const HangingLearner&) = delete;
    HangingLearner& operator=(const HangingLearner&) = delete;
    // Whatever the test found, no stand-in is left behind it.
    ~HangingLearner() {
        if (pid_ > 0 && Running(pid_)) kill(pid_, SIGKILL);
    }

    // The body of the shell script (after "#!/bin/sh"). The id is written
    // whole before the file takes its name; exec keeps it.
    std::string Script() const {
        const std::string file = pidFile_.string();
        return "echo $$ > '" + file + ".new' && mv '" + file + ".new' '" + file + "'\nexec sleep " +
               kMarker + "\n";
    }

    // Its process id once it has started, waiting at most a minute; -1 when
    // it never did.
    pid_t WaitUntilStarted() {
        for (int wait = 0; wait < 600 && pid_ <= 0; ++wait) {
            std::ifstream in(pidFile_);
            long id = 0;
            if (in >> id && id > 0) {
                pid_ = static_cast<pid_t>(id);
                break;
            }
            usleep(100000);
        }
        return pid_;
    }

    // Whether the stand-in is gone within a minute.
    bool GoneWithinAMinute() const {
        for (int wait = 0; wait < 600; ++wait) {
            if (!Running(pid_)) return true;
            usleep(100000);
        }
        return false;
    }

    // Whether process id still runs the stand-in: not ended, not a zombie
    // waiting to be reaped, and not another program that got the id since.
    static bool Running(pid_t id) {
        const std::string proc = "/proc/" + std::to_string(id);
        std::ifstream stat(proc + "/stat");
        const std::string line((std::istreambuf_iterator<char>(stat)),
                               std::istreambuf_iterator<char>());
        const size_t name = line.rfind(')');
        if (name == std::string::npos || name + 2 >= line.size()) return false;
        const char state = line[name + 2];
        if (state == 'Z' || state == 'X') return false;
        std::ifstream cmdline(proc + "/cmdline");
        const std::string words((std::istreambuf_iterator<char>(cmdline)),
                                std::istreambuf_iterator<char>());
        return words == std::string("sleep") + '\0' + kMarker + '\0';
    }

private:
    static constexpr const char* kMarker = "4321";
    std::filesystem::path pidFile_;
    pid_t pid_ = -1;
};

}  // namespace zemri::testing
