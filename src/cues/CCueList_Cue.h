#pragma once

#include "records/KE_ActiveRecord_Base.h"

#include <QString>

// One cue or cue part of a sequence, a row of table CueList, with the fields
// the cue list view reads of it: its identity and its timing, as text.
class CCueList_Cue : public KE_ActiveRecord_Base {
    KE_RECORD(CCueList_Cue)
public:
    QString SequenceID;
    QString CueNumber;
    QString Name;
    QString Part;
    QString FadeTime;
    QString OutfadeTime;
    QString IndependentFade;
    QString IndependentDelay;
    QString DelayTime;
    QString OutdelayTime;
    QString DownTime;
    QString Duration;
};
