#pragma once

#include "records/KE_ActiveRecord_Base.h"

#include <QString>

// The documentation of one cue or cue part, a row of table CueList_CueInfo:
// which cue it documents and its set, notes, act and scene. SequenceID,
// CueNumber and Part name the cue row; Scenery is the set.
class CCueList_CueInfo : public KE_ActiveRecord_Base {
    KE_RECORD(CCueList_CueInfo)
public:
    QString SequenceID;
    QString CueNumber;
    double CueNumberAsNumeric = 0;
    QString Part;
    QString Notes;
    QString ActNumber;
    QString SceneNumber;
    QString SceneText;
    QString Scenery;
};
