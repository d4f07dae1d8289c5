// Long actions in the real window with its own host: a long replay shows its
// progress dialog and Cancel ends it part way; clicks sent during a replay
// are neither acted on nor recorded afterwards; a learner that runs for
// longer than a second is shown with Stop, which ends it; closing the window
// during a replay stops the replay first.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "app/event_list_view.h"
#include "app/main_window.h"
#include "app/program_running_dialog.h"
#include "app/qt_form_host.h"
#include "app/replay_progress_dialog.h"
#include "form/form1.h"
#include "learning/program_launcher.h"

using zemri::TForm1;
using zemri::app::MainWindow;
using zemri::app::QtFormHost;

namespace {

// The window's host with the open dialog answered by the test.
class TestHost : public QtFormHost {
public:
    std::string fileToOpen;
    std::optional<std::string> OpenFileDialog(const zemri::FileDialogRequest&) override {
        return fileToOpen;
    }
};

// A learner in the process that takes a little while; every run is counted.
class SlowLauncher : public zemri::ProgramLauncher {
public:
    std::function<void()> duringRun;
    int runs = 0;
    std::optional<std::string> Run(const std::string&, const std::string&) override {
        ++runs;
        if (duringRun) duringRun();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return std::string();
    }
};

// lines lines: sensor clicks, and an execute press in every 100.
void WriteEventFile(const QString& name, int lines) {
    std::ofstream out(name.toStdString(), std::ios::binary);
    for (int k = 1; k <= lines; ++k) {
        if (k % 100 == 0)
            out << "Atuador;Ex\r\n";
        else
            out << "Sensor_" << (k % 6) + 1 << ";"
                << "ABC"[k % 3] << "\r\n";
    }
}

// The entry the replay records for line k (1-based) of that file.
QString EntryOfLine(int k) {
    if (k % 100 == 0) return QStringLiteral("Atuador, Ex");
    return QStringLiteral("Sensor_%1, %2").arg((k % 6) + 1).arg(QChar("ABC"[k % 3]));
}

// Runs step every few milliseconds while the event loop turns, until it
// returns true.
void Repeat(QObject* owner, std::function<bool()> step) {
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        if (step()) timer->deleteLater();
    });
    timer->start(5);
}

}  // namespace

class LongRunsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<TestHost> host_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<MainWindow> window_;
    SlowLauncher launcher_;

    void Start(const std::string& programDir = {}) {
        host_ = std::make_unique<TestHost>();
        form_ = std::make_unique<TForm1>(*host_, programDir);
        window_ = std::make_unique<MainWindow>(*form_);
        host_->SetWindow(window_.get(), [this] { window_->RefreshFromForm(); });
        window_->SetStopRequest([this] { host_->RequestStop(); });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void Load(const QString& file) {
        host_->fileToOpen = file.toStdString();
        window_->findChild<QAction*>("Log1")->trigger();
        QTest::mouseClick(window_->findChild<QPushButton*>("Button4"), Qt::LeftButton);
    }
    QRadioButton* Radio(int n) const {
        return window_->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n));
    }

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        std::filesystem::current_path(dir_.path().toStdString());
        launcher_ = SlowLauncher();
    }
    void cleanup() {
        window_.reset();
        form_.reset();
        host_.reset();
    }

    void cancelEndsALongReplayPartWayAndTheLoadCommandGoesOn() {
        Start();
        form_->SetProgramLauncher(launcher_);
        form_->Edit1 = "1";  // a learning run at every uncovered press
        const int total = 40000;
        WriteEventFile(dir_.filePath("long.csv"), total);
        QString label;
        int valueAtCancel = -1;
        Repeat(window_.get(), [&] {
            zemri::app::ReplayProgressDialog* dialog = host_->ReplayDialog();
            if (!dialog || !dialog->isVisible() || form_->ListBox1.Count() < 10000) return false;
            label = dialog->labelText();
            valueAtCancel = dialog->value();
            auto* cancel = dialog->findChild<QPushButton*>();
            QTest::mouseClick(cancel, Qt::LeftButton);
            return true;
        });
        Load(dir_.filePath("long.csv"));

        const int replayed = form_->ListBox1.Count();
        QVERIFY2(replayed >= 10000 && replayed < total, qPrintable(QString::number(replayed)));
        QVERIFY(label.contains(QLocale().toString(total)));
        QVERIFY(label.contains(QStringLiteral("Aprendizados")));
        QVERIFY2(valueAtCancel > 0 && valueAtCancel < 1000,
                 qPrintable(QString::number(valueAtCancel)));
        // What was replayed stays, in file order, with its learning runs.
        auto* list = window_->EventSequence();
        QCOMPARE(list->Count(), replayed);
        for (const int k : {1, 100, replayed / 2, replayed})
            QCOMPARE(list->Line(k - 1), EntryOfLine(k));
        QCOMPARE(window_->findChild<QLabel*>("StatusBar1")->text(),
                 QStringLiteral("Eventos = %1").arg(replayed));
        QCOMPARE(launcher_.runs, 2 * (replayed / 100));
        // The rest of the load command ran: panel hidden, report shown.
        QVERIFY(!form_->Panel2Visible);
        QVERIFY(form_->Panel3Visible);
        QVERIFY(!host_->ReplayDialog());
    }

    void aShortFileShowsNoDialog() {
        Start();
        form_->SetProgramLauncher(launcher_);
        WriteEventFile(dir_.filePath("short.csv"), 1000);
        bool dialogSeen = false;
        launcher_.duringRun = [&] { dialogSeen = dialogSeen || host_->ReplayDialog(); };
        form_->Edit1 = "1";
        Load(dir_.filePath("short.csv"));
        QCOMPARE(form_->ListBox1.Count(), 1000);
        QCOMPARE(launcher_.runs, 20);
        QVERIFY(!dialogSeen);
    }

    void clicksSentDuringAReplayAreNotRecorded_data() {
        QTest::addColumn<int>("lines");
        QTest::newRow("long file, with the dialog") << 20000;
        QTest::newRow("short file, no dialog") << 1000;
    }
    void clicksSentDuringAReplayAreNotRecorded() {
        QFETCH(int, lines);
        Start();
        form_->SetProgramLauncher(launcher_);
        form_->Edit1 = "1";
        WriteEventFile(dir_.filePath("run.csv"), lines);
        // During the replay: a click and a key delivered at once, and clicks
        // left in the queue, on a sensor value and on the execute button.
        // In the last learning run: nothing of the replay lets the window
        // handle its queue after it.
        bool sent = false;
        launcher_.duringRun = [&] {
            if (sent || launcher_.runs != 2 * (lines / 100)) return;
            sent = true;
            QTest::mouseClick(Radio(5), Qt::LeftButton);
            // The execute press's key, from anywhere in the window.
            QTest::keyClick(window_.get(), Qt::Key_Return, Qt::ControlModifier);
            QWidget* execute = window_->findChild<QWidget*>("Button1");
            const QPointF at(4, 4);
            for (QWidget* target : {static_cast<QWidget*>(Radio(6)), execute}) {
                QCoreApplication::postEvent(
                    target, new QMouseEvent(QEvent::MouseButtonPress, at, target->mapToGlobal(at),
                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
                QCoreApplication::postEvent(
                    target, new QMouseEvent(QEvent::MouseButtonRelease, at, target->mapToGlobal(at),
                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
            }
        };
        Load(dir_.filePath("run.csv"));
        QVERIFY(sent);
        QCoreApplication::processEvents();
        QCOMPARE(form_->ListBox1.Count(), lines);
        QCOMPARE(window_->EventSequence()->Count(), lines);
        QCOMPARE(window_->EventSequence()->Line(lines - 1), EntryOfLine(lines));
        QVERIFY(!form_->EventsUnsaved);
        // The radio buttons show the plant as the replay left it.
        QCOMPARE(Radio(5)->isChecked(), form_->plant.IsSelected(1, 1));
        QCOMPARE(Radio(6)->isChecked(), form_->plant.IsSelected(1, 2));
        // The window takes clicks again once the command has ended.
        QTest::mouseClick(window_->findChild<QWidget*>("Button1"), Qt::LeftButton);
        QCOMPARE(form_->ListBox1.Count(), lines + 1);
    }

    void stopEndsALearnerThatRunsLong() {
        // A stand-in learner that would sleep for a minute.
        const std::filesystem::path programs = dir_.filePath("programs").toStdString();
        std::filesystem::create_directories(programs);
        std::ofstream(programs / "c4.5") << "#!/bin/sh\nsleep 60\n";
        std::filesystem::permissions(programs / "c4.5", std::filesystem::perms::owner_all);
        Start(programs.string());
        form_->Edit1 = "1";
        QString shown;
        QString message;
        Repeat(window_.get(), [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
                return true;
            }
            zemri::app::ProgramRunningDialog* dialog = host_->ProgramDialog();
            if (dialog && dialog->isVisible() && shown.isEmpty()) {
                shown = dialog->labelText();
                QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
            }
            return false;
        });
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(window_->findChild<QWidget*>("Button1"), Qt::LeftButton);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        QVERIFY2(shown.startsWith(QStringLiteral("Executando c4.5.exe")), qPrintable(shown));
        QCOMPARE(message, QStringLiteral("c4.5.exe was stopped."));
        QVERIFY2(seconds < 30, "stopped, not waited for");
        // Nothing is lost: the press is recorded and its snapshot stored.
        QCOMPARE(form_->ListBox1.Count(), 2);
        QCOMPARE(form_->Memo3.Count(), 1);
        QVERIFY(!host_->ProgramDialog());
    }

    void closingDuringAReplayStopsItFirst() {
        Start();
        form_->SetProgramLauncher(launcher_);
        form_->Edit1 = "1";
        const int total = 40000;
        WriteEventFile(dir_.filePath("long.csv"), total);
        bool closedAtOnce = true;
        Repeat(window_.get(), [&] {
            if (form_->ListBox1.Count() < 5000) return false;
            closedAtOnce = window_->close();
            return true;
        });
        Load(dir_.filePath("long.csv"));
        QVERIFY(!closedAtOnce);
        QVERIFY(form_->ListBox1.Count() < total);
        QVERIFY(!window_->isVisible());
    }
};

QTEST_MAIN(LongRunsTest)
#include "long_runs_test.moc"
