// The main window driven as the operator drives it: clicks on the real radio
// buttons, the execute button, the popup commands and the panels' buttons,
// and typing into the views and fields; the lists and the status line are
// read back from the widgets.
#include "app/main_window.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <memory>

#include "app/event_list_view.h"
#include "app/first_tab_page.h"
#include "app/page_control.h"
#include "app/text_list_view.h"
#include "form/form1.h"
#include "learning/program_launcher.h"
#include "support/fake_host.h"
#include "window_fixture.h"

using zemri::TForm1;
using zemri::app::MainWindow;
using zemri::app::TextListView;
using zemri::testing::FakeHost;

// Qt Test runs each private slot as a test and calls init() and cleanup() around every test and
// every data row, so no test sees another's clicks. A test drives the widgets by object name and
// then compares three sides: what the widgets show, what form_ holds, and what host_ recorded.
// Answers for host_'s dialogs are queued before the action that opens the dialog.
class MainWindowTest : public WindowFixture {
    Q_OBJECT

    QRadioButton* Radio(int n) const { return Find<QRadioButton>(QString("RadioButton%1").arg(n)); }
    // Fires the action directly, without opening the popup menu, so a command can be given from
    // whatever tab is in front and also from inside a running action.
    void Trigger(const char* command) { Find<QAction>(command)->trigger(); }
    // Typing any character, also those QTest::keyClicks has no key for.
    static void Type(QWidget* widget, const QString& text) {
        // The character travels as the event's text and the key code carries nothing. Each QChar
        // is one UTF-16 unit, so a letter outside the basic plane would arrive as two separate
        // halves.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Reads the lines back through the view's own Count() and Line(), not from form_->ListBox1, so
    // a comparison also proves that the window was refreshed after the action.
    QStringList Events() const {
        QStringList lines;
        auto* list = window_->EventSequence();
        for (int i = 0; i < list->Count(); ++i) lines << list->Line(i);
        return lines;
    }
    QString Status() const { return Find<QLabel>("StatusBar1")->text(); }
    // Blocks are joined by '\n', and a filled view keeps an empty last block for the operator to
    // type in. One stored line therefore reads back as "line\n", which is why the expected texts
    // end in a line break.
    QString ViewText(const char* name) const { return window_->View(name)->toPlainText(); }
    // isVisible() also depends on every ancestor: a widget on a tab page that is not in front
    // reports false even when it was not hidden itself. Ask only while its page is shown.
    bool Shown(const char* name) const { return Find<QWidget>(name)->isVisible(); }

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void startsAsTheFormIsBuilt() {
        QCOMPARE(window_->windowTitle(), QString("Plorvenda - Zemri+   v3.7"));
        QCOMPARE(window_->size(), QSize(955, 703));
        const QStringList tabs{"Eventos e regras", "Log - Algoritmo c4.5",
                               "Log - c4.5 Rules", "Arquivos  (File Stem)",
                               "Descartados",      u"Evolu\u00e7\u00e3o"_qs};
        // QCOMPARE leaves the test on a mismatch, so the count is settled before the loop indexes
        // the tabs.
        QCOMPARE(window_->Pages()->count(), tabs.size());
        for (int k = 0; k < tabs.size(); ++k) QCOMPARE(window_->Pages()->tabText(k), tabs[k]);
        QCOMPARE(window_->Pages()->currentIndex(), 0);

        // The list does not start empty. This one line is the baseline for the later tests: they
        // skip it with mid(1) or count it in, as in two events after the first click.
        QCOMPARE(Events(), QStringList{"Atuador, A_"});
        QCOMPARE(Status(), QString("Eventos = 1"));
        QCOMPARE(window_->EventSequence()->toolTip(),
                 u"PARA APAGAR TODAS AS TELAS, CLIQUE COM O BOT\u00c3O DIREITO DO MOUSE"_qs);
        // One button for each group: 1 is the actuator's A_, the others are the B of the six
        // sensors. Together they give the snapshot "B, B, B, B, B, B, A_" that the execute button
        // stores when nothing else was clicked.
        for (int n : {1, 5, 8, 11, 14, 17, 21})
            QVERIFY2(Radio(n)->isChecked(), qPrintable(QString::number(n)));
        QVERIFY(Shown("Image3"));
        QVERIFY(!Shown("Image1"));
        QVERIFY(!Shown("Image2"));
        for (const char* hidden : {"Panel1", "Panel2", "Panel3", "Memo10"})
            QVERIFY2(!Shown(hidden), hidden);
        QCOMPARE(Find<QLineEdit>("MaskEdit1")->displayText(), QString("00:00:05"));
        QCOMPARE(Find<QLineEdit>("Edit1")->text(), QString("20"));
        QVERIFY(Find<QCheckBox>("CheckBox6")->isChecked());
        QVERIFY(!Find<QCheckBox>("CheckBox1")->isChecked());
        // Building and showing the window is no typing by the operator.
        for (int k = window_->Pages()->count() - 1; k >= 0; --k)
            window_->Pages()->setCurrentIndex(k);
        for (auto* view : window_->findChildren<TextListView*>())
            QVERIFY2(!view->HasTypedText(), qPrintable(view->objectName()));
    }

    void listsHaveTheirColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        // Taken from the running application's palette, since these two colours depend on the
        // platform and style; the other lists have fixed colours.
        const QColor window = QGuiApplication::palette().color(QPalette::Base);
        const QColor tooltip = QGuiApplication::palette().color(QPalette::ToolTipBase);
        // A string literal streamed into a row is stored as a QString, so the column is declared
        // as QString. QFETCH stops the program when the type it asks for differs from the
        // column's.
        QTest::newRow("event sequence") << "ListBox1" << QColor(166, 202, 240);
        QTest::newRow("event store") << "Memo3" << QColor(192, 220, 192);
        QTest::newRow("discarded events") << "Memo6" << QColor(192, 220, 192);
        QTest::newRow("embryonic rules") << "Memo7" << tooltip;
        QTest::newRow("discarded embryonic rules") << "Memo8" << tooltip;
        for (const char* name : {"Memo1", "Memo2", "Memo4", "Memo5", "Memo9", "Memo11"})
            QTest::newRow(name) << name << window;
    }
    void listsHaveTheirColours() {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QCOMPARE(Find<QWidget>(name)->palette().color(QPalette::Base), colour);
    }

