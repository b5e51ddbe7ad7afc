/*
 * Checks preset entries whose four photos are fetched from the database only on request. Entries
 * are saved through the record class, altered with direct SQL where the record has no say, then
 * loaded again by UUID and compared. Presets and their channel entries share one table, and a
 * channel entry points to its preset through PresetUUID. The photo tests rely on a record knowing
 * which photos it has read, so that a save can leave the others in the table alone.
 */
#include "db/RecordSet.h"
#include "db/DatabaseField.h"
#include "db/TestShowDocument.h"
#include "db/ShowDBSchema.h"
#include "platform/runtime/OrvException.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QImage>
#include <QSet>

namespace {

TEST(CPresetData_PresetInfoTest, FieldsAreTheTablesColumnsButKeyAndConsoleUID)
{
    const QStringList names = CPresetData_PresetInfo::Fields().Names();
    ASSERT_EQ(names.size(), 64);
    EXPECT_EQ(names.mid(0, 3), (QStringList{"IsChannelEntry", "ChannelNumber", "FixtureNumber"}));
    EXPECT_EQ(names[17], "PresetUUID");
    EXPECT_EQ(names[34], "Image1");
    EXPECT_EQ(names[54], "UUID");
    EXPECT_EQ(names.last(), "FocusList_CueAsNumeric");
    QStringList columns = ShowDBSchema::ColumnNames("PresetData_PresetInfo");
    // The record leaves out these two columns on purpose, so they are removed before the
    // comparison. Any other column without a field makes the test fail.
    columns.removeAll("rowID");
    columns.removeAll("Console_UID");
    // Sets compare membership without order. The positions that matter are pinned by the index
    // checks above.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), QSet<QString>(columns.begin(), columns.end()));
}

TEST(CPresetData_PresetInfoTest, StoresPhotoBytesUnchangedAndLeavesConsoleUIDAlone)
{
    TestShowDocument show;
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    CPresetData_PresetInfo e(show.db, CPresetData_PresetInfo::kTableName);
    e.PresetName = "Centre";
    e.Image3 = FwPicture::fromImage(img);
    e.Image3Caption = "from the desk";
    e.PresetIDAsNumeric = 12.5;
    e.Save();
    ASSERT_FALSE(e.Error()) << e.ErrorMessage().toStdString();
    // Console_UID is not a field of the record, so only SQL can set it here. The later save must
    // keep 'desk-7', which shows that saving does not clear columns the record does not know.
    show.exec("UPDATE PresetData_PresetInfo SET Console_UID = 'desk-7'");

    CPresetData_PresetInfo loaded(e.UUID, show.db, CPresetData_PresetInfo::kTableName);
    EXPECT_FALSE(loaded.IsNew());
    EXPECT_TRUE(loaded.Image3.isNull()); // unread until asked for
    // ReadImage fetches the photo from the table. Comparing the bytes, not the picture, shows that
    // it was not encoded again on the way.
    EXPECT_EQ(loaded.ReadImage(3).bytes(), e.Image3.bytes());
    EXPECT_EQ(loaded.Image3Caption, "from the desk");
    EXPECT_EQ(loaded.PresetIDAsNumeric, 12.5);
    loaded.Notes = "changed";
    loaded.Save();
    auto rs = show.db->SQLSelect("SELECT Console_UID, Notes FROM PresetData_PresetInfo");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "desk-7");
    EXPECT_EQ(rs->IdxField(2)->StringValue(), "changed");
}

} // namespace

namespace {

// Saves one entry and returns it. Without a preset UUID it is a preset of its own; with one it
// becomes a channel entry of that preset. The check inside is EXPECT because GoogleTest's ASSERT
// macros need a function that returns void.
std::shared_ptr<CPresetData_PresetInfo> savedEntry(TestShowDocument& show, const QString& presetUUID = {})
{
    auto e = std::make_shared<CPresetData_PresetInfo>(show.db, CPresetData_PresetInfo::kTableName);
    e->IsChannelEntry = !presetUUID.isEmpty();
    e->PresetUUID = presetUUID;
    e->Save();
    EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
    return e;
}

// Collects the UUIDs in sorted order, so that two lists can be compared without depending on the
// order in which the rows were returned.
QStringList uuids(const std::vector<std::shared_ptr<CPresetData_PresetInfo>>& entries)
{
    QStringList out;
    for (const auto& e : entries)
        out << e->UUID;
    out.sort();
    return out;
}

TEST(CPresetData_PresetInfoTest, GetChannelsListsExactlyThePresetsChannelEntries)
{
    TestShowDocument show;
    auto preset = savedEntry(show);
    auto other = savedEntry(show);
    auto one = savedEntry(show, preset->UUID);
    auto two = savedEntry(show, preset->UUID);
    // A channel of another preset is added so that a query without the preset condition would
    // return one entry too many.
    savedEntry(show, other->UUID);

    const auto channels = preset->GetChannels();
    QStringList expected{one->UUID, two->UUID};
    expected.sort();
    EXPECT_EQ(uuids(channels), expected);
    EXPECT_FALSE(channels.front()->IsNew());
    EXPECT_EQ(channels.front()->PresetUUID, preset->UUID);
    // A channel entry has no channels itself, and neither has a preset that nothing points to.
    // Both give an empty list.
    EXPECT_TRUE(one->GetChannels().empty());
    EXPECT_TRUE(savedEntry(show)->GetChannels().empty());
    // A quote in a key is a value, never SQL.
    CPresetData_PresetInfo odd("X' OR '1'='1", show.db, CPresetData_PresetInfo::kTableName);
    EXPECT_TRUE(odd.GetChannels().empty());
}

TEST(CPresetData_PresetInfoTest, ANullUnusedFlagReadsAsUsedAndNewRowsHaveNoConsoleKey)
{
    TestShowDocument show;
    auto e = savedEntry(show);
    auto rs = show.db->SQLSelect("SELECT Console_UID IS NULL FROM PresetData_PresetInfo");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 1);
    // SQL is used to put NULL into the flag, which must load as false, meaning that the preset
    // counts as used.
    show.exec("UPDATE PresetData_PresetInfo SET PresetUnused = NULL");
    CPresetData_PresetInfo loaded(e->UUID, show.db, CPresetData_PresetInfo::kTableName);
    EXPECT_FALSE(loaded.IsNew());
    EXPECT_FALSE(loaded.PresetUnused);
}

} // namespace

