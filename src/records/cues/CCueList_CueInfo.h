#pragma once

#include "platform/graphics/FwPicture.h"
#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <cstdint>

// The documentation of one cue or cue part, a row of table CueList_CueInfo:
// which cue it documents and its set, notes, act and scene, four photo slots,
// and texts only scripts use. SequenceID, CueNumber and Part name the cue row;
// Scenery is the set. A slot whose picture is empty is an empty slot whatever
// its caption, annotation and reference hold. Photos keep the bytes they were
// stored with. The table's Console_UID column has no field: the record leaves
// it as it is.
class CCueList_CueInfo : public KE_ActiveRecord_Base {
    KE_RECORD(CCueList_CueInfo)
public:
    static inline const QString kTableName = QStringLiteral("CueList_CueInfo");

    QString SequenceID;
    QString CueNumber;
    double CueNumberAsNumeric = 0;
    QString Part;
    QString Notes;
    QString ActNumber;
    QString SceneNumber;
    QString SceneText;
    QString Scenery;
    bool UseImage1 = false;
    FwPicture Image1;
    FwPicture Image2;
    FwPicture Image3;
    FwPicture Image4;
    bool UseImage2 = false;
    bool UseImage3 = false;
    bool UseImage4 = false;
    QString Image1Caption;
    QString Image2Caption;
    QString Image3Caption;
    QString Image4Caption;
    QString Image1FileName;
    QString Image2FileName;
    QString Image3FileName;
    QString Image4FileName;
    QString Image1VectorData;
    QString Image2VectorData;
    QString Image3VectorData;
    QString Image4VectorData;
    int64_t Image1UseReference = 0;
    int64_t Image2UseReference = 0;
    int64_t Image3UseReference = 0;
    int64_t Image4UseReference = 0;
    QString Action;
    QString Description;
    QString ML_Description;
    QString Page;
    QString SeperatorType;
    QString SeperatorTitle;
    QString SeperatorNote;
    double SeperatorBPM = 0;

    // Not a field: the photos were not read (a record of a selection of
    // several cues). Its slots are empty here but stand as stored, and an
    // edit of the record leaves the stored photos alone.
    bool mPhotosLeftStored = false;
};
