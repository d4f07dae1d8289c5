// The window's layout at every size: at its default size every region of the
// first tab stands where it belongs; a larger window grows the lists and keeps
// the plant panel; a smaller one scrolls the tab instead of cutting it. The
// same checks run under a scale factor and a larger font DPI (see
// CMakeLists.txt); every size leaves a screenshot in the working folder,
// named in the test log.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <memory>

#include "app/first_tab_page.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/value_group_box.h"
#include "form/form1.h"
#include "support/fake_host.h"
#include "window_fixture.h"

using zemri::TForm1;
using zemri::app::FirstTab;
using zemri::app::FirstTabPage;
using zemri::app::MainWindow;
using zemri::testing::FakeHost;

namespace {

struct Region {
    const char* name;
    QRect at;  // at the default size, within the tab
};

// Every region of the first tab at the window's default size.
const Region kRegions[] = {
    {"ActuatorBox", QRect(0, 0, 201, 105)},    {"SensorBox", QRect(208, 0, 729, 105)},
    {"GroupBox14", QRect(0, 104, 201, 513)},   {"GroupBox12", QRect(200, 104, 217, 513)},
    {"GroupBox13", QRect(424, 104, 513, 241)}, {"GroupBox10", QRect(424, 344, 513, 273)},
    {"Panel3", QRect(64, 400, 337, 201)},
};
const char* const kLists[] = {"GroupBox14", "GroupBox12", "GroupBox13", "GroupBox10"};

QString Environment() {
    QStringList parts;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_FONT_DPI"})
        if (qEnvironmentVariableIsSet(name)) parts << QString("%1=%2").arg(name, qgetenv(name));
    return parts.isEmpty() ? QString("plain") : parts.join(' ');
}

}  // namespace

class WindowLayoutTest : public WindowFixture {
    Q_OBJECT

    FirstTab* Tab() const { return window_->FirstTabArea(); }
    QRect At(const char* name) const { return Find(name)->geometry(); }
    // Resizes the window and lets every layout settle.
    void ResizeTo(QSize size) {
        window_->resize(size);
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }
    void Screenshot(const QString& what) const {
        QString tag = Environment();
        tag.replace(QRegularExpression("[^A-Za-z0-9.]+"), "-");
        const QString file = QDir::current().absoluteFilePath(QString("%1-%2.png").arg(tag, what));
        QVERIFY(window_->grab().save(file));
        qInfo("screenshot %s (%dx%d, %s): %s", qPrintable(what), window_->width(),
              window_->height(), qPrintable(Environment()), qPrintable(file));
    }
    // Every region is whole inside the page, and no two lists overlap by
    // more than the shared border of the defaults.
    void CheckRegionsAreWhole() const {
        const QRect page = Tab()->Page()->rect();
        for (const Region& r : kRegions) QVERIFY2(page.contains(At(r.name)), r.name);
        for (const char* a : kLists)
            for (const char* b : kLists) {
                if (a == b) continue;
                const QRect overlap = At(a).intersected(At(b));
                QVERIFY2(overlap.isEmpty() || overlap.width() <= 1 || overlap.height() <= 1,
                         qPrintable(QString("%1 over %2").arg(a, b)));
            }
    }

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void regionsStandWhereTheyBelongAtTheDefaultSize() {
        QCOMPARE(window_->size(), MainWindow::kDefaultSize);
        for (const Region& r : kRegions) QCOMPARE(At(r.name), r.at);
        // The options panel over the event store, as wide as it needs.
        const QRect options = At("Panel1");
        QCOMPARE(options.topLeft(), QPoint(216, 128));
        QCOMPARE(options.height(), 473);
        QVERIFY(options.width() >= 185);
        QCOMPARE(Tab()->Page()->size(), Tab()->viewport()->size());
        QVERIFY(!Tab()->horizontalScrollBar()->isVisible());
        QVERIFY(!Tab()->verticalScrollBar()->isVisible());
        window_->Pages()->setCurrentIndex(0);
        Screenshot("default");
    }

