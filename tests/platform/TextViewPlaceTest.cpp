/*
 * Puts texts into a shown QPlainTextEdit through TextViewPlace and checks the undo steps,
 * selection and scroll position, then feeds it a chain of logs and compares it after each with an
 * edit given the whole log.
 */
#include "platform/widgets/TextViewPlace.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString numbered(int from, int to)
{
    QString out;
    for (int i = from; i <= to; ++i)
        out += QStringLiteral("line %1\n").arg(i);
    return out;
}

struct ShownView {
    QPlainTextEdit view;
    ShownView()
    {
        view.resize(200, 120);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
};

} // namespace

TEST(TextViewPlace, AnEqualTextKeepsTheUndoStepsAndAShorterOneClampsTheSelection)
{
    ShownView shown;
    QPlainTextEdit& view = shown.view;
    view.setPlainText(numbered(1, 40));
    QTest::keyClicks(&view, QStringLiteral("typed "));
    ASSERT_TRUE(view.document()->isUndoAvailable());
    // Setting a QPlainTextEdit's text clears its undo history, so undo still being there shows
    // that the equal text was not set again.
    TextViewPlace::SetPlainText(&view, view.toPlainText());
    EXPECT_TRUE(view.document()->isUndoAvailable());
    EXPECT_EQ(view.textCursor().position(), 6);

    QTextCursor selection = view.textCursor();
    selection.setPosition(20);
    selection.setPosition(120, QTextCursor::KeepAnchor);
    view.setTextCursor(selection);
    view.verticalScrollBar()->setValue(3);
    // The new text has 6 characters, so anchor 20 and position 120 both end at 6, and its two
    // blocks leave nothing to scroll.
    TextViewPlace::SetPlainText(&view, QStringLiteral("short\n"));
    EXPECT_EQ(view.textCursor().anchor(), 6);
    EXPECT_EQ(view.textCursor().position(), 6);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

TEST(TextViewPlace, AGrownLogTakesOnlyItsNewLinesAndAnyOtherLogIsShownWhole)
{
    struct Step {
        const char* what;
        QString log;
    };
    // The last two logs have 61 lines of 9 characters each, 549 in all, so equal length must not
    // pass for equal text.
    const Step steps[] = {
        {"first lines", numbered(1, 30)},
        {"grown", numbered(1, 45)},
        {"a line end split between CR and LF", numbered(1, 45) + QStringLiteral("half\r")},
        {"its LF", numbered(1, 45) + QStringLiteral("half\r\nnext\n")},
        {"cleared", QString()},
        {"another log", numbered(100, 160)},
        {"the same length, other lines", numbered(200, 260)},
    };
    ShownView shown;
    QPlainTextEdit reference;
    QString given;
    for (const Step& step : steps) {
        TextViewPlace::ShowLog(&shown.view, step.log, given);
        reference.setPlainText(step.log);
        EXPECT_EQ(shown.view.toPlainText(), reference.toPlainText()) << step.what;
        // A CR and its LF make one line end; an LF that comes a step later and is added as a line
        // of its own would show here as one block too many.
        EXPECT_EQ(shown.view.blockCount(), reference.blockCount()) << step.what;
        EXPECT_EQ(given, step.log) << step.what;
        EXPECT_FALSE(shown.view.document()->isUndoAvailable()) << step.what;
    }
}
