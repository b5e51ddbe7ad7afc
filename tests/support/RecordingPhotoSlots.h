/*
 * Stands in for a copy dialog's destination so a test can check both the outcome and the order of
 * calls. Each override first logs itself in `calls`; those that carry photo data then update
 * `places`, which the dialog numbers from 1.
 */
#pragma once

#include "platform/graphics/FwPicture.h"
#include "support/PictureChecks.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

// A copy dialog's destination view as the dialog sees it: four photo places
// it fills, and every call it makes recorded in order.
template <class Target>
struct RecordingPhotoSlots : Target {
    struct Place {
        QByteArray photo;
        QString caption, vector;
    };
    std::array<Place, 4> places;
    QStringList calls;

    int64_t AddPhoto(const FwPicture& picture, const QString& caption, const QString& vectorData, bool scale) override
    {
        calls << QStringLiteral("add scale=%1").arg(scale);
        // Takes the first place without photo bytes and answers its number, or 0 when all four are
        // taken; the call is logged either way. A picture with no bytes leaves its place free for
        // the next add.
        for (size_t k = 0; k < 4; ++k)
            if (places[k].photo.isEmpty()) {
                places[k] = {picture.bytes(), caption, vectorData};
                return int64_t(k + 1);
            }
        return 0;
    }
    void SetPhotoData_Photo(int64_t n, const QByteArray& bytes) override
    {
        calls << QStringLiteral("photo %1").arg(n);
        // `n` must be 1 to 4, as nothing checks it: photo 2 lands in places[1]. Empty bytes free
        // the place for AddPhoto, while its caption and vector stay until then.
        places[size_t(n - 1)].photo = bytes;
    }
    void SetPhotoData_Vector(int64_t n, const QString& v) override
    {
        calls << QStringLiteral("vector %1").arg(n);
        places[size_t(n - 1)].vector = v;
    }
    void SetPhotoData_Caption(int64_t n, const QString& c) override
    {
        calls << QStringLiteral("caption %1").arg(n);
        places[size_t(n - 1)].caption = c;
    }
    void UserActionDispatch(const QString& action, const QString& parameter) override { calls << action + " " + parameter; }
};
