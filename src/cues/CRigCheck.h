#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>

// One rig-check range of table RigCheck: the cues of one sequence that are run
// to check the rig before a performance, which usage analyses can leave out.
// FromCue and ToCue are numeric cue numbers, both ends included; both 0 means
// the whole sequence.
class CRigCheck : public KE_ActiveRecord_Base {
    KE_RECORD(CRigCheck)
public:
    // Both cues lie in the range.
    virtual bool IsCueRangeInRigCheck(double firstCue, double lastCue) const;
    virtual bool IsCueInRigCheck(double cue) const;

    QString SequenceID;
    double FromCue = 0;
    double ToCue = 0;
};
