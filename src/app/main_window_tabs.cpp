// The five tabs of the main window and where each list is shown.
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

#include "app/actuator_box.h"
#include "app/event_list_view.h"
#include "app/file_panel.h"
#include "app/first_tab_page.h"
#include "app/main_window.h"
#include "app/options_panel.h"
#include "app/qt_text.h"
#include "app/report_panel.h"
#include "app/sensor_box.h"
#include "app/text_list_view.h"
#include "form/captions.h"

namespace zemri::app {

namespace {

// Fixed colours, built from numbers alone, so they can be constants at namespace scope.
const QColor kSkyBlue(166, 202, 240);
const QColor kMoneyGreen(192, 220, 192);

// Functions, not constants: a constant here would ask for the palette before main has created the
// QApplication.
QColor WindowColour() { return QGuiApplication::palette().color(QPalette::Base); }
QColor TooltipColour() { return QGuiApplication::palette().color(QPalette::ToolTipBase); }

// A captioned box whose content fills it.
QGroupBox* Box(const char* caption, const char* name, QWidget* parent) {
    // A null caption gives a box without a title, and a null name leaves the object name unset.
    auto* box = new QGroupBox(caption ? ToQString(caption) : QString(), parent);
    if (name) box->setObjectName(QString::fromLatin1(name));
    // Installed on the box itself, so that AddView finds it through parent->layout().
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(0);
    return box;
}

}  // namespace

// Creates the view of one form list and registers it in views_. Through views_, RunAction takes
// what was typed before an action, RefreshFromForm refreshes the view afterwards, and View finds
// it by name. Under a parent without a layout the view is a plain child that the caller must
// place.
TextListView* MainWindow::AddView(TextList& list, const char* name, const QColor& background,
                                  QWidget* parent) {
    auto* view = new TextListView(list, QString::fromLatin1(name), parent);
    view->SetBackground(background);
    if (parent && parent->layout()) parent->layout()->addWidget(view);
    views_.push_back(view);
    return view;
}

// Runs before BuildPopupMenu, BuildShortcuts and RefreshFromForm, which use the pointers set here.
// Order counts inside as well: Qt stacks a later sibling over an earlier one, so the panels are
// created after the lists they cover.
void MainWindow::BuildFirstTab(FirstTabPage* tab) {
    // This box reports a value only, as its group is fixed; the sensor box reports group and
    // value. Both go through RunAction, which drops a click made while another action runs.
    actuator_ = new ActuatorBox(
        form_, [this](int v) { RunAction([this, v] { form_.SelectValue(Plant::kActuator, v); }); },
        [this] { RunCommand(&TForm1::Button1Click); }, tab);

    sensors_ = new SensorBox(
        form_.plant, [this](int g, int v) { RunAction([this, g, v] { form_.SelectValue(g, v); }); },
        tab);

    QGroupBox* sequence = Box(captions::kBoxEventSequence, "GroupBox14", tab);
    // Not in views_: RefreshFromForm refreshes this list by a call of its own, and
    // TakeOperatorInput passes it by.
    listBox1_ = new EventListView(form_.ListBox1, QStringLiteral("ListBox1"), sequence);
    listBox1_->SetBackground(kSkyBlue);
    listBox1_->setToolTip(ToQString(captions::kHint));
    sequence->layout()->addWidget(listBox1_);

    QGroupBox* store = Box(captions::kBoxEventStore, "GroupBox12", tab);
    AddView(form_.Memo3, "Memo3", kMoneyGreen, store);

    QGroupBox* embryonic = Box(captions::kBoxEmbryonic, "GroupBox13", tab);
    AddView(form_.Memo7, "Memo7", TooltipColour(), embryonic);

    QGroupBox* active = Box(captions::kBoxActive, "GroupBox10", tab);
    AddView(form_.Memo2, "Memo2", WindowColour(), active);
    // The trace list is the working text of the trace log and the report;
    // it is never shown.
    AddView(form_.Memo10, "Memo10", WindowColour(), active)->hide();

    // The hidden panels, over the lists.
    files_ = new FilePanel([this] { RunCommand(&TForm1::Button4Click); },
                           [this] { RunCommand(&TForm1::Button5Click); },
                           [this] { RunCommand(&TForm1::Button3Click); }, sequence);
    // In no layout, so its place is set by hand, counted from the top left corner of the sequence
    // box.
    files_->setGeometry(8, 20, 185, 110);

    options_ = new OptionsPanel(
        form_, [this] { RunCommand(&TForm1::Button2Click); }, tab);

    report_ = new ReportPanel(
        form_.Memo11, [this] { RunCommand(&TForm1::Button6Click); }, tab);
    report_->View()->SetBackground(WindowColour());
    // The panel brings its own view, so it is registered here instead of through AddView.
    views_.push_back(report_->View());

    tab->SetWidgets({actuator_, sensors_, sequence, store, embryonic, active, options_, report_});
}

void MainWindow::BuildLogTab(QWidget* tab, TextList& list, const char* name) {
    // Must exist before AddView, which adds the view to a layout only if the tab has one.
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    TextListView* view = AddView(list, name, WindowColour(), tab);
    // The outside programs print tables whose columns line up in a fixed
    // pitch only.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's fixed font comes with its own size; the window's size replaces it.
    fixed.setPointSize(font().pointSize());
    view->setFont(fixed);
}

void MainWindow::BuildFilesTab(QWidget* tab) {
    auto* layout = new QHBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    QGroupBox* names = Box(captions::kBoxNames, nullptr, tab);
    names->setFixedWidth(241);
    AddView(form_.Memo4, "Memo4", WindowColour(), names);
    layout->addWidget(names);
    // An empty box that takes all the width the fixed names box leaves.
    layout->addWidget(new QGroupBox(tab), 1);
}

void MainWindow::BuildDiscardedTab(QWidget* tab) {
    auto* layout = new QGridLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    QGroupBox* events = Box(captions::kBoxDiscardedEvents, nullptr, tab);
    events->setFixedWidth(241);
    AddView(form_.Memo6, "Memo6", kMoneyGreen, events);
    QGroupBox* embryonic = Box(captions::kBoxDiscardedEmbryonic, nullptr, tab);
    AddView(form_.Memo8, "Memo8", TooltipColour(), embryonic);
    QGroupBox* active = Box(captions::kBoxDiscardedActive, nullptr, tab);
    AddView(form_.Memo9, "Memo9", WindowColour(), active);
    // The events box spans both rows of column 0; the other two share column 1, which gets the
    // remaining width.
    layout->addWidget(events, 0, 0, 2, 1);
    layout->addWidget(embryonic, 0, 1);
    layout->addWidget(active, 1, 1);
}

}  // namespace zemri::app
