/*
 * Keeps its own copy of a TextList's lines and paints the rows in sight. Refresh compares the list
 * with the copy, then either appends or rebuilds the tail, and resets the scroll ranges. The
 * vertical bar counts rows and the horizontal one pixels, so painting, clicks and keys turn rows
 * into positions through RowHeight. The list is held by reference and must outlive the view.
 */
#include "app/event_list_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>

#include "app/qt_text.h"

namespace zemri::app {

namespace {
constexpr int kTextMargin = 3;
}

EventListView::EventListView(TextList& list, const QString& componentName, QWidget* parent)
    : QAbstractScrollArea(parent), list_(list) {
    setObjectName(componentName);
    setFocusPolicy(Qt::StrongFocus);
    // The list box has no menu of its own: a right-click goes on to the page
    // control's popup menu, as the list's hint tells the operator.
    horizontalScrollBar()->setSingleStep(8);
    Refresh();
}

void EventListView::SetBackground(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

int EventListView::RowHeight() const { return fontMetrics().height() + 1; }

// At least one row, so that paging still moves in a viewport lower than a row.
int EventListView::VisibleRows() const { return std::max(1, viewport()->height() / RowHeight()); }

int EventListView::FirstVisibleRow() const { return verticalScrollBar()->value(); }

// Measuring every line would cost more than adding it: the line with the
// most characters stands for the widest, with a little room to spare.
void EventListView::Measure(const QString& line) {
    // Starting from -1, even an empty first line is measured. The width goes through max because a
    // line with more characters can be narrower.
    if (line.size() <= longest_) return;
    longest_ = line.size();
    widest_ = std::max(widest_, fontMetrics().horizontalAdvance(line));
}

void EventListView::AddLines(int first, int last) {
    for (int i = first; i < last; ++i) {
        lines_.push_back(ToQString(list_.Get(i)));
        Measure(lines_.back());
    }
}

// Starts from nothing, so that lines since removed or an earlier font no longer count.
void EventListView::MeasureAll() {
    longest_ = -1;
    widest_ = 0;
    for (const QString& line : lines_) Measure(line);
}

void EventListView::UpdateScrollBars() {
    const int visible = VisibleRows();
    QScrollBar* v = verticalScrollBar();
    v->setPageStep(visible);
    // The value is the first row in sight: 300 lines with 20 visible give 0 to 280.
    v->setRange(0, std::max(0, Count() - visible));
    QScrollBar* h = horizontalScrollBar();
    h->setPageStep(viewport()->width());
    const int room = 2 * kTextMargin + 2 * fontMetrics().averageCharWidth();
    h->setRange(0, std::max(0, widest_ + room - viewport()->width()));
}

void EventListView::Refresh() {
    const int count = list_.Count();
    const int shown = Count();
    const int from = list_.ChangedFrom();
    // INT_MAX stands for no change among the lines already copied; with equal counts there is
    // nothing to do.
    if (from == INT_MAX && count == shown) return;
    if (from == INT_MAX && count > shown) {
        AddLines(shown, count);
        appendedLines_ += count - shown;
        // The range has to grow first, since a scroll bar limits its value to the current maximum.
        UpdateScrollBars();
        // The newest event comes into sight.
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    } else {
        const int first = std::min({from, shown, count});
        lines_.resize(static_cast<size_t>(first));
        // Measures the kept lines; AddLines then measures those it adds.
        MeasureAll();
        AddLines(first, count);
        rewrittenLines_ += count - first;
        // The line picked stood among those replaced: it is gone.
        if (current_ >= first) current_ = -1;
        UpdateScrollBars();
    }
    list_.MarkSynced();
    viewport()->update();
}

void EventListView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int height = RowHeight();
    const int first = FirstVisibleRow();
    // The division drops a partly visible row at the bottom, so the extra rows cover it.
    const int last = std::min(Count(), first + viewport()->height() / height + 2);
    const int left = kTextMargin - horizontalScrollBar()->value();
    const int ascent = fontMetrics().ascent();
    for (int row = first; row < last; ++row) {
        const int top = (row - first) * height;
        if (row == current_) {
            painter.fillRect(0, top, viewport()->width(), height, palette().highlight());
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            painter.setPen(palette().color(QPalette::Text));
        }
        // drawText takes the baseline, hence the ascent.
        painter.drawText(left, top + ascent, Line(row));
    }
}

void EventListView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void EventListView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        MeasureAll();
        UpdateScrollBars();
    }
}

// Rows out of range are clamped, which the key handler relies on: with no row picked (-1), Up asks
// for -2 and gets row 0.
void EventListView::SetCurrentRow(int row) {
    if (Count() == 0) return;
    current_ = std::clamp(row, 0, Count() - 1);
    QScrollBar* v = verticalScrollBar();
    if (current_ < v->value()) v->setValue(current_);
    // Scrolls just far enough: row 25 with 20 visible rows sets the value to 6, showing 6 to 25.
    if (current_ >= v->value() + VisibleRows()) v->setValue(current_ - VisibleRows() + 1);
    viewport()->update();
}

void EventListView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const int row = FirstVisibleRow() + event->position().toPoint().y() / RowHeight();
        // A click below the last line is ignored; clamping would otherwise pick that line.
        if (row < Count()) SetCurrentRow(row);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void EventListView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            SetCurrentRow(current_ - 1);
            break;
        case Qt::Key_Down:
            SetCurrentRow(current_ + 1);
            break;
        case Qt::Key_PageUp:
            SetCurrentRow(current_ - VisibleRows());
            break;
        case Qt::Key_PageDown:
            SetCurrentRow(current_ + VisibleRows());
            break;
        case Qt::Key_Home:
            SetCurrentRow(0);
            break;
        case Qt::Key_End:
            SetCurrentRow(Count() - 1);
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            // Returns before accept, leaving the fate of other keys to the base class.
            return;
    }
    event->accept();
}

}  // namespace zemri::app
