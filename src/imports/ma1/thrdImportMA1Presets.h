#pragma once

#include "imports/ma1/MA1ImportThread.h"

// Imports one grandMA1 Presets export into PresetData: the presets of the
// file's preset type are snapshotted for reconciliation and removed, both
// with the first of the file's presets the show takes, and the file's are
// written block by block.
class thrdImportMA1Presets : public MA1ImportThread {
public:
    using MA1ImportThread::MA1ImportThread;
    ~thrdImportMA1Presets() override { StopAndWait(); }

    static constexpr int kMaxPresets = 1000;
    static constexpr int kMaxParameters = 100;

protected:
    void Event_Run() override;
    QString WorkerName() const override { return QStringLiteral("thrdImportMA1Presets"); }
};
