/*
 * Reports finished runs either as one line each or, on a terminal, as a bar redrawn over itself
 * with a carriage return. The constructor draws the empty bar, RunDone counts and redraws, and
 * Finish must come last to move the cursor off the bar's line.
 */
#include "sweep/progress.h"

#include <cstdio>

namespace zemri::sweep {

Progress::Progress(std::ostream& out, bool terminal, int total)
    : out_(out), terminal_(terminal), total_(total) {
    if (terminal_ && total_ > 0) DrawBar();
}

std::string Progress::Clock(double seconds) {
    // Rounds to the nearest second before splitting, so 59.6 shows as 1:00 and not 0:60; a
    // negative time shows as 0:00.
    const long long s = seconds < 0 ? 0 : static_cast<long long>(seconds + 0.5);
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
    return text;
}

void Progress::DrawBar() {
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    constexpr int kWidth = 30;
    // Integer division rounds down, so the bar is full only when every run is done: 7 of 20 fills
    // 10 of the 30 cells. A total of 0 gives a full bar.
    const int filled = total_ ? done_ * kWidth / total_ : kWidth;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(kWidth - filled), '.');
    // Takes the mean time per finished run for those left: 4 of 10 done in 60 seconds leaves 90,
    // shown as 1:30. Before the first run ends there is no mean.
    const std::string remaining =
        done_ ? Clock(elapsed / done_ * (total_ - done_)) : std::string("?");
    const std::string text = "[" + bar + "] " + std::to_string(done_) + "/" +
                             std::to_string(total_) + "  elapsed " + Clock(elapsed) +
                             "  remaining " + remaining + "  ";
    barWidth_ = text.size();
    out_ << "\r" << text << std::flush;
}

void Progress::RunDone(const std::string& what, bool failed) {
    ++done_;
    std::string line =
        "zemri-sweep: " + std::to_string(done_) + "/" + std::to_string(total_) + " " + what;
    if (!terminal_) {
        out_ << line << "\n" << std::flush;
        return;
    }
    // A carriage return moves the cursor but erases nothing, so a line shorter than the bar is
    // padded with spaces to hide the bar's tail.
    if (failed) {
        // Over the bar, then the bar again below it.
        if (line.size() < barWidth_) line.append(barWidth_ - line.size(), ' ');
        out_ << "\r" << line << "\n";
    }
    DrawBar();
}

void Progress::Finish() {
    if (terminal_ && total_ > 0) out_ << "\n" << std::flush;
}

}  // namespace zemri::sweep
