/*
 * Maps preset documentation rows to record members and finds the channel rows that belong to a
 * preset. Presets and their channels share one table: IsChannelEntry marks a channel row, and its
 * PresetUUID holds the UUID of the preset it belongs to. GetChannels selects on those two columns
 * and fills a new record from each row through LoadFromRecordSet. The field table below pairs each
 * stored name with its member and the kind of value it holds.
 */
#include "records/CPresetData_PresetInfo.h"

#include "common/modAppGlobals.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"

// Reads the database on each call and keeps nothing, so two calls give separate objects for the
// same rows. An empty result can mean no channels, no database, no key or a failed select.
std::vector<std::shared_ptr<CPresetData_PresetInfo>> CPresetData_PresetInfo::GetChannels() const
{
    std::vector<std::shared_ptr<CPresetData_PresetInfo>> out;
    // A record without a UUID cannot own channels; searching with an empty key could pick up
    // channel rows that have no preset set.
    if (!mBaseDatabase || GetUUID().isEmpty())
        return out;
    // There is no ORDER BY, so callers must not rely on the order of the channels.
    const QString sql = QStringLiteral("SELECT * FROM PresetData_PresetInfo WHERE PresetUUID = ? AND IsChannelEntry = 1");
    auto stmt = mBaseDatabase->Prepare(sql);
    // The binder counts from 0, so index 0 is the single question mark. A failed prepare gives
    // null here and joins a failed select in the check below.
    auto rs = stmt ? stmt->Select([&](SQLiteBinder& b) { b.Text(0, GetUUID()); }) : nullptr;
    if (!rs) {
        modAppGlobals::WriteDebugLog(QStringLiteral("ERROR SQLSelect : ") + sql + QStringLiteral(" Message: ")
                                     + mBaseDatabase->ErrorMessage());
        return out;
    }
    out.reserve(size_t(rs->RecordCount()));
    // The end is tested before the first load, so a result without rows skips the loop.
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        // Each row needs its own object, since the returned list shares ownership of them. Every
        // entry gets this record's database and table name.
        auto entry = std::make_shared<CPresetData_PresetInfo>(mBaseDatabase, mBaseDatabaseTable);
        entry->LoadFromRecordSet(rs.get());
        out.push_back(std::move(entry));
    }
    return out;
}

