#pragma once
// The window's FormHost: Qt's own file dialogs, titled as the form asks, with
// a name filter for the default extension and one for every file, opening in
// the folder used last; message boxes titled as the form asks ("Zemri+"); the
// question before closing; and a pass through the event loop that first lets
// the window show the form's state, so that a long action (a replay, a
// learning run) is seen as it goes.
//
// A replay of a long file shows its progress in a dialog with Cancel and
// repaints the window twenty times a second; an outside program that runs
// for longer than a second is shown with a Stop button, and the window is
// repainted while it runs. Both dialogs are window-modal.
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "form/form_host.h"

class QFileDialog;

namespace zemri::app {

class ProgramRunningDialog;
class ReplayProgressDialog;

class QtFormHost : public FormHost {
public:
    // The window the dialogs belong to, and how it shows the form's state.
    void SetWindow(QWidget* window, std::function<void()> refresh);

    std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
    void ShowMessage(const Text& title, const Text& text) override;
    CloseAnswer AskBeforeClose(const Text& title, const Text& text) override;
    QtFormHost();
    ~QtFormHost() override;

    void ProcessMessages() override;
    bool ProgramWaiting(const Text& program, double elapsedSeconds) override;
    bool FollowsReplays() const override { return true; }
    bool ReplayGoesOn(const ReplayProgress& progress) override;
    void ActionEnded() override;

    // The window is closing: the replay or the outside program running now
    // is stopped, as Cancel or Stop would.
    void RequestStop() { stopRequested_ = true; }

    // Files of fewer events replay without a dialog.
    static constexpr long long kReplayDialogEvents = 5000;
    // The time between two repaints during a long action, in milliseconds.
    static constexpr int kRepaintMilliseconds = 50;
    // An outside program is shown once it has run this long, in seconds.
    static constexpr double kProgramDialogSeconds = 1.0;

    // The dialogs while they are open (for the window's tests), else null.
    ReplayProgressDialog* ReplayDialog() const { return replayDialog_.get(); }
    ProgramRunningDialog* ProgramDialog() const { return programDialog_.get(); }

    // The folder the next file dialog opens in: the one of the file chosen
    // last, for the life of the window; the working folder before that.
    const QString& LastFolder() const { return lastFolder_; }

private:
    void Refresh() const {
        if (refresh_) refresh_();
    }
    // Shows the dialog prepared for the request; the chosen file, or nothing.
    std::optional<std::string> Run(QFileDialog& dialog, const FileDialogRequest& request);

    // Repaints the window and lets it handle what came in, at most once per
    // kRepaintMilliseconds.
    void RepaintNow();
    void RepaintWhenDue();

    QPointer<QWidget> window_;
    std::unique_ptr<ReplayProgressDialog> replayDialog_;
    std::unique_ptr<ProgramRunningDialog> programDialog_;
    QElapsedTimer sinceRepaint_;
    QElapsedTimer sinceProgress_;  // since the replay dialog was last updated
    bool stopRequested_ = false;
    std::function<void()> refresh_;
    QString lastFolder_;
};

// Qt's Portuguese texts for the standard dialogs (buttons, labels of the file
// dialog); false when the translation is not installed.
bool InstallDialogTranslation();

}  // namespace zemri::app
