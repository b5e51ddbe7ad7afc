#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The "Equipment Count" window: two popups choose the rig field to count by
// and the one to break each count down by, Count puts the equipment count's
// text into the output area, Save writes that area (as the user may have
// edited it) to a text file. Any number may be open; each is a document
// window of its own, not modal, closing without a question. It counts the
// show that is current when Count is pressed. Main thread only.
class windCountOutput : public QWidget {
public:
    explicit windCountOutput(QWidget* parent = nullptr);

    QPlainTextEdit* textOutput() const { return mTextOutput; }
    QPushButton* pushSave() const { return mPushSave; }
    QComboBox* popmCount() const { return mPopmCount; }
    QLabel* lablCount() const { return mLablCount; }
    QLabel* lablBreakdown() const { return mLablBreakdown; }
    QComboBox* popmBreakdown() const { return mPopmBreakdown; }
    QPushButton* bevlCount() const { return mBevlCount; }

    void pushSave_Action();
    void bevlCount_Action();
    // Closing is never refused.
    bool Event_CancelClose(bool appQuitting);

    // Replaces the whole output text.
    void SetText(const QString& text);
    // Asks for a file and writes `text` to it: UTF-8 without a byte-order mark,
    // every line end as CR LF. An existing file is deleted first; one that
    // cannot be is reported and left as it was. A failed write is reported and
    // leaves what it wrote.
    void SaveOutput(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();

    QPlainTextEdit* mTextOutput = nullptr;
    QPushButton* mPushSave = nullptr;
    QComboBox* mPopmCount = nullptr;
    QLabel* mLablCount = nullptr;
    QLabel* mLablBreakdown = nullptr;
    QComboBox* mPopmBreakdown = nullptr;
    QPushButton* mBevlCount = nullptr;
};
