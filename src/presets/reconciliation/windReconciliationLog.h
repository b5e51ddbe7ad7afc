#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// "Reconciliation Log": the log of one reconciliation run in an editable
// text area, and "Save...", which writes what the area holds to a text file
// the user picks (UTF-8, no byte-order mark, the host's line ends). The
// window holds its own copy of the text; nothing goes back to the show.
// Visible from its creation; every run opens one more. A save is written
// beside the target and renamed over it, so a failed save keeps the file
// that was there. Main thread only.
class windReconciliationLog : public QWidget {
    Q_OBJECT
public:
    explicit windReconciliationLog(const QString& text, QWidget* parent = nullptr);

    QPlainTextEdit* textOutput() const { return mTextOutput; }
    QPushButton* pushSave() const { return mPushSave; }

    void pushSave_Action();
    // Asks for a file and writes the text to it; reports its own failures.
    void SaveOutput(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();

    QPlainTextEdit* mTextOutput;
    QPushButton* mPushSave;
};
