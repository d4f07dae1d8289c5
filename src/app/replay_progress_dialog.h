#pragma once
// The dialog a long replay shows: the events replayed of the file's total and
// the learning runs so far, with a Cancel button that ends the replay after
// the current event. Window-modal: while it is open the window takes no
// click.
#include <QProgressDialog>

#include "form/form_host.h"

namespace zemri::app {

class ReplayProgressDialog : public QProgressDialog {
public:
    explicit ReplayProgressDialog(QWidget* window);

    // Whether the operator pressed the button (kept, unlike wasCanceled(),
    // whatever the dialog is shown or set to afterwards).
    bool Pressed() const { return pressed_; }

    void Show(const ReplayProgress& progress);

private:
    bool pressed_ = false;
};

}  // namespace zemri::app
