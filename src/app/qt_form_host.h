#pragma once
// The window's FormHost: Qt file dialogs, message boxes titled as the form
// asks ("Zemri+"), and a pass through the event loop that first lets the
// window show the form's state, so that a long action (a replay, a learning
// run) is seen as it goes.
#include <QPointer>
#include <QWidget>
#include <functional>

#include "form/form_host.h"

namespace zemri::app {

class QtFormHost : public FormHost {
public:
    // The window the dialogs belong to, and how it shows the form's state.
    void SetWindow(QWidget* window, std::function<void()> refresh);

    std::optional<std::string> OpenFileDialog() override;
    std::optional<std::string> SaveFileDialog(const Text& defaultExt) override;
    void ShowMessage(const Text& title, const Text& text) override;
    void ProcessMessages() override;

private:
    void Refresh() const {
        if (refresh_) refresh_();
    }

    QPointer<QWidget> window_;
    std::function<void()> refresh_;
};

}  // namespace zemri::app
