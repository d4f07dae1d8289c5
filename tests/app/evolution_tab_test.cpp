// The tab "Evolução" under the offscreen platform: the chart grows while the
// operator works and shows a whole replay, saves itself as PNG and SVG; the
// rule table sorts, filters, shows a typed rule, and a double-click selects
// the rule's line in its list.
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>
#include <cmath>
#include <memory>

#include "app/evolution_tab.h"
#include "app/first_tab_page.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/rule_table_model.h"
#include "app/run_chart_view.h"
#include "app/text_list_view.h"
#include "form/form1.h"
#include "learning/program_launcher.h"
#include "support/fake_host.h"
#include "support/rule_output.h"
#include "window_fixture.h"

using zemri::TForm1;
using zemri::app::MainWindow;
using zemri::app::RuleTableModel;
using zemri::app::RunChartView;

namespace {

// The rule generator prints three rules; the learner prints nothing.
struct ThreeRules : zemri::ProgramLauncher {
    std::optional<std::string> Run(const std::string& commandLine, const std::string&) override {
        if (commandLine.rfind("c4.5rules", 0) != 0) return std::string();
        return zemri::testing::RuleOutput({{{"Sensor_1 = B"}, "A_"},
                                           {{"Sensor_2 = C"}, "B_"},
                                           {{"Sensor_3 = B", "Sensor_4 = B"}, "C_"}});
    }
};

}  // namespace

class EvolutionTabTest : public WindowFixture {
    Q_OBJECT

    ThreeRules launcher_;

    void Radio(int n) { Click(QString("RadioButton%1").arg(n)); }
    zemri::app::EvolutionTab* Tab() const { return window_->Evolution(); }
    RunChartView* Chart() const { return Tab()->Chart(); }
    QSortFilterProxyModel* Proxy() const { return Tab()->Proxy(); }
    QString Cell(int row, int column) const {
        return Proxy()->index(row, column).data().toString();
    }
    QStringList RulesShown() const {
        QStringList rules;
        for (int r = 0; r < Proxy()->rowCount(); ++r) rules << Cell(r, RuleTableModel::kRule);
        return rules;
    }
    // Y = 1: the first press learns the three rules.
    void LearnThreeRules() {
        form_->SetProgramLauncher(launcher_);
        form_->Edit1 = "1";
        Click("Button1");
    }

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void isTheSixthTabWithAChartAndATable() {
        QCOMPARE(window_->Pages()->count(), 6);
        QCOMPARE(window_->Pages()->tabText(5), u"Evolu\u00e7\u00e3o"_qs);
        QCOMPARE(window_->Pages()->widget(5), static_cast<QWidget*>(Tab()));
        QCOMPARE(Chart()->DrawnRows(), 0);
        QCOMPARE(Proxy()->rowCount(), 0);
        QCOMPARE(Proxy()->columnCount(), int(RuleTableModel::kColumns));
    }

    // Made smaller than its start size, the tab scrolls: the two charts keep
    // the height in which their axes and legends are drawn whole.
    void aSmallWindowScrollsTheTabInsteadOfSqueezingTheChart() {
        window_->Pages()->setCurrentIndex(5);
        QCoreApplication::processEvents();
        const int atStart = Chart()->height();

        window_->resize(700, 500);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QVERIFY2(Chart()->height() >= atStart * 4 / 5,
                 qPrintable(QString("%1 of %2").arg(Chart()->height()).arg(atStart)));
        QVERIFY(Tab()->Table()->height() >= 140);
        auto* area = Tab()->findChild<QScrollArea*>();
        QVERIFY(area && area->verticalScrollBar()->isVisible());

        window_->resize(955, 703);
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QCOMPARE(Chart()->height(), atStart);
    }

    void chartGrowsByAppendingWhileTheOperatorWorks() {
        window_->Pages()->setCurrentIndex(5);
        QLineSeries* active = Chart()->SeriesOf(RunChartView::kActive);
        QLineSeries* embryonic = Chart()->SeriesOf(RunChartView::kEmbryonic);
        Click("Button1");
        Click("Button1");
        QCOMPARE(Chart()->DrawnRows(), 2);
        QCOMPARE(embryonic->count(), 2);

        LearnThreeRules();  // the third press learns
        QCOMPARE(Chart()->DrawnRows(), 3);
        QCOMPARE(Chart()->SeriesOf(RunChartView::kActive), active);  // the same series, appended
        QCOMPARE(embryonic->count(), 3);
        QCOMPARE(embryonic->at(2), QPointF(3, 3));
        QCOMPARE(Chart()->SeriesOf(RunChartView::kShareMarks)->count(), 3);  // one learning mark
        QCOMPARE(Chart()->SeriesOf(RunChartView::kShareMarks)->at(1), QPointF(3, 100));

        Click("Button1");  // Sensor_1=B holds: the embryonic rules agree
        QCOMPARE(Chart()->SeriesOf(RunChartView::kCoverage)->count(), 4);
        QCOMPARE(Chart()->SeriesOf(RunChartView::kCoverage)->at(3), QPointF(4, 25));

        window_->PopupMenu()->actions().first()->trigger();  // "Apaga Telas": a new start
        QCOMPARE(Chart()->DrawnRows(), 0);
        QCOMPARE(embryonic->count(), 0);
        QCOMPARE(Proxy()->rowCount(), 0);
    }

