#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// "ImportLog": the current show's import log in a read-only text area, and
// Clear, which empties the log after the user confirmed it. The log lives in
// the show (reached through IImportLogSource); the window shows a snapshot
// taken at its last DisplayLog, and Clear empties the open show's log (with
// no show open it does nothing). One shared instance, hidden when made; closing
// destroys it. LogText may be called from any thread, everything else on
// the main thread only.
class windImportLog : public QWidget {
    Q_OBJECT
public:
    // The open window, or a new, hidden, empty one.
    static windImportLog* ImplicitInstance();

    // Appends one line to the current show's log (dropped while the show
    // keeps only errors and `alwaysLog` is False, and with no show open). The
    // window follows at its next DisplayLog. Any thread: touches no control.
    static void LogText(const QString& text, bool alwaysLog);
    // The current show's whole log into the text area, then the window to the
    // front. With no show open the text stays as it was. The user keeps the
    // lines in view, or follows the new lines from the end.
    void DisplayLog();
    void bevlClear_Action();

    QPlainTextEdit* editLog() const { return mEditLog; }
    QPushButton* bevlClear() const { return mBevlClear; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    windImportLog();
    void layoutControls();

    QPlainTextEdit* mEditLog;
    QPushButton* mBevlClear;
    QString mShownLog;
};
