#pragma once

#include "platform/camera/IVideoCapture.h"

#include <QString>

// One capture format of a video device: its video header and its 1-based
// place among the device's capabilities. Two formats are the same when their
// headers agree, whatever their place.
class CDSVideoFormat : public IVideoCapture::VideoInfo {
public:
    CDSVideoFormat() = default;
    explicit CDSVideoFormat(const IVideoCapture::VideoInfo& header) : IVideoCapture::VideoInfo(header) {}

    int64_t FormatID = 0;

    // Size, frame rate and bit depth as the format popup and the stored
    // preference show them, e.g. "HD 720p 59.94 - 8 bit 4:2:2 YUV".
    QString FormatDescription() const;
    // 0 when the headers agree, else 1 (also for none): sameness, no order.
    int Operator_Compare(const CDSVideoFormat* other) const;
    bool operator==(const CDSVideoFormat& other) const { return Operator_Compare(&other) == 0; }
    bool operator!=(const CDSVideoFormat& other) const { return !(*this == other); }
    const IVideoCapture::VideoInfo& Header() const { return *this; }
};