    void captionsFitTheirControls() {
        // On the hidden panels too, as they will be shown.
        for (const char* command : {"Oppoes1", "Log1"}) Trigger(command);
        // Collects every caption that is too wide, so that one failure names them all.
        QStringList cut;
        for (auto* button : window_->findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty()) continue;
            // A push button's size hint includes the style's generous padding, so its text is
            // measured instead with 8 pixels to spare: a text 60 wide needs a button of at least
            // 68. Radio buttons and check boxes use the hint, because it counts the indicator
            // beside the text.
            const bool fits =
                qobject_cast<QPushButton*>(button)
                    ? button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width()
                    : button->sizeHint().width() <= button->width();
            if (!fits) cut << button->text();
        }
        for (auto* label : window_->findChildren<QLabel*>()) {
            // A label that wraps fits by growing in height, so the width of its hint proves
            // nothing.
            if (label->text().isEmpty() || label->wordWrap()) continue;
            if (label->sizeHint().width() > label->width()) cut << label->text();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
    }

    void sensorClickRecordsItsEvent() {
        Click(Radio(13));
        QCOMPARE(Events(), (QStringList{"Atuador, A_", "Sensor_4, A"}));
        QCOMPARE(Status(), QString("Eventos = 2"));
        Click(Radio(13));  // already selected: nothing happens
        QCOMPARE(Events().size(), 2);
        QCOMPARE(Status(), QString("Eventos = 2"));
        // Sensor 6 starts on button 21. Selecting 24 has to release 21 and reach the form as well,
        // so the buttons, the event list and SelectedValue() are compared with one another.
        Click(Radio(24));
        QCOMPARE(Events().last(), QString("Sensor_6, E"));
        QVERIFY(Radio(24)->isChecked());
        QVERIFY(!Radio(21)->isChecked());
        QCOMPARE(form_->SelectedValue(6), "E");
    }

