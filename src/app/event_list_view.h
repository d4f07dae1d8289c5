#pragma once
// The event sequence's list box: a read-only list that mirrors the TextList
// ListBox1. After an operator action it takes over only the appended lines
// when nothing else changed, and otherwise rebuilds from the first changed
// line. It draws only the rows in sight, so adding a line costs the same
// whether the list holds ten events or a replayed file of a million.
#include <QAbstractScrollArea>
#include <vector>

#include "text/text_list.h"

namespace zemri::app {

class EventListView : public QAbstractScrollArea {
public:
    EventListView(TextList& list, const QString& componentName, QWidget* parent = nullptr);

    void SetBackground(const QColor& colour);
    void Refresh();

    int Count() const { return static_cast<int>(lines_.size()); }
    const QString& Line(int row) const { return lines_[static_cast<size_t>(row)]; }
    // The row the operator picked by click or arrow keys, or -1.
    int CurrentRow() const { return current_; }
    int FirstVisibleRow() const;

    long long AppendedLines() const { return appendedLines_; }
    long long RewrittenLines() const { return rewrittenLines_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int RowHeight() const;
    int VisibleRows() const;
    void AddLines(int first, int last);
    void Measure(const QString& line);
    void MeasureAll();
    void UpdateScrollBars();
    void SetCurrentRow(int row);

    TextList& list_;
    std::vector<QString> lines_;
    qsizetype longest_ = -1;  // characters of the longest line
    int widest_ = 0;          // pixel width it stands for
    int current_ = -1;
    long long appendedLines_ = 0;
    long long rewrittenLines_ = 0;
};

}  // namespace zemri::app
