#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

// What the cue photo zoom window shows of one cue photo: the picture with its
// annotation text and the head-up display's cue, list, caption and counter.
// A value: every hand-over builds a new one.
struct CHUDPhotoZoomInfo {
    QImage Photo;
    QString VectorData;
    QString CueNumber;
    QString CueList;
    int64_t PhotoNumber = 0;
    int64_t PhotoCount = 0;
    QString Caption;
};
