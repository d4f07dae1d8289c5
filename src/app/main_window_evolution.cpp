// The tab "Evolução" of the main window: the figures and the rule table
// attached to the form, and the way from a rule in the table to its line.
#include <QFile>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "app/evolution_tab.h"
#include "app/first_tab_page.h"
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/qt_text.h"
#include "app/run_chart_view.h"
#include "app/text_list_view.h"
#include "form/captions.h"
#include "form/current_rule_lines.h"
#include "text/platform_error.h"

namespace zemri::app {

QWidget* MainWindow::BuildEvolutionTab() {
    form_.AddRunObserver(figures_);
    form_.AddRunObserver(rules_);
    evolution_ = new EvolutionTab(figures_, rules_,
                                  [this](const metrics::RuleRow& rule) { ShowRuleLine(rule); });
    evolution_->setObjectName(QStringLiteral("TabSheet6"));
    // The chart is saved through the window's own dialogs: the folder used
    // last, the default extension added, failures in the "Zemri+" box.
    evolution_->Chart()->SetSaveDialogs(
        [this](const QString& suffix) -> std::optional<QString> {
            const auto name =
                form_.Host().SaveFileDialog({captions::kDialogSaveChart, ToText(suffix)});
            if (!name) return std::nullopt;
            return QFile::decodeName(QByteArray::fromStdString(*name));
        },
        [this](const QString& failure) {
            form_.Host().ShowMessage(TForm1::kTitle, MessageBoxText(ToText(failure)));
        });
    return evolution_;
}

void MainWindow::RefreshEvolution() {
    rules_.TakeLists(CurrentRuleLines(form_));
    evolution_->Refresh();
}

void MainWindow::ShowRuleLine(const metrics::RuleRow& rule) {
    const bool active = rule.activeLines > 0;
    if (!active && rule.embryonicLines == 0) return;  // in no list now
    // Lines typed since the last action stand in the views only: the lists
    // take them first, so that a line's position in its list is its place
    // in the view. They count from the next click on, as ever.
    TakeOperatorInput();
    const int line = active ? RuleLinePosition(form_.Memo2, TForm1::RuleKind::Active, rule.body)
                            : RuleLinePosition(form_.Memo7, TForm1::RuleKind::Embryonic, rule.body);
    TextListView* view = View(active ? QStringLiteral("Memo2") : QStringLiteral("Memo7"));
    if (line < 0 || !view) return;
    pages_->setCurrentIndex(0);
    QTextCursor cursor(view->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
    view->setFocus();
    // A first tab that scrolls shows the start of the line, and of its
    // list box as far as the tab has room.
    const QRect shown = view->cursorRect(QTextCursor(cursor.block()));
    const QPoint at = view->viewport()->mapTo(firstTab_->widget(), shown.topLeft());
    firstTab_->ensureWidgetVisible(view, 0, 0);
    firstTab_->ensureVisible(at.x(), at.y() + shown.height() / 2, 0, shown.height());
}

}  // namespace zemri::app