    void actuatorClickSwitchesThePicture_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("picture");
        QTest::newRow("B_ shows the yellow light") << 2 << "Atuador, B_"
                                                   << "Image1";
        QTest::newRow("C_ shows the green light") << 3 << "Atuador, C_"
                                                  << "Image2";
    }
    void actuatorClickSwitchesThePicture() {
        QFETCH(int, button);
        QFETCH(QString, event);
        QFETCH(QString, picture);
        Click(Radio(button));
        QCOMPARE(Events().last(), event);
        // All three pictures are checked, so exactly one may be shown. For the B_ row Image1 is
        // visible while Image2 and Image3 are not.
        for (const char* image : {"Image1", "Image2", "Image3"})
            QCOMPARE(Shown(image), picture == image);
        // Going back to A_ is a change again, so it is recorded a second time and brings the first
        // picture back.
        Click(Radio(1));
        QCOMPARE(Events().last(), QString("Atuador, A_"));
        QVERIFY(Shown("Image3"));
        QVERIFY(!Shown(qPrintable(picture)));
    }

    void executeButtonStoresTheSnapshot() {
        Click(Radio(6));
        Click("Button1");
        // A press is an event of its own and comes after the click before it. The snapshot then
        // lists the six sensor values in order and the actuator last: button 6 set Sensor_1 to C
        // and the rest kept their starting values, giving "C, B, B, B, B, B, A_".
        QCOMPARE(Events().mid(1), (QStringList{"Sensor_1, C", "Atuador, Ex"}));
        QCOMPARE(Status(), QString("Eventos = 3"));
        QCOMPARE(ViewText("Memo3"), QString("C, B, B, B, B, B, A_\n"));
        QCOMPARE(ViewText("Memo4").split('\n').first(), QString("A_, B_, C_."));
        QVERIFY(host_->messages.empty());
    }

    void loadCommandReplaysTheChosenFileAndShowsTheReport() {
        // "Log", then "Carregar arquivo Excel" with a file name given to the
        // open dialog: the replay fills the lists, the file panel closes and
        // the report panel shows the totals.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString name = folder.filePath("run.csv");
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file separates name and value with ';' where the list shows ", ". One line ends in a
        // bare "\n" among "\r\n" endings, and both must be accepted. Sensor_9 has no place in the
        // six-sensor snapshot but must still be listed.
        file.write("Sensor_1;A\r\nAtuador;C_\r\nSensor_6;E\nAtuador;Ex\r\nSensor_9;A\r\n");
        file.close();
        host_->openAnswers.push_back(name.toStdString());

        Trigger("Log1");
        QVERIFY(Shown("Panel2"));
        Click("Button4");

        // The replay replaces the list: the starting "Atuador, A_" is gone and five lines remain,
        // not six.
        QCOMPARE(Events(), (QStringList{"Sensor_1, A", "Atuador, C_", "Sensor_6, E", "Atuador, Ex",
                                        "Sensor_9, A"}));
        QCOMPARE(Status(), QString("Eventos = 5"));
        // The replay moves the plant too, so the radio buttons and the picture must follow the
        // last value read for each name.
        QVERIFY(Radio(4)->isChecked());
        QVERIFY(Radio(3)->isChecked());
        QVERIFY(Radio(24)->isChecked());
        QVERIFY(Shown("Image2"));
        // Stored when the replay reaches "Atuador;Ex": A comes from Sensor_1, E from Sensor_6 and
        // C_ from the actuator, while the four sensors the file did not name before that line keep
        // B.
        QCOMPARE(ViewText("Memo3"), QString("A, B, B, B, B, E, C_\n"));
        QVERIFY(!Shown("Panel2"));
        QVERIFY(Shown("Panel3"));
        const QString report = ViewText("Memo11");
        QVERIFY2(
            report.startsWith(QString::fromUtf8("\n\nTOTAIS:\nREGRAS EMBRIONÁRIAS CRIADAS = 0\n")),
            qPrintable(report));
        QVERIFY(report.contains("REGRAS ATIVAS DESCARTADAS = 0"));
        QVERIFY(host_->messages.empty());

        Click(Radio(5));  // the panel is hidden again: clicks are recorded
        QCOMPARE(Events().last(), QString("Sensor_1, B"));
    }

    void popupCommandsShowAndHideThePanels() {
        Trigger("Oppoes1");
        QVERIFY(Shown("Panel1"));
        Click("Button2");
        QVERIFY(!Shown("Panel1"));

        Trigger("Log1");
        QVERIFY(Shown("Panel2"));
        Click(Radio(9));  // the plant changes, nothing is recorded
        QVERIFY(Radio(9)->isChecked());
        QCOMPARE(Events().size(), 1);
        QCOMPARE(Status(), QString("Eventos = 1"));
        Click("Button3");
        QVERIFY(!Shown("Panel2"));
        // The file panel stops recording only while it is open, so the first click after closing
        // it counts again.
        Click(Radio(7));
        QCOMPARE(Events().last(), QString("Sensor_2, A"));

        Trigger("ApagaTelas1");
        QCOMPARE(Events(), QStringList{});
        QCOMPARE(Status(), QString("Eventos = 0"));
        QVERIFY(Radio(7)->isChecked());  // the plant keeps its selection
        // The count starts from nothing after the clearing. No starting line is put back, so this
        // click is the only event.
        Click(Radio(2));
        QCOMPARE(Events(), QStringList{"Atuador, B_"});

        Trigger("RelatrioFinal1");
        QVERIFY(Shown("Panel3"));
        QVERIFY(!ViewText("Memo11").isEmpty());
        // Closing the report also empties its text, which keeps an old report from staying in the
        // view.
        Click("Button6");
        QVERIFY(!Shown("Panel3"));
        QCOMPARE(ViewText("Memo11"), QString());
        QVERIFY(host_->messages.empty());
    }

    void panelCommandsBringTheFirstTabToTheFront_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("panel");
        QTest::newRow("options") << "Oppoes1"
                                 << "Panel1";
        QTest::newRow("file panel") << "Log1"
                                    << "Panel2";
        QTest::newRow("final report") << "RelatrioFinal1"
                                      << "Panel3";
    }
    void panelCommandsBringTheFirstTabToTheFront() {
        QFETCH(QString, command);
        QFETCH(QString, panel);
        // From every other tab, in a window small enough that the first tab
        // scrolls: the panel comes into sight.
        window_->resize(600, 400);
        // Starts at 1 because the first tab is the target. Each pass ends on the first tab and the
        // next one leaves it again. The panel is not closed in between, so later passes give the
        // command with the panel already open.
        for (int k = 1; k < window_->Pages()->count(); ++k) {
            window_->Pages()->setCurrentIndex(k);
            Trigger(qPrintable(command));
            QCOMPARE(window_->Pages()->currentIndex(), 0);
            QWidget* shown = Find<QWidget>(panel);
            QVERIFY(shown->isVisible());
            QWidget* viewport = window_->FirstTabArea()->viewport();
            // isVisible() stays true for a widget scrolled out of sight. The panel's rectangle is
            // therefore mapped into the scroll area's viewport and must overlap it; a partial
            // overlap is enough.
            const QRect seen(shown->mapTo(viewport, QPoint(0, 0)), shown->size());
            QVERIFY2(viewport->rect().intersects(seen), qPrintable(panel));
        }
        QCOMPARE(window_->Pages()->currentIndex(), 0);
        // Apaga Telas works on the tab it is chosen on.
        window_->Pages()->setCurrentIndex(2);
        Trigger("ApagaTelas1");
        QCOMPARE(window_->Pages()->currentIndex(), 2);
    }

    void executeButtonIsNamedAndHasItsKeys() {
        auto* execute = Find<QPushButton>("Button1");
        QCOMPARE(execute->text(), QString());
        // The button has no caption, so screen readers depend on the accessible name, and the
        // tooltip is where the keys are shown.
        QCOMPARE(execute->accessibleName(), QString("Executar"));
        QCOMPARE(execute->toolTip(), QString("Executar (Ctrl+Return, F5)"));

        // Qt delivers shortcuts only in the active window, so the key presses below would not
        // reach the button without this wait.
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Ctrl+Return from inside a text view presses it and adds no line.
        TextListView* active = window_->View("Memo2");
        active->setFocus();
        QTest::keyClick(active, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(Events().last(), QString("Atuador, Ex"));
        QCOMPARE(ViewText("Memo3"), QString("B, B, B, B, B, B, A_\n"));
        QCOMPARE(active->toPlainText(), QString());
        // F5 from another tab.
        window_->Pages()->setCurrentIndex(3);
        // Sent to the tab widget while the fourth page is in front, so the key must work with the
        // first page hidden. Three events are the starting line and two presses; the plain Return
        // further down must leave it at three.
        QTest::keyClick(window_->Pages(), Qt::Key_F5);
        QCOMPARE(Events().size(), 3);
        QCOMPARE(Events().last(), QString("Atuador, Ex"));
        // Return alone is a line break in a text view, no press.
        window_->Pages()->setCurrentIndex(0);
        active->setFocus();
        QTest::keyClick(active, Qt::Key_Return);
        QCOMPARE(Events().size(), 3);
    }

    void closingAsksToSaveClicksNeverSaved() {
        // Nothing clicked: the window closes without a question.
        QVERIFY(window_->close());
        QVERIFY(host_->closeQuestions.empty());
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

        Click(Radio(4));
        // The answer must be in place before close(), which asks its question before it returns.
        host_->closeAnswers = {zemri::CloseAnswer::Cancel};
        QVERIFY(!window_->close());
        QVERIFY(window_->isVisible());
        QCOMPARE(host_->closeQuestions.size(), 1u);
        // The fake host keeps a question as text with '|' between its fields, and the first field
        // is the caption.
        QCOMPARE(QString::fromStdString(host_->closeQuestions[0]).section('|', 0, 0),
                 QString("Zemri+"));

        // Saving first, with the file panel's save.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString name = folder.filePath("closing.csv");
        host_->closeAnswers = {zemri::CloseAnswer::Save};
        host_->saveAnswers = {std::nullopt};  // the dialog cancelled: the window stays
        QVERIFY(!window_->close());
        host_->closeAnswers = {zemri::CloseAnswer::Save};
        host_->saveAnswers = {name.toStdString()};
        QVERIFY(window_->close());
        QVERIFY(!window_->isVisible());
        QFile saved(name);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file holds the whole list, including the starting event that the operator did not
        // click, with ';' as separator and "\r\n" at each line end.
        QCOMPARE(saved.readAll(), QByteArray("Atuador;A_\r\nSensor_1;A\r\n"));
        // Two entries, because the cancelled save dialog was opened as well.
        QCOMPARE(host_->saveTitles, (std::vector<std::string>{"Salvar eventos", "Salvar eventos"}));

        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The save settled the earlier clicks, so a new one is needed before closing asks again.
        Click(Radio(5));
        host_->closeAnswers = {zemri::CloseAnswer::Discard};
        QVERIFY(window_->close());
        // One question each for Cancel, the save that was cancelled, the save that succeeded and
        // Discard. The very first close asked none.
        QCOMPARE(host_->closeQuestions.size(), 4u);
    }

    void closingDuringALearningRunStopsItAndClosesAfterwards() {
        // Stands in for the outside programs. Run() is called while the button's action is still
        // on the stack, so whatever duringRun does happens in the middle of that action.
        struct ClosingLauncher : zemri::ProgramLauncher {
            std::function<void()> duringRun;
            std::optional<std::string> Run(const std::string&, const std::string&) override {
                duringRun();
                return std::string();
            }
        } launcher;
        bool closed = true;
        bool visibleAfterClose = false;
        launcher.duringRun = [&] {
            // close() has to return false here and leave the window up, since the action that is
            // running still uses it. The request is kept and carried out once the action ends.
            closed = window_->close();
            visibleAfterClose = window_->isVisible();
        };
        int stops = 0;
        window_->SetStopRequest([&] { ++stops; });
        form_->SetProgramLauncher(launcher);
        // With a batch size of 1 a single stored snapshot is enough to start learning, so one
        // press leads to Run().
        form_->Edit1 = "1";
        host_->closeAnswers = {zemri::CloseAnswer::Discard};
        Click("Button1");
        QVERIFY(!closed);
        QVERIFY(visibleAfterClose);  // not while the action runs
        // At least one, not exactly one: a learning run can start two programs, and each start
        // would call duringRun and ask for a stop again.
        QVERIFY(stops >= 1);         // but the running program is told to stop
        // Once the action has ended the window closes; the press was
        // recorded, so it asks first.
        QVERIFY(!window_->isVisible());
        QCOMPARE(host_->closeQuestions.size(), 1u);
    }

    void rightClickOpensThePopupMenu() {
        QMenu* menu = window_->PopupMenu();
        QStringList commands;
        for (QAction* action : menu->actions()) commands << action->text();
        // Each with its first letter as its accelerator.
        QCOMPARE(commands, (QStringList{"&Apaga Telas", u"&Op\u00e7\u00f5es"_qs, "&Log",
                                        u"&Relat\u00f3rio Final"_qs}));

        // Reports whether the click opened the window's own menu, then hides it so that the next
        // click reaches its widget and not an open popup. The position is given in the widget's
        // coordinates and mapped to the window's.
        auto rightClick = [&](QWidget* widget, QPoint at) {
            // Through the window, as the platform delivers a click.
            QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {},
                              widget->mapTo(window_.get(), at));
            const bool opened = menu->isVisible();
            menu->hide();
            return opened;
        };
        QWidget* list = window_->EventSequence()->viewport();
        QVERIFY2(rightClick(list, list->rect().center()), "event sequence");
        QVERIFY2(rightClick(Radio(10), QPoint(4, 4)), "sensor value");
        QVERIFY2(rightClick(Find<QWidget>("Button1"), QPoint(4, 4)), "execute button");
        QTabBar* tabs = window_->Pages()->tabBar();
        for (int k = 0; k < tabs->count(); ++k) {
            window_->Pages()->setCurrentIndex(k);
            QVERIFY2(rightClick(tabs, tabs->tabRect(k).center()), qPrintable(tabs->tabText(k)));
        }
        // A text view keeps its own editing menu.
        window_->Pages()->setCurrentIndex(0);
        QWidget* store = window_->View("Memo3")->viewport();
        QVERIFY(!rightClick(store, store->rect().center()));
        // The text view's own menu may now be open. Left open, it would hold on to the mouse and
        // keyboard after the test.
        if (QWidget* own = QApplication::activePopupWidget()) own->close();
    }

    void typedTextIsTakenBeforeTheNextAction() {
        // An active rule typed by the operator drives the actuator at the
        // next sensor click.
        TextListView* active = window_->View("Memo2");
        active->setFocus();
        // This goes into the view only; the form does not have the line until the next action
        // takes it over.
        QTest::keyClicks(active, " Sensor_1=A, C_, ativ 0, exc 0");
        Click(Radio(4));
        // The comparison stops before the figure after "ativ", which the rule's use is free to
        // change.
        QVERIFY(form_->Memo2.Get(0).rfind(" Sensor_1=A, C_, ativ ", 0) == 0);
        // The actuator event that the rule causes is listed before the sensor event that set it
        // off. Both come from the one click.
        QCOMPARE(Events().mid(1), (QStringList{"Atuador, C_", "Sensor_1, A"}));
        QVERIFY(Radio(3)->isChecked());
        QVERIFY(!Radio(1)->isChecked());
        QVERIFY(Shown("Image2"));
        QVERIFY(!Shown("Image3"));
        // After the action the view shows the form's version of the line, not the text as it was
        // typed.
        QCOMPARE(ViewText("Memo2"), QString::fromStdString(form_->Memo2.Get(0)) + '\n');
    }

    void typedLineBreaksAndForeignLettersReachTheList() {
        window_->Pages()->setCurrentIndex(4);
        TextListView* discarded = window_->View("Memo6");
        discarded->setFocus();
        QTest::keyClicks(discarded, "a");
        // Shift+Return puts a line separator inside the same block, while Return starts a new
        // block. Both must come out as a break between list lines.
        QTest::keyClick(discarded, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(discarded, "b");
        QTest::keyClick(discarded, Qt::Key_Return);
        Type(discarded, u"\u03a9\u20ac\u00e7"_qs);
        Trigger("Oppoes1");
        // Opening the panel is enough to take the typed text over. The list holds Windows-1252
        // bytes: the euro sign becomes 0x80, the c with cedilla 0xE7, and the omega, which that
        // code page lacks, becomes '?'.
        QCOMPARE(form_->Memo6.Lines(), (std::vector<std::string>{"a", "b", "?\x80\xE7"}));
    }

    void settingThatIsNoNumberIsAcceptedUntilUsed() {
        Trigger("Oppoes1");
        auto* batch = Find<QLineEdit>("Edit1");
        batch->setFocus();
        batch->selectAll();
        QTest::keyClicks(batch, "vinte");
        // Closing the panel takes the text as it stands. The number is not read here, so no
        // message may appear yet.
        Click("Button2");
        QVERIFY(!Shown("Panel1"));
        QVERIFY(host_->messages.empty());
        QCOMPARE(form_->Edit1, "vinte");

        Click("Button1");  // the snapshot is stored, then the batch size is read
        // Exactly one message, held as caption and text with '|' between them. The snapshot and
        // its event were stored before the number was read, so they stay despite the failure.
        QCOMPARE(host_->messages,
                 std::vector<std::string>{"Zemri+|'vinte' is not a valid integer value."});
        QCOMPARE(ViewText("Memo3"), QString("B, B, B, B, B, B, A_\n"));
        QCOMPARE(Events().last(), QString("Atuador, Ex"));
    }

    void switchesReachTheForm() {
        Trigger("Oppoes1");
        Click("CheckBox1");
        // This box starts checked, so the click clears it, while the one above starts clear and
        // becomes set. Both directions are covered.
        Click("CheckBox6");
        QVERIFY(form_->CheckBox1);
        QVERIFY(!form_->CheckBox6);
        Click("Button1");  // the trace switch is on: the snapshot is traced
        // The trace is the stored snapshot followed by ";;". It is written although the trace list
        // itself stays hidden.
        QCOMPARE(form_->Memo10.Get(0), "B, B, B, B, B, B, A_;;");
        QVERIFY(!Shown("Memo10"));

        // A time field shows "_" where no digit is typed yet, and so does
        // the setting.
        auto* before = Find<QLineEdit>("MaskEdit1");
        before->setFocus();
        before->selectAll();
        // Deleting the selection blanks the digits but keeps the mask's colons, so the typed 1
        // lands in the first place and the setting reads "1_:__:__".
        QTest::keyClick(before, Qt::Key_Delete);
        QTest::keyClicks(before, "1");
        QCOMPARE(form_->MaskEdit1, "1_:__:__");
    }

    void clicksDuringALearningRunAreDropped() {
        // A stand-in learner during which the operator clicks away: the
        // window repaints while the outside programs run, but runs no second
        // action inside the first.
        struct ClickingLauncher : zemri::ProgramLauncher {
            std::function<void()> duringRun;
            std::optional<std::string> Run(const std::string& commandLine,
                                           const std::string&) override {
                duringRun();
                return "ran " + commandLine + "\r\n";
            }
        } launcher;
        // Runs from inside Run(), where both the radio button and the clearing command must be
        // refused. Neither may take effect later either, as the event list after the press shows.
        launcher.duringRun = [this] {
            Click(Radio(7));
            Trigger("ApagaTelas1");
        };
        form_->SetProgramLauncher(launcher);
        form_->Edit1 = "1";  // every stored snapshot starts a learning run

        Click("Button1");
        QCOMPARE(Events(), (QStringList{"Atuador, A_", "Atuador, Ex"}));
        // Qt checks a radio button by itself when it is clicked, so a dropped click must also
        // leave the old button checked. Otherwise the window would show a value that the form does
        // not have.
        QVERIFY(Radio(8)->isChecked());
        QVERIFY(!Radio(7)->isChecked());
        QCOMPARE(form_->SelectedValue(2), "B");
        QCOMPARE(ViewText("Memo5"), QString("ran c4.5.exe -f quarto\n"));
        QCOMPARE(ViewText("Memo1"), QString("ran c4.5rules.exe -f quarto\n"));

        Click(Radio(7));  // once the run is over, clicks count again
        QCOMPARE(Events().last(), QString("Sensor_2, A"));
    }

    void refreshAfterClicksTouchesOnlyAppendedLines() {
        // These lines go straight into the form, which does not tell the window, so
        // RefreshFromForm() has to carry them over before the counters are read.
        for (int i = 0; i < 5000; ++i) form_->ListBox1.Add("Sensor_1, A");
        for (int i = 0; i < 3000; ++i) form_->Memo3.Add("A, A, A, A, A, A, A_");
        window_->RefreshFromForm();
        auto* events = window_->EventSequence();
        TextListView* store = window_->View("Memo3");
        const auto eventsAppended = events->AppendedLines();
        const auto storeAppended = store->AppendedLines();
        const auto storeRewritten = store->RewrittenLines();
        // Far above the 3010 snapshots reached below, and set before the first press, so that no
        // learning run adds lines to the lists while they are counted.
        form_->Edit1 = "100000";  // no learning run in between

        for (int i = 0; i < 10; ++i) {
            // Alternates between two values because clicking a selected button records nothing.
            // Sensor_1 starts on button 5, so the first click, on 4, already counts. Ten sensor
            // clicks and ten presses make 20 events and 10 snapshots.
            Click(Radio(i % 2 == 0 ? 4 : 5));
            Click("Button1");
        }
        QCOMPARE(events->AppendedLines() - eventsAppended, 20);
        // Compared with zero and not with an earlier reading: even the load of 5000 lines may only
        // append to the event list. The store's count is compared with its value after the load.
        QCOMPARE(events->RewrittenLines(), 0);
        QCOMPARE(events->Count(), form_->ListBox1.Count());
        QCOMPARE(store->AppendedLines() - storeAppended, 10);
        QCOMPARE(store->RewrittenLines(), storeRewritten);
        // The extra block is the empty last one: 3000 loaded and 10 new snapshots make 3011
        // blocks.
        QCOMPARE(store->document()->blockCount(), form_->Memo3.Count() + 1);
        QCOMPARE(Status(), QString("Eventos = %1").arg(form_->ListBox1.Count()));
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
