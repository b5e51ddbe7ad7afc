#pragma once

#include "platform/graphics/FwPicture.h"
#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <cstdint>
#include <memory>

// One reference image of the show: a row of ReferenceImages, found by its UUID
// and pointed to by photo slots through its reference number ImageRefID. The
// picture's bytes are kept as stored and decoded only when drawn. Database
// errors land in Error()/ErrorMessage() (see KE_ActiveRecord_Base).
//
// The two display switches are not columns of the table: they are not in the
// field table, so loads and saves never name them. The show's cache keeps
// them for the session and puts them back on every record it loads.
class CReferenceImage : public KE_ActiveRecord_Base {
    KE_RECORD(CReferenceImage)
public:
    static inline const QString kTableName = QStringLiteral("ReferenceImages");

    FwPicture ImageData;
    // The annotation drawn over the picture (annotation text); empty for none.
    QString ImageVectorData;
    int64_t ImageRefID = 0;
    QString ImageTitle;
    QString ImageFileName;
    // UUID (the key) is held by the base and comes here in the field order.

    // Not stored (see above).
    bool ImageDisplayPicture = true;
    bool ImageDisplayAnnotation = true;
};

using CReferenceImagePtr = std::shared_ptr<CReferenceImage>;
