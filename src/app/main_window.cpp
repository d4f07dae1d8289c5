#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>

#include "app/actuator_box.h"
#include "app/event_list_view.h"
#include "app/file_panel.h"
#include "app/first_tab_page.h"
#include "app/options_panel.h"
#include "app/page_control.h"
#include "app/qt_text.h"
#include "app/report_panel.h"
#include "app/sensor_box.h"
#include "app/text_list_view.h"
#include "form/captions.h"

namespace zemri::app {

MainWindow::MainWindow(TForm1& form, QWidget* parent) : QMainWindow(parent), form_(form) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(TForm1::kCaption));
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    move(48, 16);
    resize(kDefaultSize);

    pages_ = new PageControl(this);
    setCentralWidget(pages_);
    const char* const tabCaptions[] = {captions::kTab1, captions::kTab2, captions::kTab3,
                                       captions::kTab4, captions::kTab5};
    firstTab_ = new FirstTab;
    QWidget* tabs[5] = {firstTab_};
    for (int k = 0; k < 5; ++k) {
        if (!tabs[k]) tabs[k] = new QWidget;
        tabs[k]->setObjectName(QStringLiteral("TabSheet%1").arg(k + 1));
        pages_->addTab(tabs[k], ToQString(tabCaptions[k]));
    }
    firstTab_->Page()->SetDefaultWindowSize(kDefaultSize);
    BuildFirstTab(firstTab_->Page());
    BuildLogTab(tabs[1], form_.Memo5, "Memo5");
    BuildLogTab(tabs[2], form_.Memo1, "Memo1");
    BuildFilesTab(tabs[3]);
    BuildDiscardedTab(tabs[4]);
    pages_->addTab(BuildEvolutionTab(), ToQString(captions::kTab6));
    pages_->setCurrentIndex(0);
    BuildPopupMenu();
    BuildShortcuts();

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(status_, 1);
    statusBar()->setSizeGripEnabled(false);

    RefreshFromForm();
}

MainWindow::~MainWindow() {
    form_.RemoveRunObserver(rules_);
    form_.RemoveRunObserver(figures_);
}

void MainWindow::BuildPopupMenu() {
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    struct Command {
        const char* caption;
        const char* name;
        void (TForm1::*reaction)();
        QWidget* panel;  // the panel the command shows on the first tab, if any
    };
    const Command commands[] = {
        {captions::kMenuClear, "ApagaTelas1", &TForm1::ApagaTelas1Click, nullptr},
        {captions::kMenuOptions, "Oppoes1", &TForm1::Oppoes1Click, options_},
        {captions::kMenuLog, "Log1", &TForm1::Log1Click, files_},
        {captions::kMenuReport, "RelatrioFinal1", &TForm1::RelatrioFinal1Click, report_},
    };
    for (const Command& c : commands) {
        // The first letter of each command is its accelerator.
        QAction* action = popupMenu_->addAction(QLatin1Char('&') + ToQString(c.caption));
        action->setObjectName(QString::fromLatin1(c.name));
        connect(action, &QAction::triggered, this, [this, reaction = c.reaction, panel = c.panel] {
            // A panel lives on the first tab: that tab comes to the
            // front, scrolled to the panel, before it shows.
            if (panel) pages_->setCurrentWidget(firstTab_);
            RunCommand(reaction);
            if (panel && panel->isVisible()) firstTab_->ensureWidgetVisible(panel, 0, 0);
        });
    }
    pages_->SetPopupMenu(popupMenu_);
}

void MainWindow::BuildShortcuts() {
    // The execute button has no caption: its name is in its tooltip, with
    // the keys that press it from anywhere in the window. Return alone stays
    // a line break in the text views.
    QPushButton* execute = actuator_->ExecuteButton();
    const QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_Return),
                                   QKeySequence(Qt::Key_F5)};
    QStringList shown;
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, execute, &QPushButton::click);
        shown << key.toString(QKeySequence::NativeText);
    }
    execute->setAccessibleName(ToQString(captions::kExecute));
    execute->setToolTip(QStringLiteral("%1 (%2)").arg(ToQString(captions::kExecute),
                                                      shown.join(QStringLiteral(", "))));
}

