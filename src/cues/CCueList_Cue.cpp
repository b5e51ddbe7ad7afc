#include "cues/CCueList_Cue.h"

KE_FIELD_TABLE(CCueList_Cue)
{
    f.text("SequenceID", &CCueList_Cue::SequenceID);
    f.text("CueNumber", &CCueList_Cue::CueNumber);
    f.text("Name", &CCueList_Cue::Name);
    f.text("Part", &CCueList_Cue::Part);
    f.text("FadeTime", &CCueList_Cue::FadeTime);
    f.text("OutfadeTime", &CCueList_Cue::OutfadeTime);
    f.text("IndependentFade", &CCueList_Cue::IndependentFade);
    f.text("IndependentDelay", &CCueList_Cue::IndependentDelay);
    f.text("DelayTime", &CCueList_Cue::DelayTime);
    f.text("OutdelayTime", &CCueList_Cue::OutdelayTime);
    f.text("DownTime", &CCueList_Cue::DownTime);
    f.text("Duration", &CCueList_Cue::Duration);
    f.uuid();
}
