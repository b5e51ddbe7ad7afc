/*
 * Loads and saves preset documentation rows while leaving their photos in the database until
 * someone asks for them. Load and GetChannels select NULL in place of the photos and mark the four
 * as unread; ReadImage then fetches one and keeps its bytes as the baseline. ImageNeedsWrite
 * compares a photo with that baseline, and Save uses its answer to build an UPDATE without the
 * untouched photos, or hands the whole record to the base class. The unread bits and the baselines
 * must change together, or a save could skip a changed photo or overwrite a stored one.
 */
#include "records/presets/CPresetData_PresetInfo.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "platform/runtime/OrvException.h"

namespace {

// Every stored column, the photos given as NULL: a load that reads no photo.
const QString& columnsWithoutPhotos()
{
    // Built once, on first use, from the field table. NULL AS "Image1" keeps the photo column in
    // the result under its own name without reading the blob.
    static const QString columns = [] {
        QString out;
        for (const KE_FieldInfo& f : CPresetData_PresetInfo::Fields().Fields()) {
            if (!f.stored)
                continue;
            if (!out.isEmpty())
                out += QStringLiteral(", ");
            out += f.kind == KE_FieldKind::Picture ? QStringLiteral("NULL AS ") + SQLiteDatabase::QuoteIdentifier(f.name)
                                                   : SQLiteDatabase::QuoteIdentifier(f.name);
        }
        return out;
    }();
    return columns;
}

} // namespace

// Any number outside 1 to 3 gives Image4, so the caller must keep n within 1 to 4.
FwPicture& CPresetData_PresetInfo::image(int n)
{
    switch (n) {
    case 1: return Image1;
    case 2: return Image2;
    case 3: return Image3;
    default: return Image4;
    }
}

// Takes the present pictures as the stored ones. Call it only when the row and the record hold the
// same four photos, as after a full load or a full save.
void CPresetData_PresetInfo::markAllRead()
{
    mNonDB_Unread = 0;
    for (int n = 1; n <= 4; ++n)
        mNonDB_ReadBytes[n - 1] = image(n).bytes();
}

void CPresetData_PresetInfo::Load()
{
    renamed("Load", [&] {
        if (!mBaseDatabase || GetUUID().isEmpty())
            return;
        auto stmt = mBaseDatabase->Prepare(QStringLiteral("SELECT ") + columnsWithoutPhotos() + QStringLiteral(" FROM ")
                                           + quotedTable() + QStringLiteral(" WHERE \"UUID\" = ?"));
        auto rs = stmt ? stmt->Select([&](SQLiteBinder& b) { b.Text(0, GetUUID()); }) : nullptr;
        if (rs && rs->RecordCount() > 0) {
            loadStoredFields(*rs);
            mBaseIsNewRecord = false;
            rowLoaded();
            // 0xF sets bits 0 to 3, one for each photo. The baselines of an earlier read go too,
            // since they belong to the values just replaced.
            mNonDB_Unread = 0xF;
            for (QByteArray& b : mNonDB_ReadBytes)
                b.clear();
        }
        copyErrorState();
    });
}

void CPresetData_PresetInfo::LoadFromRecordSet(RecordSet* rs)
{
    KE_ActiveRecord_Base::LoadFromRecordSet(rs);
    // The row is taken to hold the real photos. A result with NULL in their place would pass as
    // four read, empty photos, and ReadImage would not fetch them.
    markAllRead();
}

const FwPicture& CPresetData_PresetInfo::ReadImage(int n)
{
    // The check comes before ImageRead, which shifts by n - 1 and needs n from 1 to 4.
    if (n < 1 || n > 4)
        throw OutOfBoundsException(QStringLiteral("CPresetData_PresetInfo.ReadImage - no photo %1").arg(n));
    FwPicture& picture = image(n);
    if (ImageRead(n))
        return picture;
    // A picture given before the photo was read is the caller's: it stands.
    if (picture.isNull() && mBaseDatabase) {
        const QString column = SQLiteDatabase::QuoteIdentifier(QStringLiteral("Image%1").arg(n));
        auto stmt = mBaseDatabase->Prepare(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + quotedTable()
                                           + QStringLiteral(" WHERE \"UUID\" = ?"));
        auto rs = stmt ? stmt->Select([&](SQLiteBinder& b) { b.Text(0, GetUUID()); }) : nullptr;
        if (!rs) {
            copyErrorState();
            return picture; // still unread: a later save leaves the stored photo alone
        }
        // IdxField counts columns from 1, while the binder above counts parameters from 0. With no
        // row the photo stays empty and still counts as read.
        if (rs->RecordCount() > 0)
            picture = FwPicture::fromBytes(rs->IdxField(1)->BlobValue());
        mNonDB_ReadBytes[n - 1] = picture.bytes();
    } else {
        // An empty baseline makes a picture given by the caller differ from it, so ImageNeedsWrite
        // still reports it after the unread bit is cleared.
        mNonDB_ReadBytes[n - 1].clear();
    }
    // Clears the one bit: for n = 3 the mask removes 4, so 0xF becomes 0xB.
    mNonDB_Unread &= uint8_t(~(1u << (n - 1)));
    return picture;
}

