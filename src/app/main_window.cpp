#include "app/main_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "app/actuator_box.h"
#include "app/event_list_view.h"
#include "app/file_panel.h"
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
    resize(955, 703);

    pages_ = new PageControl(this);
    setCentralWidget(pages_);
    const char* const tabCaptions[] = {captions::kTab1, captions::kTab2, captions::kTab3,
                                       captions::kTab4, captions::kTab5};
    QWidget* tabs[5];
    for (int k = 0; k < 5; ++k) {
        tabs[k] = new QWidget;
        tabs[k]->setObjectName(QStringLiteral("TabSheet%1").arg(k + 1));
        pages_->addTab(tabs[k], ToQString(tabCaptions[k]));
    }
    BuildFirstTab(tabs[0]);
    BuildLogTab(tabs[1], form_.Memo5, "Memo5");
    BuildLogTab(tabs[2], form_.Memo1, "Memo1");
    BuildFilesTab(tabs[3]);
    BuildDiscardedTab(tabs[4]);
    pages_->addTab(BuildEvolutionTab(), ToQString(captions::kTab6));
    pages_->setCurrentIndex(0);
    BuildPopupMenu();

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
    };
    const Command commands[] = {
        {captions::kMenuClear, "ApagaTelas1", &TForm1::ApagaTelas1Click},
        {captions::kMenuOptions, "Oppoes1", &TForm1::Oppoes1Click},
        {captions::kMenuLog, "Log1", &TForm1::Log1Click},
        {captions::kMenuReport, "RelatrioFinal1", &TForm1::RelatrioFinal1Click},
    };
    for (const Command& c : commands) {
        QAction* action = popupMenu_->addAction(ToQString(c.caption));
        action->setObjectName(QString::fromLatin1(c.name));
        connect(action, &QAction::triggered, this,
                [this, reaction = c.reaction] { RunCommand(reaction); });
    }
    pages_->SetPopupMenu(popupMenu_);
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
    form_.RunOperatorAction(action);
    busy_ = false;
    RefreshFromForm();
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
