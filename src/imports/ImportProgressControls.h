#pragma once

#include <QStringList>
#include <QtGlobal>
#include <functional>

class FwProgressBar;
struct ImportRunEnd;
class ImportProgressState;
class QDialog;
class QLabel;
class QPushButton;
class QString;
class QTimer;

// The controls every console import's progress dialog shows: three centred
// text lines, the total and the item bar, Cancel and the polling timer, laid
// out in a 458 × 214 dialog of fixed size. Cancel answers neither Return nor
// Escape: the dialog takes both keys and does nothing with them.
struct ImportProgressControls {
    QLabel* textLine1 = nullptr;
    QLabel* textLine2 = nullptr;
    QLabel* textLine3 = nullptr;
    FwProgressBar* progTotalProgressBar = nullptr;
    FwProgressBar* progProgressBar = nullptr;
    QPushButton* pushCancel = nullptr;
    QTimer* timrUIUpdate = nullptr;

    // Creates them in the dialog; the timer is not started.
    static ImportProgressControls Create(QDialog& dialog, int timerIntervalMs);
    // Copies what the worker reported into the bars and lines.
    void Show(const ImportProgressState& state) const;
    // Tells a file kept out (ConsoleDataOps::TellFileKeptOut, TellConsoleKeptOut,
    // TellNothingStored) while a run of several files goes on: the timer waits
    // for the box, so no tick takes the next file behind it.
    void TellFileKeptOut(const QString& reason) const;
    void TellConsoleKeptOut(const QString& reason) const;
    void TellNothingStored(const QString& reason) const;
    // The same for what of the run the show did not take (ImportRunEnd::Tell).
    void TellRunEnd(const ImportRunEnd& end) const;
    // How long those boxes were open, in milliseconds: the time an import
    // logs that it took is the import's, not the user's reading.
    qint64 TimeInBoxesMs() const { return mTimeInBoxesMs; }

private:
    void tellWithTimerHeld(const std::function<void()>& tell) const;

    mutable qint64 mTimeInBoxesMs = 0;
};
