// Zemri+: starts the main window with the form at its defaults.
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTimer>

#include "app/main_window.h"
#include "app/qt_form_host.h"
#include "form/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(zemri::TForm1::kTitle));
    QFont font = QApplication::font();
    font.setPointSize(8);
    QApplication::setFont(font);
    // The standard dialogs speak the window's language.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    zemri::app::InstallDialogTranslation();

    zemri::app::QtFormHost host;
    // The learner programs are looked for beside the executable first.
    zemri::TForm1 form(host,
                       QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    zemri::app::MainWindow window(form);
    host.SetWindow(&window, [&window] { window.RefreshFromForm(); });
    window.SetStopRequest([&host] { host.RequestStop(); });
    window.show();
    window.FitOnScreen();
    // Once more when the window manager has framed the window: only then is
    // the frame's size known.
    QTimer::singleShot(250, &window, [&window] { window.FitOnScreen(); });
    return app.exec();
}
