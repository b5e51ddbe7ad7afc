/*
 * Binds the members of a cue's documentation record to their table columns, the registering call
 * giving each column its type. mPhotosLeftStored is left out because it describes how the record
 * was loaded and is not stored.
 */
#include "records/cues/CCueList_CueInfo.h"

KE_FIELD_TABLE(CCueList_CueInfo)
{
    f.text("SequenceID", &CCueList_CueInfo::SequenceID);
    f.text("CueNumber", &CCueList_CueInfo::CueNumber);
    // Stored beside the text in CueNumber; nothing here derives one from the other, so code that
    // changes the cue number must set both.
    f.real("CueNumberAsNumeric", &CCueList_CueInfo::CueNumberAsNumeric);
    f.text("Part", &CCueList_CueInfo::Part);
    f.text("Notes", &CCueList_CueInfo::Notes);
    f.text("ActNumber", &CCueList_CueInfo::ActNumber);
    f.text("SceneNumber", &CCueList_CueInfo::SceneNumber);
    f.text("SceneText", &CCueList_CueInfo::SceneText);
    f.text("Scenery", &CCueList_CueInfo::Scenery);
    f.boolean("UseImage1", &CCueList_CueInfo::UseImage1);
    // Each picture, flag, caption, file name, annotation and reference is tied to its photo only
    // by the digit in its name. Members of one type are interchangeable to the compiler, so a
    // wrong digit would build and silently attach data to another photo.
    f.picture("Image1", &CCueList_CueInfo::Image1);
    f.picture("Image2", &CCueList_CueInfo::Image2);
    f.picture("Image3", &CCueList_CueInfo::Image3);
    f.picture("Image4", &CCueList_CueInfo::Image4);
    f.boolean("UseImage2", &CCueList_CueInfo::UseImage2);
    f.boolean("UseImage3", &CCueList_CueInfo::UseImage3);
    f.boolean("UseImage4", &CCueList_CueInfo::UseImage4);
    f.text("Image1Caption", &CCueList_CueInfo::Image1Caption);
    f.text("Image2Caption", &CCueList_CueInfo::Image2Caption);
    f.text("Image3Caption", &CCueList_CueInfo::Image3Caption);
    f.text("Image4Caption", &CCueList_CueInfo::Image4Caption);
    f.text("Image1FileName", &CCueList_CueInfo::Image1FileName);
    f.text("Image2FileName", &CCueList_CueInfo::Image2FileName);
    f.text("Image3FileName", &CCueList_CueInfo::Image3FileName);
    f.text("Image4FileName", &CCueList_CueInfo::Image4FileName);
    f.text("Image1VectorData", &CCueList_CueInfo::Image1VectorData);
    f.text("Image2VectorData", &CCueList_CueInfo::Image2VectorData);
    f.text("Image3VectorData", &CCueList_CueInfo::Image3VectorData);
    f.text("Image4VectorData", &CCueList_CueInfo::Image4VectorData);
    // Registered as an integer, unlike the UseImage flags, and 0 by default.
    f.int64("Image1UseReference", &CCueList_CueInfo::Image1UseReference);
    f.int64("Image2UseReference", &CCueList_CueInfo::Image2UseReference);
    f.int64("Image3UseReference", &CCueList_CueInfo::Image3UseReference);
    f.int64("Image4UseReference", &CCueList_CueInfo::Image4UseReference);
    // The key has no member in this class; the base record supplies it.
    f.uuid();
    f.text("Action", &CCueList_CueInfo::Action);
    f.text("Description", &CCueList_CueInfo::Description);
    f.text("ML_Description", &CCueList_CueInfo::ML_Description);
    f.text("Page", &CCueList_CueInfo::Page);
    // The spelling of these names is that of the columns, so the strings must keep it.
    f.text("SeperatorType", &CCueList_CueInfo::SeperatorType);
    f.text("SeperatorTitle", &CCueList_CueInfo::SeperatorTitle);
    f.text("SeperatorNote", &CCueList_CueInfo::SeperatorNote);
    f.real("SeperatorBPM", &CCueList_CueInfo::SeperatorBPM);
}
