#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

// One reference image of the show (table ReferenceImages), picked by its
// reference number.
class CReferenceImage {
public:
    int64_t ImageRefID = 0;
    QString ImageTitle;
    QString ImageFileName;
    QString UUID;
    // The picture's encoded bytes, as stored.
    QByteArray ImageData;
    // The annotation drawn over the picture.
    QString ImageVectorData;
};

using CReferenceImagePtr = std::shared_ptr<CReferenceImage>;
