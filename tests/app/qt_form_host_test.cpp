// The window's host: file dialogs with the asked default extension and no
// question before replacing a file, the message box with the form's title,
// and the window shown up to date before a message or a repaint.
#include "app/qt_form_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

using zemri::app::QtFormHost;

namespace {

// Runs check on the modal dialog as soon as it is open; a dialog left open
// by a failed check is closed, so that no test waits on it.
template <class Dialog>
void OnDialog(std::function<void(Dialog*)> check) {
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog) check(dialog);
        if (auto* open = qobject_cast<QDialog*>(modal); open && open->isVisible()) open->reject();
        QVERIFY(dialog);
    });
}

}  // namespace

class QtFormHostTest : public QObject {
    Q_OBJECT

    QtFormHost host_;
    QWidget window_;
    int refreshes_ = 0;
    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        host_.SetWindow(&window_, [this] { ++refreshes_; });
    }

    void saveDialogAddsTheDefaultExtension() {
        OnDialog<QFileDialog>([this](QFileDialog* dialog) {
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->defaultSuffix(), QString("csv"));
            QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            dialog->setDirectory(dir_.path());
            dialog->selectFile("run1");
            static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
        });
        const auto chosen = host_.SaveFileDialog("csv");
        QVERIFY(chosen);
        QCOMPARE(QString::fromStdString(*chosen), dir_.filePath("run1.csv"));
    }

    void cancelledDialogChoosesNothing() {
        OnDialog<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QVERIFY(!host_.SaveFileDialog("log"));
        OnDialog<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QVERIFY(!host_.OpenFileDialog());
    }

    void openDialogTakesAnExistingFile() {
        QFile file(dir_.filePath("events.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        OnDialog<QFileDialog>([this](QFileDialog* dialog) {
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            QVERIFY(dialog->nameFilters().join("").contains("*"));  // every file
            dialog->setDirectory(dir_.path());
            dialog->selectFile("events.txt");
            static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
        });
        const auto chosen = host_.OpenFileDialog();
        QVERIFY(chosen);
        QCOMPARE(QString::fromStdString(*chosen), dir_.filePath("events.txt"));
    }

    void messageBoxShowsTheWindowUpToDateFirst() {
        const int before = refreshes_;
        QString title, text;
        int refreshesWhileOpen = -1;
        OnDialog<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            refreshesWhileOpen = refreshes_ - before;
            box->accept();
        });
        host_.ShowMessage("Zemri+", "'a\xE7' is not a valid integer value.");
        QCOMPARE(title, QString("Zemri+"));
        QCOMPARE(text, u"'a\u00e7' is not a valid integer value."_qs);
        QCOMPARE(refreshesWhileOpen, 1);
    }

    void processMessagesRefreshesAndHandlesPendingEvents() {
        const int before = refreshes_;
        bool handled = false;
        QMetaObject::invokeMethod(
            &window_, [&handled] { handled = true; }, Qt::QueuedConnection);
        host_.ProcessMessages();
        QVERIFY(handled);
        QCOMPARE(refreshes_ - before, 1);
    }
};

QTEST_MAIN(QtFormHostTest)
#include "qt_form_host_test.moc"