bool CPresetData_PresetInfo::ImageNeedsWrite(int n) const
{
    const FwPicture& picture = const_cast<CPresetData_PresetInfo*>(this)->image(n);
    // A read photo is written when its bytes changed, which includes being emptied; an unread one
    // only when a picture was put in. A null unread picture means not loaded, not removed.
    return ImageRead(n) ? picture.bytes() != mNonDB_ReadBytes[n - 1] : !picture.isNull();
}

void CPresetData_PresetInfo::ReadAllImages()
{
    for (int n = 1; n <= 4; ++n)
        ReadImage(n);
}

void CPresetData_PresetInfo::Save()
{
    bool partial = false;
    // True as soon as one photo can be left out, so changing one photo of four still takes the
    // partial update.
    for (int n = 1; n <= 4; ++n)
        partial = partial || !ImageNeedsWrite(n);
    // A record on an attached database goes to the base, which refuses the write.
    if (mBaseIsNewRecord || !mBaseDatabase || !partial || !mBaseDatabaseSchema.name().isEmpty()) {
        // The base writes the photos as the record holds them, so after success they become the
        // new baselines; after an error the old state stays for the next try.
        KE_ActiveRecord_Base::Save();
        if (!mBaseError)
            markAllRead();
        return;
    }
    renamed("Save", [&] {
        // An update that leaves out the photos nobody read or changed.
        std::vector<const KE_FieldInfo*> fields;
        QString sql = QStringLiteral("UPDATE ") + SQLiteDatabase::QuoteIdentifier(mBaseDatabaseTable) + QStringLiteral(" SET ");
        for (const KE_FieldInfo& f : Fields().Fields()) {
            if (!f.stored)
                continue;
            if (f.kind == KE_FieldKind::Picture && !ImageNeedsWrite(f.name.right(1).toInt()))
                continue;
            sql += (fields.empty() ? QString() : QStringLiteral(", ")) + SQLiteDatabase::QuoteIdentifier(f.name)
                   + QStringLiteral(" = ?");
            // Each ? in the SET list has its field here at the same position; the binding loop
            // relies on that order.
            fields.push_back(&f);
        }
        sql += QStringLiteral(" WHERE \"UUID\" = ?");
        // An UPDATE that matches no row still succeeds, so the row is looked up first.
        auto find
            = mBaseDatabase->Prepare(QStringLiteral("SELECT rowID FROM ") + SQLiteDatabase::QuoteIdentifier(mBaseDatabaseTable)
                                     + QStringLiteral(" WHERE \"UUID\" = ?"));
        auto found = find ? find->Select([&](SQLiteBinder& b) { b.Text(0, GetUUID()); }) : nullptr;
        if (!found) {
            copyErrorState();
            return;
        }
        if (found->RecordCount() < 1) {
            // Gone from the show: stored again whole, as a save that updates no row must.
            mBaseIsNewRecord = true;
            // Photos still unread go in empty, because their bytes went with the old row; calling
            // ReadAllImages before the row is deleted keeps them.
            KE_ActiveRecord_Base::Save();
            if (!mBaseError)
                markAllRead();
            return;
        }
        auto stmt = mBaseDatabase->Prepare(sql);
        const bool ok = stmt && stmt->Execute([&](SQLiteBinder& b) {
            int i = 0;
            for (const KE_FieldInfo* f : fields) {
                // A new field kind needs a case here, or its placeholder gets no value.
                switch (f->kind) {
                case KE_FieldKind::String: b.Text(i, f->text(*this)); break;
                case KE_FieldKind::Int32:
                case KE_FieldKind::Int64: b.Integer(i, f->integer(*this)); break;
                case KE_FieldKind::Double: b.Double(i, f->real(*this)); break;
                case KE_FieldKind::Boolean: b.Boolean(i, f->boolean(*this)); break;
                case KE_FieldKind::Picture: b.Blob(i, f->picture(*this).bytes()); break;
                }
                ++i;
            }
            // After the loop i is the number of fields, which is the position of the ? in the
            // WHERE clause: 60 fields would take 0 to 59 and the UUID 60.
            b.Text(i, GetUUID());
        });
        copyErrorState();
        // The baselines stay untouched, so the next save tries the same photos again.
        if (!ok)
            return;
        // Only the photos just written get a new baseline and lose their unread bit; the others
        // were left out of the UPDATE and keep their state.
        for (int n = 1; n <= 4; ++n)
            if (ImageNeedsWrite(n)) {
                mNonDB_ReadBytes[n - 1] = image(n).bytes();
                mNonDB_Unread &= uint8_t(~(1u << (n - 1)));
            }
    });
}

