#pragma once

#include "imports/ma1/MA1ImportThread.h"

// Imports one grandMA1 Devices export into the console patch (Patch): the
// rows of the file's device group are removed with the first device the show
// takes, and each device is inserted on its own.
class thrdImportMA1Devices : public MA1ImportThread {
public:
    using MA1ImportThread::MA1ImportThread;
    ~thrdImportMA1Devices() override { StopAndWait(); }

protected:
    void Event_Run() override;
    QString WorkerName() const override { return QStringLiteral("thrdImportMA1Devices"); }
};
