#pragma once

#include "imports/ma1/MA1ImportThread.h"

#include <QString>

// Imports one grandMA1 sequence export into CueList and CueData: the cue
// list in one transaction as soon as the file's cue lines are read, then each
// channel block in a transaction of its own. A sequence the show holds that
// the replace question agreed to replace is removed first. The removal, the
// show's console, the cue list and the blocks are one unit (CueRowsUnit),
// committed with the first block whose cue data the show took beside its cue
// row. A cue whose row the show refused gets no data. When the show took no
// cue row with its data, the unit is taken back and the old sequence stays,
// named at the end as kept.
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
