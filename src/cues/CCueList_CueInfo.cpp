/*
 * Pairs the columns with the record's members; CueNumber is text and CueNumberAsNumeric a real
 * number, two separate columns that nothing here keeps in step.
 */
#include "cues/CCueList_CueInfo.h"

KE_FIELD_TABLE(CCueList_CueInfo)
{
    f.text("SequenceID", &CCueList_CueInfo::SequenceID);
    f.text("CueNumber", &CCueList_CueInfo::CueNumber);
    f.real("CueNumberAsNumeric", &CCueList_CueInfo::CueNumberAsNumeric);
    f.text("Part", &CCueList_CueInfo::Part);
    f.text("Notes", &CCueList_CueInfo::Notes);
    f.text("ActNumber", &CCueList_CueInfo::ActNumber);
    f.text("SceneNumber", &CCueList_CueInfo::SceneNumber);
    f.text("SceneText", &CCueList_CueInfo::SceneText);
    f.text("Scenery", &CCueList_CueInfo::Scenery);
    f.uuid();
}
