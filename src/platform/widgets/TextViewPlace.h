#pragma once

class QPlainTextEdit;
class QString;
class QTextEdit;

// Puts new text into a text view that is on show as a refresh of what it
// shows. Qt's own setters take the user back to the first line and the cursor
// to the start; these keep the lines in view, the cursor and the selection
// where they were (clamped to the new text), and a view scrolled to its end
// follows the new end. A text equal to the one shown changes nothing, so an
// editable view keeps its undo steps. A view that turns to other content (the
// notes of another cue) takes its text with Qt's setter and starts at the top.
// Main thread only.
namespace TextViewPlace {

// Where a view that shows all of its text is taken to be: a log is at its end
// and follows it as it grows; any other text keeps its first line in view.
enum class Kind { Text, Log };

void SetPlainText(QPlainTextEdit* view, const QString& text, Kind kind = Kind::Text);
void SetPlainText(QTextEdit* view, const QString& text, Kind kind = Kind::Text);

// Shows a log that grows at its end, as a Log. `shown` is the text the view
// was last given here and becomes `log`: when `log` only adds to it, just the
// added lines go in, so a long log is not laid out again for every line.
void ShowLog(QPlainTextEdit* view, const QString& log, QString& shown);

} // namespace TextViewPlace
