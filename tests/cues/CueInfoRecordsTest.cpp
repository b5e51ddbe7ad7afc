/*
 * Exercises the cue record and the cue info record: which table columns they hold as fields, how
 * values set by name are converted and listed as changed, and what a save and reload does to
 * columns and pictures. The database tests save a record first, then load it again by its UUID,
 * with raw SQL in between to plant values the records have no field for.
 */
#include "cues/CCueList_Cue.h"
#include "records/cues/CCueList_CueInfo.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/TestShowDocument.h"
#include "platform/runtime/OrvException.h"
#include "records/CueRecordsTestSupport.h"

#include <QImage>

using namespace CueRecordsTestSupport;

namespace {

QByteArray jpeg(int width, QColor colour)
{
    QImage img(width, 12, QImage::Format_RGB32);
    // A QImage built from a size starts with undefined pixels, so the fill is what makes the bytes
    // repeatable.
    img.fill(colour);
    return FwPicture::fromImage(img).bytes();
}

TEST(CueRecords, FieldsAreTheTablesColumnsButTheOnesLeftAlone)
{
    struct Case {
        const KE_FieldTable& fields;
        const char* table;
        QStringList leftAlone;
        int count;
    } cases[] = {
        {CCueList_Cue::Fields(), "CueList", {"Loop"}, 56},
        {CCueList_CueInfo::Fields(), "CueList_CueInfo", {"Console_UID"}, 42},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldList(c.fields).size(), c.count) << c.table;
        // Both sides are sorted, so this compares membership alone; the index checks below pin the
        // order.
        EXPECT_EQ(SortedItems(FieldList(c.fields)), SortedItems(SchemaFields(QString::fromLatin1(c.table), c.leftAlone)))
            << c.table;
    }
    const QStringList cue = CCueList_Cue::Fields().Names();
    EXPECT_EQ(cue.indexOf("ChangedFields"), 31);
    EXPECT_EQ(cue.indexOf("UUID"), 32);
    EXPECT_EQ(cue.last(), "Console_UID");
    const QStringList info = CCueList_CueInfo::Fields().Names();
    EXPECT_EQ(info.mid(9, 5), (QStringList{"UseImage1", "Image1", "Image2", "Image3", "Image4"}));
    EXPECT_EQ(info.indexOf("UUID"), 33);
}

TEST(CueRecords, SetFieldListsEachNameOnceInFirstSetOrder)
{
    CCueList_Cue cue;
    // All steps run on one record, and changed is the whole list after each. A name set again
    // keeps its place but takes the new code and spelling, so fadetime replaces FadeTime at the
    // front. A name without a field leaves the list alone.
    struct Step {
        const char* name;
        QVariant value;
        int64_t code;
        const char* changed;
    } steps[] = {
        {"FadeTime", "3", 2, "FadeTime:2"},
        {"Name", "Top of show", 2, "FadeTime:2,Name:2"},
        {"FadeTime", "4", 1, "FadeTime:1,Name:2"},
        {"fadetime", "5", 2, "fadetime:2,Name:2"},
        {"Loop", "1", 2, "fadetime:2,Name:2"}, // no field of the record
        {"CueIndex", "12abc", 2, "fadetime:2,Name:2,CueIndex:2"},
    };
    for (const auto& s : steps) {
        cue.SetField(QString::fromLatin1(s.name), s.value, s.code);
        EXPECT_EQ(cue.ChangedFields, QString::fromLatin1(s.changed)) << s.name;
    }
    EXPECT_EQ(cue.FadeTime, "5");
    EXPECT_EQ(cue.Name, "Top of show");
    // The leading digits of 12abc are kept and the rest is dropped.
    EXPECT_EQ(cue.CueIndex, 12);
}

