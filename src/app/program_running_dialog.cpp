/*
 * Shows a program's name and running time over an endless bar; repeated calls of Show update the
 * text, and Pressed tells whether a stop was asked for.
 */
#include "app/program_running_dialog.h"

#include "app/qt_text.h"

namespace zemri::app {

ProgramRunningDialog::ProgramRunningDialog(QWidget* window) : QProgressDialog(window) {
    setObjectName(QStringLiteral("ProgramRunning"));
    setWindowTitle(QStringLiteral("Zemri+"));
    setWindowModality(Qt::WindowModal);
    setCancelButtonText(QStringLiteral("Parar"));
    // A bar without end: how long the program takes is not known.
    setRange(0, 0);
    setMinimumDuration(0);
    setAutoReset(false);
    setAutoClose(false);
    connect(this, &QProgressDialog::canceled, this, [this] { pressed_ = true; });
    setMinimumWidth(320);
}

void ProgramRunningDialog::Show(const Text& program, double elapsedSeconds) {
    // The seconds are cut, not rounded: 2.9 shows as 2.
    setLabelText(QStringLiteral("Executando %1 (%2 s)")
                     .arg(ToQString(program))
                     .arg(static_cast<int>(elapsedSeconds)));
    // Cancelling hides the dialog, so a later call opens it again.
    if (!isVisible()) show();
}

}  // namespace zemri::app
