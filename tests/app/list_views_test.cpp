// The list views mirror their TextList: what the operator types is read back
// line by line, and a refresh after appending touches only the new lines.
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "app/event_list_view.h"
#include "app/text_list_view.h"
#include "text/text_list.h"

using zemri::Text;
using zemri::TextList;
using zemri::app::EventListView;
using zemri::app::TextListView;

namespace {

// Lines are compared as raw bytes, not decoded text, so a Windows-1252 letter such as \xE9 must
// match exactly as the list stores it.
QList<QByteArray> LinesOf(const TextList& list) {
    QList<QByteArray> lines;
    for (const Text& line : list.Lines()) lines.append(QByteArray::fromStdString(line));
    return lines;
}

void Fill(TextList& list, int count, const char* prefix = "line ") {
    for (int i = 0; i < count; ++i) list.Add(prefix + std::to_string(i));
}

}  // namespace

// Qt Test runs each private slot as a test, apart from the _data one, which supplies rows. Each
// test declares its list before its view, so the view, which keeps following the list, is
// destroyed first.
class ListViewsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this first, then runs typedTextBecomesLines once per row. The column names and
    // types must match the QFETCH lines there.
    void typedTextBecomesLines_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("nothing") << QString() << QList<QByteArray>{};
        QTest::newRow("one line") << "abc" << QList<QByteArray>{"abc"};
        QTest::newRow("a break at the end opens no line") << "abc\n" << QList<QByteArray>{"abc"};
        // The first break ends "abc" and the second ends an empty line, hence two lines, while
        // "abc\n" gives one.
        QTest::newRow("an empty last line counts") << "abc\n\n" << QList<QByteArray>{"abc", ""};
        QTest::newRow("a lone break is one empty line") << "\n" << QList<QByteArray>{""};
        QTest::newRow("blanks kept") << "  a b  \n" << QList<QByteArray>{"  a b  "};
        QTest::newRow("line separator (Shift+Enter) breaks the line")
            << u"a\u2028b"_qs << QList<QByteArray>{"a", "b"};
        // The euro sign and the opening quote become \x80 and \x93, which a plain Latin-1
        // conversion could not produce.
        QTest::newRow("Windows-1252 letters become their bytes")
            << u"Seq\u00fc\u00eancia \u20ac\u201c"_qs
            << QList<QByteArray>{
                   "Seq\xFC\xEA"
                   "ncia \x80\x93"};
        // The emoji takes two UTF-16 units in a QString but must give a single ?, so a conversion
        // unit by unit would fail here.
        QTest::newRow("other characters become ?")
            << u"\u03a9 \U0001F600 x"_qs << QList<QByteArray>{"? ? x"};
    }
    void typedTextBecomesLines() {
        QFETCH(QString, typed);
        QFETCH(QList<QByteArray>, lines);
        TextList list;
        // A line already in the list shows that TakeTyped replaces the content instead of adding
        // to it. It also makes the "nothing" row a real change: the operator has emptied the view.
        list.Add("held before");
        TextListView view(list, "Memo6");
        view.setPlainText(typed);  // as if typed or pasted by the operator
        QVERIFY(view.HasTypedText());
        view.TakeTyped();
        QCOMPARE(LinesOf(list), lines);
        QVERIFY(!view.HasTypedText());
        // The view already shows what the list now holds: nothing to redo.
        const auto rewritten = view.RewrittenLines();
        view.Refresh();
        QCOMPARE(view.RewrittenLines(), rewritten);
    }

    void untouchedViewKeepsListAsItIs() {
        TextList list;
        list.Add("a");
        list.Add("");
        TextListView view(list, "Memo2");
        view.TakeTyped();
        QCOMPARE(LinesOf(list), (QList<QByteArray>{"a", ""}));
    }

    void typingAtTheEndAddsALine() {
        // Every line is shown followed by a break, so an empty last line of
        // the list survives the operator typing after it.
        TextList list;
        list.Add("a");
        list.Add("");
        list.Add("\xE9");
        TextListView view(list, "Memo2");
        QCOMPARE(view.toPlainText(), u"a\n\n\u00e9\n"_qs);
        // The end of the document is the empty block after the last break, so x starts a fourth
        // line instead of extending the third.
        view.moveCursor(QTextCursor::End);
        QTest::keyClicks(&view, "x");
        view.TakeTyped();
        QCOMPARE(LinesOf(list), (QList<QByteArray>{"a", "", "\xE9", "x"}));
    }

    void refreshAfterAppendTouchesOnlyNewLines() {
        TextList list;
        Fill(list, 2000);
        TextListView view(list, "Memo3");
        // Filling the view at construction may already have counted lines, so only the difference
        // across Refresh is checked.
        const auto appended = view.AppendedLines();
        list.Add("new 1");
        list.Add("new 2");
        view.Refresh();
        QCOMPARE(view.AppendedLines() - appended, 2);
        QCOMPARE(view.RewrittenLines(), 0);
        QCOMPARE(view.document()->blockCount(), 2003);  // and the empty last block
        QCOMPARE(view.document()->findBlockByNumber(2001).text(), QString("new 2"));
        QVERIFY(!view.HasTypedText());
    }

    void refreshRewritesFromFirstChangedLine() {
        TextList list;
        Fill(list, 10);
        TextListView view(list, "Memo7");
        // The list now has 11 lines and the lowest changed position is 7, so 11 - 7 = 4 lines are
        // rewritten, the appended one among them.
        list.Replace(7, "changed");
        list.Add("appended");
        view.Refresh();
        QCOMPARE(view.RewrittenLines(), 4);  // lines 7 to 10
        QStringList expected;
        for (const Text& line : list.Lines()) expected << QString::fromStdString(line);
        QCOMPARE(view.toPlainText(), expected.join('\n') + '\n');

        // Deleting the first line moves all the others up, so the view has to change from its very
        // top.
        list.Delete(0);
        view.Refresh();
        QCOMPARE(view.document()->blockCount(), list.Count() + 1);
        QCOMPARE(view.document()->firstBlock().text(), QString("line 1"));

        list.Clear();
        view.Refresh();
        QCOMPARE(view.toPlainText(), QString());
    }

    void programChangesAreNoOperatorText() {
        TextList list;
        TextListView view(list, "Memo5");
        list.Add("x");
        view.Refresh();
        QVERIFY(!view.HasTypedText());
        // An undo step left by Refresh would let the operator take back a line that the program
        // wrote.
        QVERIFY(!view.document()->isUndoAvailable());
    }

    void eventListAddsOnlyAppendedLines() {
        TextList list(TextList::Kind::List);
        Fill(list, 3000, "Sensor_1, ");
        EventListView view(list, "ListBox1");
        QCOMPARE(view.Count(), 3000);
        const auto appended = view.AppendedLines();
        list.Add("Atuador, Ex");
        view.Refresh();
        QCOMPARE(view.AppendedLines() - appended, 1);
        QCOMPARE(view.RewrittenLines(), 0);
        QCOMPARE(view.Line(3000), QString("Atuador, Ex"));

        list.Clear();
        list.Add("Atuador, B_");
        view.Refresh();
        QCOMPARE(view.Count(), 1);
        QCOMPARE(view.Line(0), QString("Atuador, B_"));
    }

    void eventListShowsTheNewestEventAndPicksRows() {
        TextList list(TextList::Kind::List);
        Fill(list, 500, "Sensor_2, ");
        EventListView view(list, "ListBox1");
        view.resize(200, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        list.Add("Atuador, Ex");
        view.Refresh();
        // This repeats the view's own row height; if the two differ, the expected first row and
        // the click position below are wrong.
        const int rowHeight = view.fontMetrics().height() + 1;
        // The division drops a partly visible row, so the newest event must stand in the last row
        // that fits whole.
        const int visible = view.viewport()->height() / rowHeight;
        QCOMPARE(view.FirstVisibleRow(), view.Count() - visible);

        // Two pixels into the third visible row, hence the first visible row plus 2.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(10, 2 * rowHeight + 2));
        QCOMPARE(view.CurrentRow(), view.FirstVisibleRow() + 2);
        QTest::keyClick(&view, Qt::Key_Home);
        QCOMPARE(view.CurrentRow(), 0);
        QCOMPARE(view.FirstVisibleRow(), 0);
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(view.CurrentRow(), 1);

        // Emptied and filled again within one action (a load), the list holds
        // other events: the row picked before is picked no more.
        list.Clear();
        // Row 1, picked above, also exists among these five, so a mere range check would wrongly
        // keep it selected.
        Fill(list, 5, "Sensor_3, ");
        view.Refresh();
        QCOMPARE(view.CurrentRow(), -1);
        QTest::keyClick(&view, Qt::Key_End);
        QCOMPARE(view.CurrentRow(), 4);

        list.Clear();
        view.Refresh();
        QCOMPARE(view.CurrentRow(), -1);  // no row is left to pick
    }
};

// Supplies a main with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(ListViewsTest)
#include "list_views_test.moc"