QString CPresetData_PresetInfo::ToXMLString() const
{
    // The text form carries every photo.
    auto* self = const_cast<CPresetData_PresetInfo*>(this);
    // The photos are filled in although the method is const, so this call can query the show and
    // change the record's photo state.
    self->ReadAllImages();
    return KE_ActiveRecord_Base::ToXMLString();
}

std::vector<std::shared_ptr<CPresetData_PresetInfo>> CPresetData_PresetInfo::GetChannels() const
{
    std::vector<std::shared_ptr<CPresetData_PresetInfo>> out;
    if (!mBaseDatabase || GetUUID().isEmpty())
        return out;
    const QString sql = QStringLiteral("SELECT rowID, ") + columnsWithoutPhotos()
                        + QStringLiteral(" FROM PresetData_PresetInfo WHERE PresetUUID = ? AND IsChannelEntry = 1");
    auto stmt = mBaseDatabase->Prepare(sql);
    auto rs = stmt ? stmt->Select([&](SQLiteBinder& b) { b.Text(0, GetUUID()); }) : nullptr;
    if (!rs) {
        ShowDBQuery::LogSelectError(*mBaseDatabase, sql);
        return out;
    }
    out.reserve(size_t(rs->RecordCount()));
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        auto entry = std::make_shared<CPresetData_PresetInfo>(mBaseDatabase, mBaseDatabaseTable);
        // The base loader is called by name because the override would mark the NULL photos as
        // read and so hide the stored ones.
        entry->KE_ActiveRecord_Base::LoadFromRecordSet(rs.get());
        entry->mNonDB_Unread = 0xF;
        out.push_back(std::move(entry));
    }
    return out;
}

// This list drives the column list for loading and the UPDATE in Save, so a stored field added
// here takes part in both.
KE_FIELD_TABLE(CPresetData_PresetInfo)
{
    f.boolean("IsChannelEntry", &CPresetData_PresetInfo::IsChannelEntry);
    f.int64("ChannelNumber", &CPresetData_PresetInfo::ChannelNumber);
    f.int64("FixtureNumber", &CPresetData_PresetInfo::FixtureNumber);
    f.text("FixtureType", &CPresetData_PresetInfo::FixtureType);
    f.text("PresetID", &CPresetData_PresetInfo::PresetID);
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
    // ReadImage builds these names as Image plus the number, and Save takes the number from the
    // last digit ("Image3" gives 3), so both depend on this naming.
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
    f.int64("Image1UseReference", &CPresetData_PresetInfo::Image1UseReference);
    f.int64("Image2UseReference", &CPresetData_PresetInfo::Image2UseReference);
    f.int64("Image3UseReference", &CPresetData_PresetInfo::Image3UseReference);
    f.int64("Image4UseReference", &CPresetData_PresetInfo::Image4UseReference);
    f.uuid();
    f.boolean("CueIsChannelSpecific", &CPresetData_PresetInfo::CueIsChannelSpecific);
    f.int64("Reconcilliation_PresetState", &CPresetData_PresetInfo::Reconcilliation_PresetState);
    f.int64("Reconcilliation_ChannelState", &CPresetData_PresetInfo::Reconcilliation_ChannelState);
    f.boolean("ChannelsUsePreset", &CPresetData_PresetInfo::ChannelsUsePreset);
    f.int64("Priority", &CPresetData_PresetInfo::Priority);
    f.text("SequenceID", &CPresetData_PresetInfo::SequenceID);
    f.text("FocusList_Cue", &CPresetData_PresetInfo::FocusList_Cue);
    f.text("FocusList_SequenceID", &CPresetData_PresetInfo::FocusList_SequenceID);
    f.real("FocusList_CueAsNumeric", &CPresetData_PresetInfo::FocusList_CueAsNumeric);
}