    // Every tick label of both charts names the value it stands at: a press
    // axis of 0 to 7 has no "2" at 2.5 and no "7" at 7.5.
    void everyTickStandsAtTheValueItsLabelSays() {
        RunChartView chart;
        unsigned generation = 0;
        for (const int last : {1, 3, 7, 10, 13, 37, 99, 241, 883, 4001}) {
            std::vector<zemri::metrics::PressRow> rows(static_cast<size_t>(last));
            for (int k = 0; k < last; ++k) {
                rows[static_cast<size_t>(k)].press = k + 1;
                rows[static_cast<size_t>(k)].embryonic = k % 7;
            }
            chart.ShowRows(rows, ++generation);
            for (QChartView* view : chart.findChildren<QChartView*>()) {
                for (QAbstractAxis* abstract : view->chart()->axes()) {
                    auto* axis = qobject_cast<QValueAxis*>(abstract);
                    QVERIFY(axis);
                    QList<double> ticks;
                    if (axis->tickType() == QValueAxis::TicksFixed) {
                        const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
                        for (int k = 0; k < axis->tickCount(); ++k) ticks << axis->min() + k * step;
                    } else {
                        const double first =
                            axis->tickAnchor() +
                            std::ceil((axis->min() - axis->tickAnchor()) / axis->tickInterval()) *
                                axis->tickInterval();
                        for (double t = first; t <= axis->max() + 1e-9; t += axis->tickInterval())
                            ticks << t;
                    }
                    const QString where = QString("last press %1, axis %2 to %3: %4")
                                              .arg(last)
                                              .arg(axis->min())
                                              .arg(axis->max());
                    QVERIFY2(ticks.size() >= 2, qPrintable(where.arg(ticks.size())));
                    for (const double t : ticks)
                        QVERIFY2(std::abs(t - std::round(t)) < 1e-9, qPrintable(where.arg(t)));
                }
            }
        }
    }

    void afterAReplayShowsTheWholeRun() {
        QTemporaryDir folder;
        const QString name = folder.filePath("run.csv");
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int k = 0; k < 30; ++k)
            file.write(k % 2 ? "Sensor_2;A\r\nAtuador;Ex\r\n" : "Sensor_2;B\r\nAtuador;Ex\r\n");
        file.close();
        host_->openAnswers.push_back(name.toStdString());
        form_->CheckBox7 = false;
        window_->RefreshFromForm();
        Find<QAction>("Log1")->trigger();
        Click("Button4");