// A name string here must stay equal to its column name, as the SQL in GetChannels uses PresetUUID
// and IsChannelEntry directly.
KE_FIELD_TABLE(CPresetData_PresetInfo)
{
    f.boolean("IsChannelEntry", &CPresetData_PresetInfo::IsChannelEntry);
    f.int64("ChannelNumber", &CPresetData_PresetInfo::ChannelNumber);
    f.int64("FixtureNumber", &CPresetData_PresetInfo::FixtureNumber);
    f.text("FixtureType", &CPresetData_PresetInfo::FixtureType);
    f.text("PresetID", &CPresetData_PresetInfo::PresetID);
    // Stored separately from the PresetID text; setting one member does not update the other.
    f.real("PresetIDAsNumeric", &CPresetData_PresetInfo::PresetIDAsNumeric);
    f.text("PresetType", &CPresetData_PresetInfo::PresetType);
    f.text("PresetName", &CPresetData_PresetInfo::PresetName);
    f.text("Notes", &CPresetData_PresetInfo::Notes);
    f.text("Scenery", &CPresetData_PresetInfo::Scenery);
    f.text("Cue", &CPresetData_PresetInfo::Cue);
    f.real("CueAsNumeric", &CPresetData_PresetInfo::CueAsNumeric);
    f.boolean("IsFocused", &CPresetData_PresetInfo::IsFocused);
    f.boolean("AutoPhotograph", &CPresetData_PresetInfo::AutoPhotograph);
    f.int64("PresetOrder", &CPresetData_PresetInfo::PresetOrder);
    f.boolean("PresetUnused", &CPresetData_PresetInfo::PresetUnused);
    f.int64("PresetRowID", &CPresetData_PresetInfo::PresetRowID);
    // The link to the owning preset, not this row's own key, which f.uuid() adds further down.
    f.text("PresetUUID", &CPresetData_PresetInfo::PresetUUID);
    f.text("FieldTitle1", &CPresetData_PresetInfo::FieldTitle1);
    f.text("FieldTitle2", &CPresetData_PresetInfo::FieldTitle2);
    f.text("FieldTitle3", &CPresetData_PresetInfo::FieldTitle3);
    f.text("FieldTitle4", &CPresetData_PresetInfo::FieldTitle4);
    f.text("FieldTitle5", &CPresetData_PresetInfo::FieldTitle5);
    f.text("FieldTitle6", &CPresetData_PresetInfo::FieldTitle6);
    f.text("FieldData1", &CPresetData_PresetInfo::FieldData1);
    f.text("FieldData2", &CPresetData_PresetInfo::FieldData2);
    f.text("FieldData3", &CPresetData_PresetInfo::FieldData3);
    f.text("FieldData4", &CPresetData_PresetInfo::FieldData4);
    f.text("FieldData5", &CPresetData_PresetInfo::FieldData5);
    f.text("FieldData6", &CPresetData_PresetInfo::FieldData6);
    f.boolean("UseImage1", &CPresetData_PresetInfo::UseImage1);
    f.boolean("UseImage2", &CPresetData_PresetInfo::UseImage2);
    f.boolean("UseImage3", &CPresetData_PresetInfo::UseImage3);
    f.boolean("UseImage4", &CPresetData_PresetInfo::UseImage4);
    // Pictures use their own field kind, apart from the captions, file names and vector data,
    // which are text.
    f.picture("Image1", &CPresetData_PresetInfo::Image1);
    f.picture("Image2", &CPresetData_PresetInfo::Image2);
    f.picture("Image3", &CPresetData_PresetInfo::Image3);
    f.picture("Image4", &CPresetData_PresetInfo::Image4);
    f.text("Image1Caption", &CPresetData_PresetInfo::Image1Caption);
    f.text("Image2Caption", &CPresetData_PresetInfo::Image2Caption);
    f.text("Image3Caption", &CPresetData_PresetInfo::Image3Caption);
    f.text("Image4Caption", &CPresetData_PresetInfo::Image4Caption);
    f.text("Image1FileName", &CPresetData_PresetInfo::Image1FileName);
    f.text("Image2FileName", &CPresetData_PresetInfo::Image2FileName);
    f.text("Image3FileName", &CPresetData_PresetInfo::Image3FileName);
    f.text("Image4FileName", &CPresetData_PresetInfo::Image4FileName);
    f.text("Image1VectorData", &CPresetData_PresetInfo::Image1VectorData);
    f.text("Image2VectorData", &CPresetData_PresetInfo::Image2VectorData);
    f.text("Image3VectorData", &CPresetData_PresetInfo::Image3VectorData);
    f.text("Image4VectorData", &CPresetData_PresetInfo::Image4VectorData);
    // These are integers, unlike the UseImage flags above, so they can hold more than yes or no.
    f.int64("Image1UseReference", &CPresetData_PresetInfo::Image1UseReference);
    f.int64("Image2UseReference", &CPresetData_PresetInfo::Image2UseReference);
    f.int64("Image3UseReference", &CPresetData_PresetInfo::Image3UseReference);
    f.int64("Image4UseReference", &CPresetData_PresetInfo::Image4UseReference);
    f.uuid();
    f.boolean("CueIsChannelSpecific", &CPresetData_PresetInfo::CueIsChannelSpecific);
    // The spelling is part of the stored name; correcting it in the string alone would break the
    // match with existing columns.
    f.int64("Reconcilliation_PresetState", &CPresetData_PresetInfo::Reconcilliation_PresetState);
    f.int64("Reconcilliation_ChannelState", &CPresetData_PresetInfo::Reconcilliation_ChannelState);
    f.boolean("ChannelsUsePreset", &CPresetData_PresetInfo::ChannelsUsePreset);
    f.int64("Priority", &CPresetData_PresetInfo::Priority);
    f.text("SequenceID", &CPresetData_PresetInfo::SequenceID);
    // A second cue, sequence and numeric cue, held apart from Cue, SequenceID and CueAsNumeric so
    // that both sets can differ.
    f.text("FocusList_Cue", &CPresetData_PresetInfo::FocusList_Cue);
    f.text("FocusList_SequenceID", &CPresetData_PresetInfo::FocusList_SequenceID);
    f.real("FocusList_CueAsNumeric", &CPresetData_PresetInfo::FocusList_CueAsNumeric);
}
