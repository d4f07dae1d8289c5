#include "app/replay_progress_dialog.h"

#include <QLocale>
#include <algorithm>

namespace zemri::app {

ReplayProgressDialog::ReplayProgressDialog(QWidget* window) : QProgressDialog(window) {
    setObjectName(QStringLiteral("ReplayProgress"));
    setWindowTitle(QStringLiteral("Zemri+"));
    setWindowModality(Qt::WindowModal);
    setCancelButtonText(QStringLiteral("Cancelar"));
    // Shown by the host when it decides, never by a guess of Qt's; it stays
    // open when the bar is full, until the load command ends.
    setMinimumDuration(0);
    setAutoReset(false);
    setAutoClose(false);
    connect(this, &QProgressDialog::canceled, this, [this] { pressed_ = true; });
    setMinimumWidth(360);
}

void ReplayProgressDialog::Show(const ReplayProgress& progress) {
    const QLocale locale;
    // The bar counts in thousandths, so that a file of any length fits an int.
    const long long total = progress.eventsTotal > 0 ? progress.eventsTotal : 1;
    setRange(0, 1000);
    setValue(static_cast<int>(std::min(progress.eventsRead, total) * 1000 / total));
    setLabelText(QStringLiteral("Reproduzindo o arquivo de eventos\n"
                                "Eventos: %1 de %2\nAprendizados: %3")
                     .arg(locale.toString(progress.eventsRead),
                          locale.toString(progress.eventsTotal),
                          locale.toString(progress.learningRuns)));
    if (!isVisible()) show();
}

}  // namespace zemri::app
