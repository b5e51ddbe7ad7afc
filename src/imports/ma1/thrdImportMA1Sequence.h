#pragma once

#include "imports/ma1/MA1ImportThread.h"

#include <QString>

// Imports one grandMA1 sequence export into CueData and CueList: each channel
// block in a transaction of its own, then the cue list in one. A sequence the
// show held is removed by the replace question before the thread starts.
class thrdImportMA1Sequence : public MA1ImportThread {
public:
    using MA1ImportThread::MA1ImportThread;
    ~thrdImportMA1Sequence() override { StopAndWait(); }

    static constexpr int kMaxCues = 2000;
    static constexpr int kMaxParameters = 100;

protected:
    void Event_Run() override;
    QString WorkerName() const override { return QStringLiteral("thrdImportMA1Sequence"); }
};
