#pragma once
// The window's FormHost: Qt's own file dialogs, titled as the form asks, with
// a name filter for the default extension and one for every file, opening in
// the folder used last; message boxes titled as the form asks ("Zemri+"); the
// question before closing; and a pass through the event loop that first lets
// the window show the form's state, so that a long action (a replay, a
// learning run) is seen as it goes.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "form/form_host.h"

class QFileDialog;

namespace zemri::app {

class QtFormHost : public FormHost {
public:
    // The window the dialogs belong to, and how it shows the form's state.
    void SetWindow(QWidget* window, std::function<void()> refresh);

    std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
    void ShowMessage(const Text& title, const Text& text) override;
    CloseAnswer AskBeforeClose(const Text& title, const Text& text) override;
    void ProcessMessages() override;

    // The folder the next file dialog opens in: the one of the file chosen
    // last, for the life of the window; the working folder before that.
    const QString& LastFolder() const { return lastFolder_; }

private:
    void Refresh() const {
        if (refresh_) refresh_();
    }
    // Shows the dialog prepared for the request; the chosen file, or nothing.
    std::optional<std::string> Run(QFileDialog& dialog, const FileDialogRequest& request);

    QPointer<QWidget> window_;
    std::function<void()> refresh_;
    QString lastFolder_;
};

// Qt's Portuguese texts for the standard dialogs (buttons, labels of the file
// dialog); false when the translation is not installed.
bool InstallDialogTranslation();

}  // namespace zemri::app
