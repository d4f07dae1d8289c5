#pragma once
// The event sequence's list box: a read-only list that mirrors the TextList
// ListBox1. After an operator action it adds only the appended lines when
// nothing else changed, and otherwise rebuilds from the first changed line.
#include <QListWidget>

#include "text/text_list.h"

namespace zemri::app {

class EventListView : public QListWidget {
public:
    EventListView(TextList& list, const QString& componentName, QWidget* parent = nullptr);

    void SetBackground(const QColor& colour);
    void Refresh();

    long long AppendedLines() const { return appendedLines_; }
    long long RewrittenLines() const { return rewrittenLines_; }

private:
    void AddLines(int first, int last);

    TextList& list_;
    long long appendedLines_ = 0;
    long long rewrittenLines_ = 0;
};

}  // namespace zemri::app
