#include "app/event_list_view.h"

#include <algorithm>
#include <climits>

#include "app/qt_text.h"

namespace zemri::app {

EventListView::EventListView(TextList& list, const QString& componentName,
                             QWidget* parent)
    : QListWidget(parent), list_(list) {
    setObjectName(componentName);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // The list box has no menu of its own: a right-click goes on to the page
    // control's popup menu, as the list's hint tells the operator.
    Refresh();
}

void EventListView::SetBackground(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void EventListView::AddLines(int first, int last) {
    QStringList lines;
    lines.reserve(last - first);
    for (int i = first; i < last; ++i) lines.append(ToQString(list_.Get(i)));
    addItems(lines);
}

void EventListView::Refresh() {
    const int count = list_.Count();
    const int shown = QListWidget::count();
    const int from = list_.ChangedFrom();
    if (from == INT_MAX && count == shown) return;
    if (from == INT_MAX && count > shown) {
        AddLines(shown, count);
        appendedLines_ += count - shown;
        scrollToBottom();
    } else {
        const int first = std::min({from, shown, count});
        if (first == 0) {
            clear();
        } else {
            for (int row = shown - 1; row >= first; --row) delete takeItem(row);
        }
        AddLines(first, count);
        rewrittenLines_ += count - first;
    }
    list_.MarkSynced();
}

}  // namespace zemri::app
