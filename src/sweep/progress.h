#pragma once
// How far a sweep is, on standard error: a bar redrawn in place on a
// terminal (done, total, elapsed, remaining), one plain line per run
// otherwise. On a terminal a run that failed gets its line too, above the bar.
#include <chrono>
#include <ostream>
#include <string>

namespace zemri::sweep {

class Progress {
public:
    Progress(std::ostream& out, bool terminal, int total);

    // One more run ended; what describes it (file, settings, status), failed
    // when its status is not 0.
    void RunDone(const std::string& what, bool failed);
    // Ends the bar's line.
    void Finish();

    // "1:05" or "1:02:03".
    static std::string Clock(double seconds);

private:
    void DrawBar();

    std::ostream& out_;
    bool terminal_;
    int total_, done_ = 0;
    size_t barWidth_ = 0;  // of the bar last drawn, which a line must cover
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace zemri::sweep
