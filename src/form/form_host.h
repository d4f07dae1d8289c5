#pragma once
// What the window's logic needs from whatever shows it: the file dialogs, the
// message box, the question before closing, a chance to repaint and a say
// while an outside program runs. The Qt window, the batch tool and the tests
// each provide one.
#include <optional>
#include <string>

#include "text/text.h"

namespace zemri {

// What a file dialog is for: its title, saying what is opened or saved, and
// the default extension ("csv", "log", "fim") without the dot.
struct FileDialogRequest {
    Text title;
    Text defaultExt;
};

// The operator's answer to the question whether to save the events before
// the window closes.
enum class CloseAnswer { Save, Discard, Cancel };

// How far the replay of an event file has come.
struct ReplayProgress {
    long long eventsRead = 0;
    long long eventsTotal = 0;   // the events the file holds
    long long learningRuns = 0;  // learning runs since the replay began
};

class FormHost {
public:
    virtual ~FormHost() = default;

    // OpenDialog1: the chosen file name, or nothing when cancelled.
    virtual std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) = 0;
    // SaveDialog1: the chosen file name, the default extension added when it
    // has none, or nothing when cancelled. No question before replacing.
    virtual std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) = 0;
    // A message box with this title and text.
    virtual void ShowMessage(const Text& title, const Text& text) = 0;
    // Asks, in a box with this title and text, whether to save before closing.
    // A host without an operator never closes with events to lose.
    virtual CloseAnswer AskBeforeClose(const Text& /*title*/, const Text& /*text*/) {
        return CloseAnswer::Cancel;
    }
    // Lets the window handle its pending messages once (repaints).
    virtual void ProcessMessages() {}
    // Called about every 50 ms while an outside program runs (not for one
    // that ends at once), with the seconds since it started. Returning false
    // stops the program: the operator action fails with "<program> was
    // stopped."
    virtual bool ProgramWaiting(const Text& program, double elapsedSeconds) {
        static_cast<void>(program);
        static_cast<void>(elapsedSeconds);
        return true;
    }
    // Whether this host follows replays: only then does a replay count the
    // file's events first and call ReplayGoesOn after each event.
    virtual bool FollowsReplays() const { return false; }
    // After each replayed event. Returning false ends the replay there; the
    // load command goes on as after the whole file.
    virtual bool ReplayGoesOn(const ReplayProgress& progress) {
        static_cast<void>(progress);
        return true;
    }
    // Asked after each replayed event, whether or not this host follows
    // replays. True ends the load command there as a failure, "The replay was
    // stopped.", as an outside program stopped through ProgramWaiting does.
    // A host that is told from outside to stop (the batch tool on a signal)
    // says so here.
    virtual bool ReplayMustStop() { return false; }
    // The operator action has ended: whatever showed how it went may go.
    virtual void ActionEnded() {}
};

}  // namespace zemri
