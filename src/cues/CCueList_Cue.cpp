/*
 * Lists the cue record's columns by name and gives one entry point, SetField, for changing a field
 * by name. SetField looks the name up in that same list, lets CFixture convert and assign the
 * value, then has FieldChanged note the change in ChangedFields. Writing a member directly skips
 * that note.
 */
#include "cues/CCueList_Cue.h"

#include "platform/runtime/OrvException.h"
#include "records/rig/CFixture.h"

// SetField finds a field by the name given here, so a member without an entry cannot be set by
// name. Each name and its member pointer have to be kept in step by hand.
KE_FIELD_TABLE(CCueList_Cue)
{
    f.text("SequenceID", &CCueList_Cue::SequenceID);
    f.text("CueNumber", &CCueList_Cue::CueNumber);
    f.real("CueNumberAsNumeric", &CCueList_Cue::CueNumberAsNumeric);
    f.text("Name", &CCueList_Cue::Name);
    f.text("Part", &CCueList_Cue::Part);
    f.text("MIB", &CCueList_Cue::MIB);
    f.text("Trigger", &CCueList_Cue::Trigger);
    f.text("FadeTime", &CCueList_Cue::FadeTime);
    f.text("OutfadeTime", &CCueList_Cue::OutfadeTime);
    f.text("Snap", &CCueList_Cue::Snap);
    f.text("IndependentFade", &CCueList_Cue::IndependentFade);
    f.text("IndependentDelay", &CCueList_Cue::IndependentDelay);
    f.text("LoopDelay", &CCueList_Cue::LoopDelay);
    f.text("Link", &CCueList_Cue::Link);
    f.text("LinkDelay", &CCueList_Cue::LinkDelay);
    f.text("Effects", &CCueList_Cue::Effects);
    f.text("DelayTime", &CCueList_Cue::DelayTime);
    f.text("OutdelayTime", &CCueList_Cue::OutdelayTime);
    f.text("InfoText", &CCueList_Cue::InfoText);
    f.text("DimPath", &CCueList_Cue::DimPath);
    f.text("MovePath", &CCueList_Cue::MovePath);
    f.text("UpTime", &CCueList_Cue::UpTime);
    f.text("DownTime", &CCueList_Cue::DownTime);
    f.text("FocusTime", &CCueList_Cue::FocusTime);
    f.text("FocusDelay", &CCueList_Cue::FocusDelay);
    f.text("ColourTime", &CCueList_Cue::ColourTime);
    f.text("ColourDelay", &CCueList_Cue::ColourDelay);
    f.text("BeamDelay", &CCueList_Cue::BeamDelay);
    f.text("BeamTime", &CCueList_Cue::BeamTime);
    f.text("Rate", &CCueList_Cue::Rate);
    f.text("Wait", &CCueList_Cue::Wait);
    f.text("ChangedFields", &CCueList_Cue::ChangedFields);
    f.uuid();
    f.text("UpDelayTime", &CCueList_Cue::UpDelayTime);
    f.text("Duration", &CCueList_Cue::Duration);
    f.text("Block", &CCueList_Cue::Block);
    f.text("Assert", &CCueList_Cue::Assert);
    f.text("AllFade", &CCueList_Cue::AllFade);
    f.text("Follow", &CCueList_Cue::Follow);
    f.text("Curve", &CCueList_Cue::Curve);
    f.text("ExternalLinks", &CCueList_Cue::ExternalLinks);
    f.text("TriggerTime", &CCueList_Cue::TriggerTime);
    f.text("Mode", &CCueList_Cue::Mode);
    f.text("AE", &CCueList_Cue::AE);
    f.text("Path", &CCueList_Cue::Path);
    f.text("LoopCount", &CCueList_Cue::LoopCount);
    f.text("LoopTime", &CCueList_Cue::LoopTime);
    f.text("Preheat", &CCueList_Cue::Preheat);
    f.int64("CueIndex", &CCueList_Cue::CueIndex);
    f.int64("SequenceIndex", &CCueList_Cue::SequenceIndex);
    f.text("LoopDestination", &CCueList_Cue::LoopDestination);
    f.text("Snapshot", &CCueList_Cue::Snapshot);
    f.text("Macro", &CCueList_Cue::Macro);
    f.text("Timecode", &CCueList_Cue::Timecode);
    f.int64("TimecodeRaw", &CCueList_Cue::TimecodeRaw);
    f.text("Console_UID", &CCueList_Cue::Console_UID);
}

void CCueList_Cue::SetField(const QString& fieldName, const QVariant& value, int64_t changedBy)
{
    try {
        const KE_FieldInfo* f = FieldTable().Find(fieldName);
        // A field that is listed but not marked stored is treated like an unknown name.
        if (!f || !f->stored)
            return;
        CFixture::AssignFieldValue(*f, *this, value);
        // Reached only when the assignment did not throw, and also when the new value equals the
        // old one. The name goes on as the caller spelled it, not as the field table has it.
        FieldChanged(fieldName, changedBy);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CCueList_Cue.SetField"));
        // Rethrows the same exception object, so its concrete type survives while the message it
        // came with is replaced.
        throw;
    }
}

void CCueList_Cue::FieldChanged(const QString& fieldName, int64_t changedBy)
{
    // The text in ChangedFields is edited in place, by the routine that fixtures provide.
    CFixture::RecordChangedField(ChangedFields, fieldName, changedBy);
}
