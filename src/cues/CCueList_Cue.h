#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <QVariant>
#include <cstdint>

// One cue or cue part of a sequence, a row of table CueList, with every
// timing and attribute field the consoles export, as text in the console's
// own notation. A cue and its parts share SequenceID and CueNumber and differ
// in Part (empty or "0" for the cue itself). The table's Loop column has no
// field: the record leaves it as it is.
class CCueList_Cue : public KE_ActiveRecord_Base {
    KE_RECORD(CCueList_Cue)
public:
    // Sets the stored field of that name (letter case ignored), converted as a
    // fixture's fields are, and records it in ChangedFields as "name:code"; a
    // name the record has no field for changes nothing. A value the field
    // cannot take raises with the message "CCueList_Cue.SetField" and leaves
    // ChangedFields as it was.
    virtual void SetField(const QString& fieldName, const QVariant& value, int64_t changedBy);

    QString SequenceID;
    QString CueNumber;
    double CueNumberAsNumeric = 0;
    QString Name;
    QString Part;
    QString MIB;
    QString Trigger;
    QString FadeTime;
    QString OutfadeTime;
    QString Snap;
    QString IndependentFade;
    QString IndependentDelay;
    QString LoopDelay;
    QString Link;
    QString LinkDelay;
    QString Effects;
    QString DelayTime;
    QString OutdelayTime;
    QString InfoText;
    QString DimPath;
    QString MovePath;
    QString UpTime;
    QString DownTime;
    QString FocusTime;
    QString FocusDelay;
    QString ColourTime;
    QString ColourDelay;
    QString BeamDelay;
    QString BeamTime;
    QString Rate;
    QString Wait;
    QString ChangedFields;
    QString UpDelayTime;
    QString Duration;
    QString Block;
    QString Assert;
    QString AllFade;
    QString Follow;
    QString Curve;
    QString ExternalLinks;
    QString TriggerTime;
    QString Mode;
    QString AE;
    QString Path;
    QString LoopCount;
    QString LoopTime;
    QString Preheat;
    int64_t CueIndex = 0;
    int64_t SequenceIndex = 0;
    QString LoopDestination;
    QString Snapshot;
    QString Macro;
    QString Timecode;
    int64_t TimecodeRaw = 0;
    QString Console_UID;

private:
    void FieldChanged(const QString& fieldName, int64_t changedBy);
};
