#include "app/text_list_view.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <climits>

#include "app/qt_text.h"

namespace zemri::app {

namespace {

// Characters by which the operator may break a line inside one text block
// (Shift+Enter types a line separator, pasted text may hold a bare CR).
bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

TextListView::TextListView(TextList& list, const QString& componentName, QWidget* parent)
    : QPlainTextEdit(parent), list_(list) {
    setObjectName(componentName);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int, int) {
        if (!syncing_) typed_ = true;
    });
    Refresh();
}

void TextListView::SetBackground(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void TextListView::TakeTyped() {
    if (!typed_) return;
    QStringList lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        qsizetype start = 0;
        for (qsizetype k = 0; k <= text.size(); ++k) {
            if (k < text.size() && !IsLineBreak(text[k])) continue;
            lines.append(text.mid(start, k - start));
            start = k + 1;
        }
    }
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    list_.Clear();
    for (const QString& line : lines) list_.Add(ToText(line));
    list_.MarkSynced();
    shown_ = list_.Count();
    typed_ = false;
}

QString TextListView::LinesFrom(int first, int last) const {
    QString text;
    for (int i = first; i < last; ++i) {
        QString line = ToQString(list_.Get(i));
        // A stray CR or LF inside a line would open a text block of its own
        // and put the view out of step with the list; show it as a symbol.
        line.replace(u'\r', QChar(0x240D));
        line.replace(u'\n', QChar(0x240A));
        text += line;
        text += u'\n';
    }
    return text;
}

void TextListView::Append(int first, int count) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(LinesFrom(first, count));
    appendedLines_ += count - first;
}

void TextListView::Rewrite(int first, int count) {
    if (first == 0) {
        setPlainText(LinesFrom(0, count));
    } else {
        QTextCursor cursor(document());
        cursor.setPosition(document()->findBlockByNumber(first).position());
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.insertText(LinesFrom(first, count));
    }
    rewrittenLines_ += count - first;
}

void TextListView::Refresh() {
    const int count = list_.Count();
    int from = list_.ChangedFrom();
    if (from == INT_MAX && count == shown_) return;
    // Text typed while an action ran (the window repaints during long ones)
    // gives way to the list.
    if (typed_) from = 0;

    syncing_ = true;
    // The system's changes are no steps the operator could undo; keeping
    // them would also hold a second copy of every line.
    document()->setUndoRedoEnabled(false);
    if (from == INT_MAX && count >= shown_) {
        Append(shown_, count);
    } else {
        Rewrite(std::min({from, shown_, count}), count);
    }
    document()->setUndoRedoEnabled(true);
    syncing_ = false;

    typed_ = false;
    shown_ = count;
    list_.MarkSynced();
}

}  // namespace zemri::app
