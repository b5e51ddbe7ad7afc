#pragma once

#include "platform/graphics/FwPicture.h"
#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// One row of the show's preset documentation (PresetData_PresetInfo): a preset
// entry, or with IsChannelEntry a channel entry that belongs to the preset
// entry whose UUID its PresetUUID holds. Creators pass the table name
// "PresetData_PresetInfo". Console_UID is a column the record leaves alone:
// NULL in rows it inserts, unchanged by its updates. A NULL PresetUnused reads
// False (used).
//
// Photos load lazily: Load leaves Image1-Image4 unread (empty) until
// ReadImage asks for one, and an update writes a photo only when it was read
// and then changed, or when an unread one was given a picture. So an edit of
// a loaded entry never reads or rewrites its photos; to remove a photo, read
// it first. The bytes are never re-encoded.
class CPresetData_PresetInfo : public KE_ActiveRecord_Base {
    KE_RECORD(CPresetData_PresetInfo)
public:
    static inline const QString kTableName = QStringLiteral("PresetData_PresetInfo");

    // Loads every column but the photos, which stay unread.
    void Load() override;
    // A row of a result that holds the photo columns: read photos.
    void LoadFromRecordSet(RecordSet* rs) override;
    void Save() override;
    QString ToXMLString() const override;

    // Photo 1-4, read from the show the first time it is asked for.
    const FwPicture& ReadImage(int n);
    bool ImageRead(int n) const { return !(mNonDB_Unread & (1u << (n - 1))); }
    // Whether a save must write photo n.
    bool ImageNeedsWrite(int n) const;
    // Reads every photo still unread (before the row goes, say).
    void ReadAllImages();

    // The channel entries of this preset entry, built from the one query that
    // lists them, in the database's order (callers sort). Empty for a channel
    // entry, a record without a database, or a failed query (logged).
    virtual std::vector<std::shared_ptr<CPresetData_PresetInfo>> GetChannels() const;

    bool IsChannelEntry = false;
    int64_t ChannelNumber = 0;
    int64_t FixtureNumber = 0;
    QString FixtureType;
    QString PresetID;
    double PresetIDAsNumeric = 0;
    QString PresetType;
    QString PresetName;
    QString Notes;
    QString Scenery;
    QString Cue;
    double CueAsNumeric = 0;
    bool IsFocused = false;
    bool AutoPhotograph = false;
    int64_t PresetOrder = 0;
    bool PresetUnused = false;
    int64_t PresetRowID = 0;
    QString PresetUUID;
    QString FieldTitle1;
    QString FieldTitle2;
    QString FieldTitle3;
    QString FieldTitle4;
    QString FieldTitle5;
    QString FieldTitle6;
    QString FieldData1;
    QString FieldData2;
    QString FieldData3;
    QString FieldData4;
    QString FieldData5;
    QString FieldData6;
    bool UseImage1 = false;
    bool UseImage2 = false;
    bool UseImage3 = false;
    bool UseImage4 = false;
    FwPicture Image1;
    FwPicture Image2;
    FwPicture Image3;
    FwPicture Image4;
    QString Image1Caption;
    QString Image2Caption;
    QString Image3Caption;
    QString Image4Caption;
    QString Image1FileName;
    QString Image2FileName;
    QString Image3FileName;
    QString Image4FileName;
    QString Image1VectorData;
    QString Image2VectorData;
    QString Image3VectorData;
    QString Image4VectorData;
    int64_t Image1UseReference = 0;
    int64_t Image2UseReference = 0;
    int64_t Image3UseReference = 0;
    int64_t Image4UseReference = 0;
    // UUID (the key) is held by the base and comes here in the field order.
    bool CueIsChannelSpecific = false;
    int64_t Reconcilliation_PresetState = 0;
    int64_t Reconcilliation_ChannelState = 0;
    bool ChannelsUsePreset = false;
    int64_t Priority = 0;
    QString SequenceID;
    QString FocusList_Cue;
    QString FocusList_SequenceID;
    double FocusList_CueAsNumeric = 0;

private:
    FwPicture& image(int n);
    void markAllRead();

    // Bit n-1: photo n not read yet. Never stored (the name says so).
    uint8_t mNonDB_Unread = 0;
    // The bytes each read photo had when read, to tell a change (shared, not copied).
    QByteArray mNonDB_ReadBytes[4];
};
