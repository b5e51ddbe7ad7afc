#pragma once

#include "imports/ma1/MA1ImportThread.h"

#include <QString>

// Imports one grandMA1 sequence export into CueData and CueList: each channel
// block in a transaction of its own, then the cue list in one. A sequence the
// show holds that the replace question agreed to replace is removed first.
// The removal, the show's console, the blocks and the cue list are one unit
// (CueRowsUnit), committed with the first block whose cue data the show took:
// when the file brought cue data and the show took none of it, the unit is
// taken back and the old sequence stays.
class thrdImportMA1Sequence : public MA1ImportThread {
public:
    using MA1ImportThread::MA1ImportThread;
    ~thrdImportMA1Sequence() override { StopAndWait(); }

    // The sequence whose CueList and CueData rows the file replaces; empty:
    // none. Set before ProcessFile.
    void ReplaceSequence(const QString& sequenceID) { mReplaced = sequenceID; }

    static constexpr int kMaxCues = 2000;
    static constexpr int kMaxParameters = 100;

protected:
    void Event_Run() override;
    QString WorkerName() const override { return QStringLiteral("thrdImportMA1Sequence"); }

private:
    QString mReplaced;
};