namespace {

// Every update that writes a photo column fails, so a passing save proves it wrote none.
void refusePhotoWrites(TestShowDocument& show)
{
    // SQLite fires an UPDATE OF trigger when a listed column appears in the SET clause, even if
    // its value stays the same. A save that rewrote identical photo bytes would therefore fail as
    // well.
    show.exec("CREATE TRIGGER no_photo BEFORE UPDATE OF Image1, Image2, Image3, Image4 ON PresetData_PresetInfo "
              "BEGIN SELECT RAISE(ABORT, 'photo written'); END");
}

TEST(CPresetData_PresetInfoTest, ASaveWritesOnlyPhotosThatWereReadAndChangedOrGiven)
{
    TestShowDocument show;
    auto e = savedEntry(show);
    show.exec("UPDATE PresetData_PresetInfo SET Image1 = x'FFD8FF01', Image2 = x'FFD8FF02'");
    // The trigger must come after the statement that fills Image1 and Image2, or it would abort
    // that update too.
    refusePhotoWrites(show);

    CPresetData_PresetInfo loaded(e->UUID, show.db, CPresetData_PresetInfo::kTableName);
    EXPECT_FALSE(loaded.ImageRead(1));
    EXPECT_TRUE(loaded.Image1.isNull());
    loaded.Notes = "unrelated";
    EXPECT_EQ(loaded.ReadImage(2).bytes(), QByteArray::fromHex("FFD8FF02")); // read, left as it was
    loaded.Save();
    EXPECT_FALSE(loaded.Error()) << loaded.ErrorMessage().toStdString();
    // Saving must not mark an unread photo as read, or its empty in-memory value could later pass
    // for a removal.
    EXPECT_FALSE(loaded.ImageRead(1));

    // The next save does write photos, so the trigger has to go first.
    show.exec("DROP TRIGGER no_photo");
    loaded.Image2 = FwPicture();                                           // read, then removed
    loaded.Image3 = FwPicture::fromBytes(QByteArray::fromHex("FFD8FF03")); // given without reading
    loaded.Save();
    ASSERT_FALSE(loaded.Error()) << loaded.ErrorMessage().toStdString();
    auto rs = show.db->SQLSelect("SELECT hex(Image1), hex(Image2), hex(Image3), Notes FROM PresetData_PresetInfo");
    ASSERT_TRUE(rs);
    // Image1 was null in memory during both saves but had never been read, so the stored bytes
    // stay. Image2 was read and then set to null, which does count as removing it.
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "FFD8FF01");
    // In SQLite hex() gives empty text for NULL as well as for an empty blob, so this accepts
    // either form of a removed photo.
    EXPECT_EQ(rs->IdxField(2)->StringValue(), "");
    EXPECT_EQ(rs->IdxField(3)->StringValue(), "FFD8FF03");
    EXPECT_EQ(rs->IdxField(4)->StringValue(), "unrelated");
}

TEST(CPresetData_PresetInfoTest, ChannelsAndCopiesReadTheirPhotosOnlyWhenAsked)
{
    TestShowDocument show;
    auto preset = savedEntry(show);
    auto channel = savedEntry(show, preset->UUID);
    show.exec("UPDATE PresetData_PresetInfo SET Image4 = x'FFD8FF04' WHERE UUID = '" + channel->UUID + "'");
    const auto channels = preset->GetChannels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_FALSE(channels[0]->ImageRead(4));
    auto copy = channels[0]->Clone();
    auto& typed = static_cast<CPresetData_PresetInfo&>(*copy);
    // The copy was made before the photo was read, so it must still be able to fetch it from the
    // database. Doing so must not mark the photo as read in the original.
    EXPECT_EQ(typed.ReadImage(4).bytes(), QByteArray::fromHex("FFD8FF04"));
    EXPECT_FALSE(channels[0]->ImageRead(4));
    // Photos are numbered 1 to 4, and 5 is the first number past the end.
    EXPECT_THROW(typed.ReadImage(5), OutOfBoundsException);
    // The text form carries the photos, read or not.
    EXPECT_TRUE(channels[0]->ToXMLString().contains(QString::fromLatin1(QByteArray::fromHex("FFD8FF04").toBase64())));
}

} // namespace
