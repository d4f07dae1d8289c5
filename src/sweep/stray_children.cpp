#include "sweep/stray_children.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zemri::sweep {

namespace {

namespace fs = std::filesystem;

std::atomic<bool> subreaper{false};
// Held from fork() until the child is in own, and while strays are handled.
std::mutex lock;
std::set<pid_t> own;

// Rounds of EndStrays: a killed stray hands what it started to this process.
constexpr int kRounds = 10;
// How long EndStrays waits for a killed stray to end.
constexpr auto kReapLimit = std::chrono::seconds(10);

// The children of this process: the processes whose parent it is.
std::vector<pid_t> Children() {
    std::vector<pid_t> children;
    const pid_t self = getpid();
    std::error_code error;
    for (fs::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry->path() / "stat");
        std::string line;
        std::getline(stat, line);
        // "pid (name) state parent ...", where the name may hold anything.
        const size_t nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos) continue;
        std::istringstream fields(line.substr(nameEnd + 1));
        char state = 0;
        long parent = 0;
        if (fields >> state >> parent && parent == self)
            children.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return children;
}

// With lock held.
std::vector<pid_t> Strays() {
    std::vector<pid_t> strays;
    if (!subreaper) return strays;
    for (const pid_t child : Children())
        if (!own.count(child)) strays.push_back(child);
    return strays;
}

// A stray that leads a process group, as a learner program does, goes with
// its group. One in another's group goes alone: the group may be that of a
// learner program that still runs for its batch tool.
void Kill(pid_t stray) {
    if (getpgid(stray) == stray) kill(-stray, SIGKILL);
    kill(stray, SIGKILL);
}

void ReapBy(pid_t stray, std::chrono::steady_clock::time_point limit) {
    while (true) {
        const pid_t done = waitpid(stray, nullptr, WNOHANG);
        if (done == stray || (done < 0 && errno != EINTR)) return;
        if (std::chrono::steady_clock::now() >= limit) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

bool BecomeSubreaper() {
#if defined(__linux__) && defined(PR_SET_CHILD_SUBREAPER)
    subreaper = prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0;
#endif
    return subreaper;
}

pid_t ForkOwnChild() {
    lock.lock();
    const pid_t child = fork();
    // The child goes on to exec at once; its copy of lock is never used.
    if (child == 0) return 0;
    const std::lock_guard<std::mutex> guard(lock, std::adopt_lock);
    if (child > 0) own.insert(child);
    return child;
}

void ForgetOwnChild(pid_t child) {
    const std::lock_guard<std::mutex> guard(lock);
    own.erase(child);
}

void EndStrays() {
    const std::lock_guard<std::mutex> guard(lock);
    const auto limit = std::chrono::steady_clock::now() + kReapLimit;
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<pid_t> strays = Strays();
        if (strays.empty()) return;
        for (const pid_t stray : strays) Kill(stray);
        for (const pid_t stray : strays) ReapBy(stray, limit);
    }
}

void ReapEndedStrays() {
    const std::lock_guard<std::mutex> guard(lock);
    for (const pid_t stray : Strays()) waitpid(stray, nullptr, WNOHANG);
}

}  // namespace zemri::sweep