void MainWindow::FitOnScreen() {
    // What the first tab lacks of the size its regions need, the window grows by.
    if (isMaximized() || isFullScreen()) return;  // the operator's choice stands
    layout()->activate();
    QSize wanted = size();
    const QSize tab = firstTab_->size();
    const QSize page = FirstTabPage::kRegionsSize;
    wanted += (page - tab).expandedTo(QSize(0, 0));
    QScreen* screen = this->screen();
    if (!screen) {
        resize(wanted);
        return;
    }
    const QRect free = screen->availableGeometry();
    // The frame the window manager adds, known once the window is shown.
    const QMargins frame(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    const QSize most = free.size().shrunkBy(frame);
    const QSize fitted = wanted.boundedTo(most);
    resize(fitted);
    // At its own place when it fits there, else as far up and left as needed.
    const QSize outer = fitted.grownBy(frame);
    QPoint at = pos();
    at.setX(std::max(free.left(), std::min(at.x(), free.x() + free.width() - outer.width())));
    at.setY(std::max(free.top(), std::min(at.y(), free.y() + free.height() - outer.height())));
    move(at);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // An action still running (a replay, a learning run) is stopped, and the
    // window closes when it has ended; then clicks that were never saved are
    // offered for saving.
    bool mayClose = false;
    if (busy_) {
        closeWhenIdle_ = true;
        if (stopRequest_) stopRequest_();
    } else {
        busy_ = true;
        TakeOperatorInput();
        form_.RunOperatorAction([&] { mayClose = form_.FormCloseQuery(); });
        busy_ = false;
        RefreshFromForm();
    }
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

void MainWindow::RunCommand(void (TForm1::*reaction)()) {
    // The form itself is captured, not this: GCC 12 miscompiles a lambda that
    // captures this beside a member function pointer under -fsanitize=undefined.
    RunAction([form = &form_, reaction] { (form->*reaction)(); });
}

TextListView* MainWindow::View(const QString& componentName) const {
    for (TextListView* view : views_)
        if (view->objectName() == componentName) return view;
    return nullptr;
}

void MainWindow::TakeOperatorInput() {
    // Edit fields and check boxes go into the form as they change.
    for (TextListView* view : views_) view->TakeTyped();
}

void MainWindow::RunAction(const std::function<void()>& action) {
    if (busy_) {
        // A click that came in while an action repaints the window: the
        // radio button it checked shows the plant again.
        RefreshFromForm();
        return;
    }
    busy_ = true;
    TakeOperatorInput();
    qApp->installEventFilter(this);
    form_.RunOperatorAction(action);
    // Clicks and keys that came in meanwhile and still wait in the queue are
    // dropped too: nothing the operator did during the action is recorded
    // after it.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
    busy_ = false;
    RefreshFromForm();
    if (closeWhenIdle_) {
        closeWhenIdle_ = false;
        close();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu: {
            // The dialogs of the action (file dialog, message, progress) are
            // windows of their own and take their input.
            auto* widget = qobject_cast<QWidget*>(watched);
            auto* handle = qobject_cast<QWindow*>(watched);
            if (!(widget && widget->window() == this) && !(handle && handle == windowHandle()))
                return false;
            // A key taken as the widget's own starts no shortcut either.
            if (event->type() == QEvent::ShortcutOverride) event->accept();
            return true;
        }
        default:
            return false;
    }
}

void MainWindow::RefreshFromForm() {
    actuator_->ShowState(form_);
    sensors_->ShowSelection(form_.plant);
    options_->ShowState();
    options_->setVisible(form_.Panel1Visible);
    files_->setVisible(form_.Panel2Visible);
    report_->setVisible(form_.Panel3Visible);
    status_->setText(ToQString(form_.StatusBar1));
    listBox1_->Refresh();
    for (TextListView* view : views_) view->Refresh();
    RefreshEvolution();
}

}  // namespace zemri::app