TEST(CueRecords, SetFieldConvertsScalarsAndRefusesOtherValues)
{
    CCueList_Cue cue;
    cue.SetField("FadeTime", 2.5, 2);
    cue.SetField("CueNumberAsNumeric", "12.5a", 2);
    EXPECT_EQ(cue.FadeTime, "2.5");
    EXPECT_EQ(cue.CueNumberAsNumeric, 12.5);
    const QString before = cue.ChangedFields;
    try {
        // A picture has no number form. The list must still equal the copy taken beforehand, so a
        // name may be added only if its value could be converted.
        cue.SetField("CueIndex", QVariant::fromValue(QImage(2, 2, QImage::Format_RGB32)), 2);
        FAIL() << "no error for a picture in a number field";
    } catch (OrvException& e) {
        EXPECT_EQ(e.message(), "CCueList_Cue.SetField");
    }
    EXPECT_EQ(cue.ChangedFields, before);
}

TEST(CueRecords, UpdatesKeepTheColumnsWithoutAField)
{
    TestShowDocument show;
    CCueList_Cue cue(show.db, "CueList");
    cue.SequenceID = "1";
    cue.CueNumber = "5";
    cue.FadeTime = "3";
    cue.Save();
    ASSERT_FALSE(cue.Error()) << cue.ErrorMessage().toStdString();
    CCueList_CueInfo info(show.db, CCueList_CueInfo::kTableName);
    info.CueNumber = "5";
    info.Save();
    ASSERT_FALSE(info.Error()) << info.ErrorMessage().toStdString();
    // Neither record has a field for its column here, so the first save has to leave both NULL.
    auto nulls
        = show.db->SQLSelect("SELECT (SELECT Loop IS NULL FROM CueList), (SELECT Console_UID IS NULL FROM CueList_CueInfo)");
    ASSERT_TRUE(nulls);
    EXPECT_EQ(nulls->IdxField(1)->IntegerValue(), 1);
    EXPECT_EQ(nulls->IdxField(2)->IntegerValue(), 1);

    show.exec("UPDATE CueList SET Loop = 'L2'");
    show.exec("UPDATE CueList_CueInfo SET Console_UID = 'desk-9'");
    CCueList_Cue loadedCue(cue.GetUUID(), show.db, "CueList");
    loadedCue.FadeTime = "5";
    loadedCue.Save();
    CCueList_CueInfo loadedInfo(info.GetUUID(), show.db, CCueList_CueInfo::kTableName);
    loadedInfo.Notes = "n";
    loadedInfo.Save();
    // Joining with || gives NULL if either side is NULL, so one text proves that the planted value
    // survived and that the edit was saved: L2 and 5 give L25.
    auto rs
        = show.db->SQLSelect("SELECT (SELECT Loop || FadeTime FROM CueList), (SELECT Console_UID || Notes FROM CueList_CueInfo)");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "L25");
    EXPECT_EQ(rs->IdxField(2)->StringValue(), "desk-9n");
}

TEST(CueRecords, PhotoSlotsKeepTheirBytesAndGapsAndStoredTextIsRead)
{
    TestShowDocument show;
    CCueList_CueInfo info(show.db, CCueList_CueInfo::kTableName);
    FillEveryField(info, 3, true);
    const QByteArray photo = jpeg(30, Qt::blue);
    // Slot 2 is emptied before a filled slot 3 to show that pictures do not move up into a gap.
    info.Image2 = FwPicture();
    info.Image3 = FwPicture::fromBytes(photo);
    info.Save();
    ASSERT_FALSE(info.Error()) << info.ErrorMessage().toStdString();
    CCueList_CueInfo loaded(info.GetUUID(), show.db, CCueList_CueInfo::kTableName);
    ExpectSameFields(info, loaded);
    EXPECT_TRUE(loaded.Image2.isNull());
    EXPECT_EQ(loaded.Image3.bytes(), photo);

    // Older shows hold the bytes in a text value.
    show.exec(QStringLiteral("UPDATE CueList_CueInfo SET Image4 = CAST(X'%1' AS TEXT)")
                  .arg(QString::fromLatin1(jpeg(8, Qt::red).toHex())));
    CCueList_CueInfo fromText(info.GetUUID(), show.db, CCueList_CueInfo::kTableName);
    // These bytes are not valid UTF-8, so they survive only if the text value is read as raw
    // bytes. The check after this one decodes the picture, which three matching bytes alone would
    // not prove.
    EXPECT_EQ(fromText.Image4.bytes().left(3), QByteArray("\xFF\xD8\xFF"));
    EXPECT_FALSE(fromText.Image4.image().isNull());
}

} // namespace
