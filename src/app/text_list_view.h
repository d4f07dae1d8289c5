#pragma once
// A multi-line view that mirrors one TextList of the view kind. The list is
// the truth: after an operator action the view takes over what changed in it
// (only the appended lines when nothing else changed); before an action the
// text the operator typed into the view replaces the list's content.
//
// The view shows every line followed by a line break, so the cursor can sit
// on an empty last block that is no line of its own; an empty list is an
// empty view, a list of one empty line a single line break.
#include <QPlainTextEdit>

#include "text/text_list.h"

namespace zemri::app {

class TextListView : public QPlainTextEdit {
public:
    TextListView(TextList& list, const QString& componentName, QWidget* parent = nullptr);

    // Sets the background, keeping the rest of the palette.
    void SetBackground(const QColor& colour);

    // When the operator changed the text since the last sync, the list takes
    // it over: one line per text block, a last empty block being no line.
    void TakeTyped();
    // Shows what changed in the list since the last sync.
    void Refresh();

    bool HasTypedText() const { return typed_; }

    // What the refreshes cost so far, for checking that appending stays cheap.
    long long AppendedLines() const { return appendedLines_; }
    long long RewrittenLines() const { return rewrittenLines_; }

private:
    QString LinesFrom(int first, int last) const;
    void Append(int first, int count);
    void Rewrite(int first, int count);

    TextList& list_;
    int shown_ = 0;         // lines of the list the view shows
    bool typed_ = false;    // the operator changed the text since the last sync
    bool syncing_ = false;  // the view's text is being set from the list
    long long appendedLines_ = 0;
    long long rewrittenLines_ = 0;
};

}  // namespace zemri::app
