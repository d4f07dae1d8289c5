#pragma once
// How far a sweep is, on standard error: a bar redrawn in place on a
// terminal (done, total, elapsed, remaining), one plain line per run
// otherwise.
#include <chrono>
#include <ostream>
#include <string>

namespace zemri::sweep {

class Progress {
public:
    Progress(std::ostream& out, bool terminal, int total);

    // One more run ended; what describes it (file, settings, status).
    void RunDone(const std::string& what);
    // Ends the bar's line.
    void Finish();

    // "1:05" or "1:02:03".
    static std::string Clock(double seconds);

private:
    void DrawBar();

    std::ostream& out_;
    bool terminal_;
    int total_, done_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace zemri::sweep
