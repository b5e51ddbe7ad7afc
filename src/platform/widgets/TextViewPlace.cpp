/*
 * Replaces or extends the text of a live view between two steps: take records the scroll values
 * and the cursor, putBack restores them once the document has changed. ShowLog inserts just the
 * added tail when the log continues the text in shown, and otherwise falls back to replace.
 */
#include "platform/widgets/TextViewPlace.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>

namespace TextViewPlace {

namespace {

struct Place {
    int top = 0;
    int left = 0;
    bool atEnd = false;
    int anchor = 0;
    int position = 0;
};

template <typename View>
Place take(View* view, Kind kind)
{
    const QScrollBar* v = view->verticalScrollBar();
    const QTextCursor cursor = view->textCursor();
    Place place;
    place.top = v->value();
    place.left = view->horizontalScrollBar()->value();
    // A maximum of 0 means everything fits: a log then counts as at its end and will follow
    // growth, while other text stays at its top.
    place.atEnd = v->value() >= v->maximum() && (kind == Kind::Log || v->maximum() > 0);
    place.anchor = cursor.anchor();
    place.position = cursor.position();
    return place;
}

template <typename View>
void putBack(View* view, const Place& place)
{
    QTextCursor cursor(view->document());
    // characterCount includes the final paragraph separator, so the last valid cursor position is
    // one less.
    const int end = std::max(0, view->document()->characterCount() - 1);
    // Anchor first, then position with KeepAnchor, rebuilds the selection in its original
    // direction.
    cursor.setPosition(std::min(place.anchor, end));
    cursor.setPosition(std::min(place.position, end), QTextCursor::KeepAnchor);
    // Setting the cursor scrolls to it: the lines in view are put back after.
    view->setTextCursor(cursor);
    QScrollBar* v = view->verticalScrollBar();
    v->setValue(place.atEnd ? v->maximum() : place.top);
    view->horizontalScrollBar()->setValue(place.left);
}

template <typename View>
void replace(View* view, const QString& text, Kind kind)
{
    if (view->toPlainText() == text)
        return;
    const Place place = take(view, kind);
    view->setPlainText(text);
    putBack(view, place);
}

} // namespace

void SetPlainText(QPlainTextEdit* view, const QString& text, Kind kind) { replace(view, text, kind); }

void SetPlainText(QTextEdit* view, const QString& text, Kind kind) { replace(view, text, kind); }

void ShowLog(QPlainTextEdit* view, const QString& log, QString& shown)
{
    // A line end split between its CR and LF would join two lines as Qt reads it.
    const bool grew
        = !shown.isEmpty() && log.size() > shown.size() && !shown.endsWith(QLatin1Char('\r')) && log.startsWith(shown);
    if (!grew) {
        replace(view, log, Kind::Log);
        shown = log;
        return;
    }
    // Taken before the insertion, since the added lines raise the scroll maximum and atEnd would
    // then read false.
    const Place place = take(view, Kind::Log);
    QTextDocument* document = view->document();
    // As setPlainText does: a read-only log keeps no undo steps of its lines.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    end.insertText(log.mid(shown.size()));
    document->setUndoRedoEnabled(undo);
    putBack(view, place);
    shown = log;
}

} // namespace TextViewPlace
