#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class ViewAnchors;

// The import log view (page 11): the current document's console import log
// in a read-only text area, and "Clear", which empties the log after the user
// confirmed it. The log itself lives on the document window; the view only
// shows it. Main thread only; with no show open the operations do nothing.
class cntImportLog : public QWidget {
public:
    explicit cntImportLog(QWidget* parent = nullptr);

    // Appends one line to the current document's log; with isError False it
    // is dropped while only import errors are logged. The area follows at
    // the next DisplayLog.
    void LogText(const QString& text, bool isError);
    // Brings the text area up to date with the log; a log that has not been
    // written since it was last shown is not assigned again. The user keeps
    // the lines in view, or follows the new lines from the end.
    virtual void DisplayLog();
    void bevlClear_Action();

    QPlainTextEdit* editLog() const { return mEditLog; }
    QPushButton* bevlClear() const { return mBevlClear; }

private:
    QPlainTextEdit* mEditLog;
    QPushButton* mBevlClear;
    ViewAnchors* mAnchors;
    // The log as last shown. It shares the document's text until the document
    // writes its log, which gives the log a new buffer: so a different log of
    // the same length is still seen as new.
    QString mShownLog;
};