        QCOMPARE(int(window_->Figures().Rows().size()), 30);
        QCOMPARE(Chart()->DrawnRows(), 30);
        QCOMPARE(Chart()->SeriesOf(RunChartView::kEmbryonic)->count(), 30);
    }

    void savesItselfAsPngAndSvgFromItsMenu() {
        Click("Button1");
        QStringList actions;
        for (const QAction* action : Chart()->ContextMenu()->actions()) actions << action->text();
        QCOMPARE(actions, (QStringList{"Salvar como PNG...", "Salvar como SVG..."}));

        // A right-click on the chart opens its menu, not the window's.
        window_->Pages()->setCurrentIndex(5);
        QCoreApplication::processEvents();
        QWidget* plot = Chart()->findChildren<QChartView*>().first();
        QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {},
                          plot->mapTo(window_.get(), plot->rect().center()));
        QVERIFY(Chart()->ContextMenu()->isVisible());
        QVERIFY(!window_->PopupMenu()->isVisible());
        Chart()->ContextMenu()->hide();

        QTemporaryDir folder;
        QCOMPARE(Chart()->SaveImage(folder.filePath("c.png")), QString());
        const QImage image(folder.filePath("c.png"));
        QCOMPARE(image.size(), Chart()->size());
        QCOMPARE(Chart()->SaveImage(folder.filePath("c.svg")), QString());
        QFile svg(folder.filePath("c.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));
        QCOMPARE(Chart()->SaveImage(folder.filePath("none/c.png")),
                 "Cannot create file " + folder.filePath("none/c.png"));
        QCOMPARE(Chart()->SaveImage(folder.filePath("c.jpg")),
                 "Not a .png or .svg file: " + folder.filePath("c.jpg"));
    }

    // The chart's menu asks for its file as every other save of the window
    // does: a dialog saying what it saves, the default extension added, the
    // folder used last; a cancelled dialog writes nothing.
    void chartMenuAsksForItsFileLikeEverySaveOfTheWindow() {
        window_->Pages()->setCurrentIndex(5);
        QCoreApplication::processEvents();
        QTemporaryDir folder;
        host_->saveAnswers.push_back(folder.filePath("run").toStdString());
        host_->saveAnswers.push_back(std::nullopt);
        // A dialog of the chart's own would stop the test: closed once shown.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
        });
        closer.start(200);

        Chart()->ContextMenu()->findChild<QAction*>("SaveChartPng")->trigger();
        QCOMPARE(host_->saveTitles, std::vector<std::string>{"Salvar gr\xE1"
                                                             "fico"});
        QCOMPARE(host_->saveExtensions, std::vector<std::string>{"png"});
        QCOMPARE(QImage(folder.filePath("run.png")).size(), Chart()->size());

        Chart()->ContextMenu()->findChild<QAction*>("SaveChartSvg")->trigger();
        QCOMPARE(host_->saveExtensions, (std::vector<std::string>{"png", "svg"}));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"run.png"});
        QVERIFY(host_->messages.empty());

        // A file that cannot be written is said in the window's own box.
        const QString lost = folder.filePath("no-such-folder/run");
        host_->saveAnswers.push_back(lost.toStdString());
        Chart()->ContextMenu()->findChild<QAction*>("SaveChartPng")->trigger();
        QCOMPARE(host_->messages, std::vector<std::string>{"Zemri+|Cannot create file " +
                                                           lost.toStdString() + ".png."});
    }

    // A new start clears the rule table during the action; a repaint before
    // the window's refresh reads no row the table no longer holds.
    void aClearedTableIsNotReadBeforeTheRefresh() {
        LearnThreeRules();
        QCOMPARE(Tab()->Model()->rowCount(), 3);
        form_->ZeraTelas();  // as during an action, before the refresh
        QCOMPARE(Tab()->Model()->rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            QVERIFY(!Tab()->Model()->index(row, RuleTableModel::kRule).data().isValid());
        window_->RefreshFromForm();
        QCOMPARE(Tab()->Model()->rowCount(), 0);
    }

    void ruleTableSortsByEveryColumnAndFilters() {
        LearnThreeRules();
        Radio(9);          // Sensor_2 = C: the second rule holds too
        Radio(10);         // Sensor_3 = A: the third does not
        Click("Button1");  // A_ selected: the first agrees, the second contradicts
        QCOMPARE(RulesShown(),
                 (QStringList{"Sensor_1=B, A_", "Sensor_2=C, B_", "Sensor_3=B, Sensor_4=B, C_"}));
        QCOMPARE(Cell(0, RuleTableModel::kPlace), u"embrion\u00e1ria"_qs);
        QCOMPARE(Cell(0, RuleTableModel::kFirstPress), QString("1"));

        auto* table = Tab()->Table();
        table->sortByColumn(RuleTableModel::kRule, Qt::DescendingOrder);
        QCOMPARE(RulesShown().first(), QString("Sensor_3=B, Sensor_4=B, C_"));
        table->sortByColumn(RuleTableModel::kContradictions, Qt::DescendingOrder);
        QCOMPARE(RulesShown().first(), QString("Sensor_2=C, B_"));
        table->sortByColumn(RuleTableModel::kAgreements, Qt::DescendingOrder);
        QCOMPARE(RulesShown().first(), QString("Sensor_1=B, A_"));
        QCOMPARE(Cell(0, RuleTableModel::kOk), QString("1"));
        QCOMPARE(Cell(0, RuleTableModel::kAtiv), QString());
        for (int column = 0; column < RuleTableModel::kColumns; ++column) {
            table->sortByColumn(column, Qt::AscendingOrder);
            QCOMPARE(Proxy()->rowCount(), 3);
        }

        QTest::keyClicks(Tab()->Filter(), "sensor_2");
        QCOMPARE(RulesShown(), QStringList{"Sensor_2=C, B_"});
        Tab()->Filter()->clear();
        QTest::keyClicks(Tab()->Filter(), "C_");
        QCOMPARE(RulesShown(), QStringList{"Sensor_3=B, Sensor_4=B, C_"});
        Tab()->Filter()->clear();
        QCOMPARE(Proxy()->rowCount(), 3);
    }

    void aTypedRuleGetsARowAndADoubleClickSelectsItsLine() {
        window_->Pages()->setCurrentIndex(0);
        auto* active = window_->View("Memo2");
        active->setFocus();
        QTest::keyClicks(active, " Sensor_5=B, C_, ativ 0, exc 0");
        Radio(10);  // a sensor click: the rule holds, sets C_ and agrees
        QCOMPARE(RulesShown(), QStringList{"Sensor_5=B, C_"});
        QCOMPARE(Cell(0, RuleTableModel::kPlace), QString("ativa"));
        QCOMPARE(Cell(0, RuleTableModel::kAgreements), QString("1"));
        QCOMPARE(Cell(0, RuleTableModel::kAtiv), QString("1"));

        window_->Pages()->setCurrentIndex(5);
        QCoreApplication::processEvents();
        auto* table = Tab()->Table();
        const QRect cell = table->visualRect(Proxy()->index(0, RuleTableModel::kRule));
        QVERIFY(!cell.isEmpty());
        // A double-click is a press followed by a double-click event.
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(window_->Pages()->currentIndex(), 0);
        QCOMPARE(active->textCursor().selectedText(), QString(" Sensor_5=B, C_, ativ 1, exc 0"));
    }

    // Lines typed into a list after the last action stand in its view, not
    // yet in the list: the double-click still selects the rule's own line.
    void aDoubleClickFindsTheRuleBelowLinesTypedSinceTheLastAction() {
        window_->Pages()->setCurrentIndex(0);
        auto* active = window_->View("Memo2");
        active->setFocus();
        QTest::keyClicks(active, " Sensor_5=B, C_, ativ 0, exc 0");
        Radio(10);  // the rule holds and agrees: it has its row
        QCOMPARE(RulesShown(), QStringList{"Sensor_5=B, C_"});
        active->setFocus();
        active->moveCursor(QTextCursor::Start);
        QTest::keyClicks(active, " Sensor_4=A, A_, ativ 0, exc 0");
        QTest::keyClick(active, Qt::Key_Return);

        window_->Pages()->setCurrentIndex(5);
        QCoreApplication::processEvents();
        auto* table = Tab()->Table();
        const QRect cell = table->visualRect(Proxy()->index(0, RuleTableModel::kRule));
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(window_->Pages()->currentIndex(), 0);
        QCOMPARE(active->textCursor().selectedText(), QString(" Sensor_5=B, C_, ativ 1, exc 0"));
        QCOMPARE(active->toPlainText(),
                 QString(" Sensor_4=A, A_, ativ 0, exc 0\n Sensor_5=B, C_, ativ 1, exc 0\n"));
    }

    // In a window small enough that the first tab scrolls, the rule's line
    // comes into sight there.
    void aDoubleClickScrollsTheFirstTabToTheRuleLine() {
        window_->Pages()->setCurrentIndex(0);
        auto* active = window_->View("Memo2");
        active->setFocus();
        QTest::keyClicks(active, " Sensor_5=B, C_, ativ 0, exc 0");
        Radio(10);
        window_->resize(600, 400);
        window_->Pages()->setCurrentIndex(5);
        QCoreApplication::processEvents();
        auto* table = Tab()->Table();
        Tab()->findChild<QScrollArea*>()->ensureWidgetVisible(table);
        const QRect cell = table->visualRect(Proxy()->index(0, RuleTableModel::kRule));
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
        QCOMPARE(window_->Pages()->currentIndex(), 0);
        QCOMPARE(active->textCursor().selectedText(), QString(" Sensor_5=B, C_, ativ 1, exc 0"));
        QWidget* viewport = window_->FirstTabArea()->viewport();
        const QRect start = active->cursorRect(QTextCursor(active->textCursor().block()));
        const QRect line(active->viewport()->mapTo(viewport, start.topLeft()), start.size());
        QVERIFY2(viewport->rect().contains(line),
                 qPrintable(QString("line at %1,%2 in a tab of %3 x %4")
                                .arg(line.x())
                                .arg(line.y())
                                .arg(viewport->width())
                                .arg(viewport->height())));
    }
};

QTEST_MAIN(EvolutionTabTest)
#include "evolution_tab_test.moc"
