/*
 * Ties column names of the table to the record's members, each with the kind of value it holds.
 */
#include "cues/CCueList_AutoPhoto.h"

KE_FIELD_TABLE(CCueList_AutoPhoto)
{
    f.text("SequenceID", &CCueList_AutoPhoto::SequenceID);
    f.text("CueNumber", &CCueList_AutoPhoto::CueNumber);
    f.real("CueNumberAsNumeric", &CCueList_AutoPhoto::CueNumberAsNumeric);
    f.text("Part", &CCueList_AutoPhoto::Part);
    f.uuid();
    f.boolean("AutoPhoto", &CCueList_AutoPhoto::AutoPhoto);
}