    void listsGrowWithTheWindow_data() {
        QTest::addColumn<double>("factor");
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("maximised") << 0.0;
    }
    void listsGrowWithTheWindow() {
        QFETCH(double, factor);
        QRect before[std::size(kLists)];
        for (size_t k = 0; k < std::size(kLists); ++k) before[k] = At(kLists[k]);
        const QRect plant[] = {At("ActuatorBox"), At("SensorBox")};
        const QSize page = Tab()->Page()->size();
        if (factor > 0) {
            ResizeTo(MainWindow::kDefaultSize * factor);
        } else {
            const QSize screen = window_->screen()->availableGeometry().size();
            if (screen.width() <= window_->width() || screen.height() <= window_->height())
                QSKIP("the screen is no larger than the window");
            window_->showMaximized();
            QTRY_VERIFY(window_->width() > MainWindow::kDefaultSize.width());
            QCoreApplication::processEvents();
        }
        const QSize extra = Tab()->Page()->size() - page;
        QVERIFY(extra.width() > 0 && extra.height() > 0);
        QCOMPARE(At("ActuatorBox"), plant[0]);
        QCOMPARE(At("SensorBox"), plant[1]);
        for (size_t k = 0; k < std::size(kLists); ++k) {
            QVERIFY2(At(kLists[k]).width() > before[k].width(), kLists[k]);
            QVERIFY2(At(kLists[k]).height() > before[k].height(), kLists[k]);
        }
        // The extra width and height are shared out whole: the lists end as
        // far from the page's right and bottom edges as at the default size.
        QCOMPARE(At("GroupBox13").right(), before[2].right() + extra.width());
        QCOMPARE(At("GroupBox10").bottom(), before[3].bottom() + extra.height());
        QCOMPARE(At("GroupBox14").bottom(), before[0].bottom() + extra.height());
        QCOMPARE(At("GroupBox12").right() + 8, At("GroupBox13").left());
        CheckRegionsAreWhole();
        // The panels keep their size over the lists they cover.
        QCOMPARE(At("Panel3").size(), QSize(337, 201));
        QCOMPARE(At("Panel3").bottom() + 16, At("GroupBox14").bottom());
        QCOMPARE(At("Panel1").left(), At("GroupBox12").left() + 16);
        QVERIFY(!Tab()->horizontalScrollBar()->isVisible());
        QVERIFY(!Tab()->verticalScrollBar()->isVisible());
        window_->findChild<QAction*>("Oppoes1")->trigger();
        Screenshot(factor > 0 ? QString("%1x").arg(factor) : QString("maximised"));
    }

    void smallerWindowScrollsTheTab() {
        ResizeTo(MainWindow::kDefaultSize * 0.8);
        for (const Region& r : kRegions) QCOMPARE(At(r.name), r.at);
        QVERIFY(Tab()->horizontalScrollBar()->isVisible());
        QVERIFY(Tab()->verticalScrollBar()->isVisible());
        CheckRegionsAreWhole();
        Screenshot("0.8x");
        // Sensor_6, at the right end of the plant panel, scrolls into sight.
        QWidget* sensor6 = Find("GroupBox18");
        Tab()->ensureWidgetVisible(sensor6, 0, 0);
        const QRect seen(sensor6->mapTo(Tab()->viewport(), QPoint(0, 0)), sensor6->size());
        QVERIFY(Tab()->viewport()->rect().contains(seen));
        QVERIFY(Tab()->horizontalScrollBar()->value() > 0);
    }

    void windowStartsOnTheScreen() {
        // As the program starts it: never larger than the screen's free area,
        // and where the screen has room, at its default size.
        window_->FitOnScreen();
        QCoreApplication::processEvents();
        const QRect free = window_->screen()->availableGeometry();
        QVERIFY2(free.contains(window_->frameGeometry()), qPrintable(QString("%1x%2 on %3x%4")
                                                                         .arg(window_->width())
                                                                         .arg(window_->height())
                                                                         .arg(free.width())
                                                                         .arg(free.height())));
        if (free.width() > MainWindow::kDefaultSize.width() + 16 &&
            free.height() > MainWindow::kDefaultSize.height() + 16) {
            QCOMPARE(window_->size(), MainWindow::kDefaultSize);
        } else {
            QVERIFY(Tab()->verticalScrollBar()->isVisible() ||
                    Tab()->horizontalScrollBar()->isVisible());
        }
        CheckRegionsAreWhole();
        Screenshot("on-screen");
    }

    void radioButtonsStandInsideTheirFrames() {
        QStringList outside;
        for (auto* box : window_->findChildren<zemri::app::ValueGroupBox*>()) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.lineWidth = 1;
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect inside = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                              QStyle::SC_GroupBoxContents, box);
            const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, box);
            for (auto* button : box->findChildren<QRadioButton*>()) {
                if (button->isHidden()) continue;
                const QRect at = button->geometry();
                if (!inside.contains(at) || at.intersects(label) ||
                    button->sizeHint().height() > at.height() + 2)
                    outside << QString("%1 %2").arg(box->title(), button->text());
            }
        }
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
    }

    void optionsFieldsShowTenDigitsAndLabelsOneLine() {
        window_->findChild<QAction*>("Oppoes1")->trigger();
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"}) {
            auto* edit = window_->findChild<QLineEdit*>(name);
            QVERIFY(edit);
            for (const QString& text : {QString("1234567890"), QString("vinte")}) {
                edit->setText(text);
                edit->setCursorPosition(text.size());
                // With the cursor after the last character the text has not
                // scrolled: the first one is still at the field's left edge.
                QVERIFY2(edit->cursorPositionAt(QPoint(4, edit->height() / 2)) == 0,
                         qPrintable(QString("%1 in %2").arg(text, name)));
            }
        }
        QWidget* panel = Find("Panel1");
        for (auto* label : panel->findChildren<QLabel*>()) {
            QVERIFY2(!label->wordWrap(), qPrintable(label->text()));
            QVERIFY2(label->height() < 2 * label->fontMetrics().height(),
                     qPrintable(label->text()));
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        }
        // The panel stays within the page, over the event store and the
        // rule lists only.
        QVERIFY(Tab()->Page()->rect().contains(panel->geometry()));
        Screenshot("options");
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
