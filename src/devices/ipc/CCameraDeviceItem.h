#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

// One camera as the camera helper lists it. Items are shared: the tether setup
// dialog keeps the items of a device list as its rows' tags and hands one back
// to a connect or disconnect request. Device is for the holder's own use and
// never travels in a message.
class CCameraDeviceItem {
public:
    QString Name;
    QString Port;
    bool SessionOpen = false;
    QVariant Device;
    int64_t Index = 0;
};

using CCameraDeviceItemPtr = std::shared_ptr<CCameraDeviceItem>;
