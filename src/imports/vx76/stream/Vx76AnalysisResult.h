#pragma once

#include "imports/vx76/stream/Vx76Objects.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// What one pre-analysis of a Vx76 document found: its file information (set
// only once the root element closed, so its presence marks a complete
// document), its stacks in document order and the device type name patched on
// each channel. Fresh for each analysis; filled on the analysis thread and read
// on the main thread only after that thread has finished.
struct Vx76AnalysisResult {
    std::shared_ptr<Vx76InfoObject> FileInfo;
    std::vector<Vx76AnalysisStackObject> AnalysisStacks;
    // Key: the channel number as ChannelKey writes it.
    QHash<QString, QString> ChannelDeviceTypes;

    bool HasFileInfo() const { return bool(FileInfo); }
    // A later device on the same channel wins.
    void SetChannelDeviceType(const Vx76DeviceObject* device);
    // The number the channel text starts with, cut toward zero, as text: "12.7"
    // and "12" are one channel, an empty or non-numeric text is channel 0.
    static QString ChannelKey(const QString& channelText);
    // "tracking" when the file's control type is Tracking (any letter case), else "intensity".
    QString ControlType() const;
};
