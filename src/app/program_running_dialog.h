#pragma once
// The dialog of an outside program that runs for longer than a second: which
// program runs and for how long, with a Stop button that ends it as the time
// limit would. Window-modal: while it is open the window takes no click.
#include <QProgressDialog>

#include "text/text.h"

namespace zemri::app {

class ProgramRunningDialog : public QProgressDialog {
public:
    explicit ProgramRunningDialog(QWidget* window);

    // Whether the operator pressed the button (kept, unlike wasCanceled(),
    // whatever the dialog is shown or set to afterwards).
    bool Pressed() const { return pressed_; }

    void Show(const Text& program, double elapsedSeconds);

private:
    bool pressed_ = false;
};

}  // namespace zemri::app
