#pragma once

#include "imports/ma1/MA1ImportThread.h"

#include <QString>

// Imports one grandMA1 sequence export into CueData and CueList. With
// replacing agreed, the sequence's old CueList and CueData rows go first; the
// whole file is one transaction, each channel block a savepoint of it.
class thrdImportMA1Sequence : public MA1ImportThread {
public:
    using MA1ImportThread::MA1ImportThread;
    ~thrdImportMA1Sequence() override { StopAndWait(); }

    // The user agreed to replace the sequence the show already holds.
    void SetReplaceSequence(bool replace) { mReplaceSequence = replace; }

    static constexpr int kMaxCues = 2000;
    static constexpr int kMaxParameters = 100;

protected:
    void Event_Run() override;
    QString WorkerName() const override { return QStringLiteral("thrdImportMA1Sequence"); }

private:
    bool mReplaceSequence = false;
};
