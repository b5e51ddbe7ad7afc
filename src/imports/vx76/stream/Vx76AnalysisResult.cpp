/*
 * Files device names under a normalised channel number and reduces the file's control type to one
 * of two words.
 */
#include "imports/vx76/stream/Vx76AnalysisResult.h"

#include "platform/text/FwText.h"

QString Vx76AnalysisResult::ChannelKey(const QString& channelText) { return QString::number(fw::ValInt(channelText)); }

void Vx76AnalysisResult::SetChannelDeviceType(const Vx76DeviceObject* device)
{
    // A null device is ignored, and one with an unreadable channel lands under "0".
    if (device)
        ChannelDeviceTypes.insert(ChannelKey(device->Channel), device->Name);
}

QString Vx76AnalysisResult::ControlType() const
{
    return FileInfo && fw::TextEquals(FileInfo->vx76ControlType, QStringLiteral("Tracking")) ? QStringLiteral("tracking")
                                                                                             : QStringLiteral("intensity");
}
