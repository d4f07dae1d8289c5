// The window's host: file dialogs with the asked title, a filter for the
// default extension and one for every file, no question before replacing a
// file, Qt's Portuguese texts and the folder used last; the message box with
// the form's title; the question before closing; and the window shown up to
// date before a dialog, a message or a repaint.
#include "app/qt_form_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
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
    // The host call blocks until its dialog closes, so each test calls OnDialog first: the
    // zero-delay timer then fires inside the dialog's own event loop. The closure copies check
    // because OnDialog has returned by then. What check captures by reference stays alive, since
    // the test is still waiting in the host call.
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog) check(dialog);
        // A failed QVERIFY or QCOMPARE inside check returns from check alone, so control still
        // gets here and the dialog is closed. This must come before the QVERIFY below, which
        // returns at once when the modal widget is of another type and would leave it open.
        if (auto* open = qobject_cast<QDialog*>(modal); open && open->isVisible()) open->reject();
        QVERIFY(dialog);
    });
}

}  // namespace

// One host serves all the slots, which Qt Test runs in the order they are declared, so the last
// folder and the refresh count carry over from one test to the next.
class QtFormHostTest : public QObject {
    Q_OBJECT

    QtFormHost host_;
    QWidget window_;
    // Grows through the whole class and is not reset; tests take its value beforehand and compare
    // the difference.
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
            // The name has no extension on purpose: with the default suffix csv, "run1" must come
            // back as "run1.csv".
            dialog->selectFile("run1");
            static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
        });
        const auto chosen = host_.SaveFileDialog({"Salvar eventos", "csv"});
        QVERIFY(chosen);
        QCOMPARE(QString::fromStdString(*chosen), dir_.filePath("run1.csv"));
    }

    void cancelledDialogChoosesNothing() {
        OnDialog<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        // The literal is cut after \xE7 because a hex escape takes every hex digit that follows,
        // and the "ad" of "ado" would be read as part of it.
        QVERIFY(
            !host_.SaveFileDialog({"Salvar log (tra\xE7"
                                   "ado)",
                                   "log"}));
        OnDialog<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QVERIFY(!host_.OpenFileDialog({"Carregar arquivo de eventos", "csv"}));
    }

    void openDialogTakesAnExistingFile() {
        // The dialog's mode is ExistingFile, so the file has to be on disk before it can be
        // accepted; an empty one is enough.
        QFile file(dir_.filePath("events.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        OnDialog<QFileDialog>([this](QFileDialog* dialog) {
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            QCOMPARE(dialog->nameFilters(),
                     (QStringList{"Arquivos .csv (*.csv)", "Todos os arquivos (*)"}));
            // The name ends in .txt, which the *.csv filter does not match, so the test changes to
            // the filter for every file before selecting it.
            dialog->selectNameFilter("Todos os arquivos (*)");
            dialog->setDirectory(dir_.path());
            dialog->selectFile("events.txt");
            static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
        });
        const auto chosen = host_.OpenFileDialog({"Carregar arquivo de eventos", "csv"});
        QVERIFY(chosen);
        QCOMPARE(QString::fromStdString(*chosen), dir_.filePath("events.txt"));
    }

    void dialogsSayWhatTheyAreForAndShowTheWindowFirst_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("ext");
        // Chooses the host method for the row: true opens the save dialog, false the open dialog.
        QTest::addColumn<bool>("save");
        QTest::newRow("events") << "Salvar eventos"
                                << "csv" << true;
        QTest::newRow("trace log") << u"Salvar log (tra\u00e7ado)"_qs << "log" << true;
        QTest::newRow("report") << u"Salvar relat\u00f3rio final"_qs << "fim" << true;
        QTest::newRow("load") << "Carregar arquivo de eventos"
                              << "csv" << false;
    }
    void dialogsSayWhatTheyAreForAndShowTheWindowFirst() {
        QFETCH(QString, title);
        QFETCH(QString, ext);
        QFETCH(bool, save);
        const int before = refreshes_;
        QString shownTitle;
        QStringList filters;
        QString selected;
        // Starts at a value the test does not expect, so a check that never ran cannot pass for
        // one refresh.
        int refreshesWhileOpen = -1;
        // The values are copied out and compared after the host call, where a failed comparison
        // ends the test itself and not just this lambda.
        OnDialog<QFileDialog>([&](QFileDialog* dialog) {
            shownTitle = dialog->windowTitle();
            filters = dialog->nameFilters();
            selected = dialog->selectedNameFilter();
            refreshesWhileOpen = refreshes_ - before;
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            dialog->reject();
        });
        const zemri::FileDialogRequest request{title.toLatin1().toStdString(), ext.toStdString()};
        QVERIFY(!(save ? host_.SaveFileDialog(request) : host_.OpenFileDialog(request)));
        QCOMPARE(shownTitle, title);
        // arg fills both places, so "fim" gives "Arquivos .fim (*.fim)".
        QCOMPARE(filters,
                 (QStringList{QString("Arquivos .%1 (*.%1)").arg(ext), "Todos os arquivos (*)"}));
        QCOMPARE(selected, filters.first());
        QCOMPARE(refreshesWhileOpen, 1);
    }

    void nextDialogOpensInTheFolderUsedLast() {
        QTemporaryDir other;
        QVERIFY(other.isValid());
        QString firstFolder, secondFolder;
        OnDialog<QFileDialog>([&](QFileDialog* dialog) {
            // Read before the folder is changed and later required to differ from other, so that
            // the second dialog's folder can only match because the first one was accepted there.
            firstFolder = dialog->directory().absolutePath();
            dialog->setDirectory(other.path());
            dialog->selectFile("kept");
            static_cast<QDialog*>(dialog)->accept();
        });
        QVERIFY(host_.SaveFileDialog({"Salvar eventos", "csv"}));
        OnDialog<QFileDialog>([&](QFileDialog* dialog) {
            secondFolder = dialog->directory().absolutePath();
            dialog->reject();
        });
        // The folder was chosen in a save dialog and is looked for in an open dialog: both kinds
        // share it.
        QVERIFY(!host_.OpenFileDialog({"Carregar arquivo de eventos", "csv"}));
        QVERIFY(firstFolder != QDir(other.path()).absolutePath());
        QCOMPARE(secondFolder, QDir(other.path()).absolutePath());
        QCOMPARE(host_.LastFolder(), QDir(other.path()).absolutePath());
        // A cancelled dialog keeps the folder.
        OnDialog<QFileDialog>([&](QFileDialog* dialog) {
            dialog->setDirectory(dir_.path());
            dialog->reject();
        });
        QVERIFY(!host_.OpenFileDialog({"Carregar arquivo de eventos", "csv"}));
        QCOMPARE(host_.LastFolder(), QDir(other.path()).absolutePath());
    }

    void dialogsSpeakPortuguese() {
        // This slot runs before the close question's test, so the translation is already installed
        // when that test compares Portuguese captions.
        QVERIFY2(zemri::app::InstallDialogTranslation(), "qtbase_pt_BR.qm is not installed");
        QString lookIn, cancel;
        OnDialog<QFileDialog>([&](QFileDialog* dialog) {
            lookIn = dialog->labelText(QFileDialog::LookIn);
            cancel = dialog->labelText(QFileDialog::Reject);
            dialog->reject();
        });
        QVERIFY(!host_.OpenFileDialog({"Carregar arquivo de eventos", "csv"}));
        QCOMPARE(lookIn, QCoreApplication::translate("QFileDialog", "Look in:"));
        // translate returns the source text when it finds no translation, so the comparison above
        // would also hold with nothing translated; this one rules that out.
        QVERIFY2(lookIn != "Look in:", qPrintable(lookIn));
        QVERIFY2(cancel.contains("Cancelar"), qPrintable(cancel));
    }

    void closeQuestionOffersSaveDiscardAndCancel_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer");
        QTest::newRow("save") << "Save" << int(zemri::CloseAnswer::Save);
        QTest::newRow("discard") << "Discard" << int(zemri::CloseAnswer::Discard);
        QTest::newRow("cancel") << "Cancel" << int(zemri::CloseAnswer::Cancel);
        // An empty button name makes the test press Escape instead of clicking, and the answer
        // must be the same as for Cancel.
        QTest::newRow("closed with Escape") << "" << int(zemri::CloseAnswer::Cancel);
    }
    void closeQuestionOffersSaveDiscardAndCancel() {
        QFETCH(QString, button);
        QFETCH(int, answer);
        QString title, text;
        QStringList captions;
        OnDialog<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            for (QAbstractButton* b : box->buttons()) captions << b->text();
            if (button.isEmpty())
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->findChild<QAbstractButton*>(button)->click();
        });
        QCOMPARE(int(host_.AskBeforeClose("Zemri+", "Salvar?")), answer);
        QCOMPARE(title, QString("Zemri+"));
        QCOMPARE(text, QString("Salvar?"));
        // Sorting frees the comparison from the order in which the box lists its buttons.
        captions.sort();
        QCOMPARE(captions, (QStringList{"&Cancelar", "&Descartar", "&Salvar"}));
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
        // The message is Latin-1 too: byte E7 must appear as U+00E7. The quote after it is no hex
        // digit, so this literal needs no cut.
        host_.ShowMessage("Zemri+", "'a\xE7' is not a valid integer value.");
        QCOMPARE(title, QString("Zemri+"));
        QCOMPARE(text, u"'a\u00e7' is not a valid integer value."_qs);
        QCOMPARE(refreshesWhileOpen, 1);
    }

    void processMessagesRefreshesAndHandlesPendingEvents() {
        const int before = refreshes_;
        bool handled = false;
        // A queued call waits in the event queue even within the same thread, so handled can turn
        // true only once ProcessMessages has events delivered.
        QMetaObject::invokeMethod(
            &window_, [&handled] { handled = true; }, Qt::QueuedConnection);
        host_.ProcessMessages();
        QVERIFY(handled);
        QCOMPARE(refreshes_ - before, 1);
    }
};

// QTEST_MAIN creates the application before the test object, which the QWidget member needs.
QTEST_MAIN(QtFormHostTest)
#include "qt_form_host_test.moc"
