/*
 * Tests whether cues fall inside a stored numeric range, a span being judged by its two end cues
 * alone.
 */
#include "cues/CRigCheck.h"

KE_FIELD_TABLE(CRigCheck)
{
    f.text("SequenceID", &CRigCheck::SequenceID);
    f.real("FromCue", &CRigCheck::FromCue);
    f.real("ToCue", &CRigCheck::ToCue);
    f.uuid();
}

bool CRigCheck::IsCueRangeInRigCheck(double firstCue, double lastCue) const
{
    return IsCueInRigCheck(firstCue) && IsCueInRigCheck(lastCue);
}

bool CRigCheck::IsCueInRigCheck(double cue) const
{
    // Tested first, since a range from 0 to 0 would otherwise admit only cue 0.
    if (FromCue == 0 && ToCue == 0)
        return true;
    return cue >= FromCue && cue <= ToCue;
}
