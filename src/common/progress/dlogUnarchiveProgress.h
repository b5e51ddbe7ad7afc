#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class FwProgressBar;
class QLabel;
class QTimer;

// "Decompression Progress": the progress of an archive being unpacked. The
// opener writes the three fields (main thread); the dialog's own 200 ms
// timer, running from its creation, copies them to its two controls as they
// are. The dialog never decides the job is over: it is hidden when made, the
// opener shows and closes it, and the close box only hides it, so the
// opener's later writes and its closing still find the object.
class dlogUnarchiveProgress : public QDialog {
    Q_OBJECT
public:
    explicit dlogUnarchiveProgress(QWidget* parent = nullptr);

    int64_t mProgress = 0;
    int64_t mProgressMaximum = 0;
    QString mActionText;

    QLabel* textActionText() const { return mTextActionText; }
    FwProgressBar* progProgressBar() const { return mProgProgressBar; }
    QTimer* timrUIUpdate() const { return mTimrUIUpdate; }

    void timrUIUpdate_Action();
    // Sets the refresh timer repeating; run while the dialog is built.
    void Event_Open();
    // The three fields to the controls: the maximum before the value.
    void Timer_Action();

private:
    QLabel* mTextActionText;
    FwProgressBar* mProgProgressBar;
    QTimer* mTimrUIUpdate;
};
