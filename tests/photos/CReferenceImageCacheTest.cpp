/*
 * Tests the stored reference image record and the cache built from its table, against the database
 * of a test show. Rows go in through Save or plain SQL, LoadCache reads them, and the checks then
 * ask the cache by number, by index or for the next free number. Loading is also what notifies
 * observers, so the tests that count notifications count loads. The display switches have no
 * column in the table; the cache has to carry them from one load to the next.
 */
#include "common/observers/IMessageObserver.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/ShowDBSchema.h"
#include "db/TestShowDocument.h"
#include "photos/reference/CReferenceImageCache.h"
#include "platform/runtime/DebugLog.h"

#include <QImage>
#include <QSet>
#include <ostream>

namespace {

// Keeps the keys in the order they arrive, duplicates included, and checks that no value comes
// with them. The cache is given a raw pointer, so an observer has to outlive the last LoadCache
// made while it is registered.
struct RecordingObserver : IMessageObserver {
    void NotificationReceived(const QString& key, const QVariant& value) override
    {
        keys << key;
        EXPECT_FALSE(value.isValid());
    }
    QStringList keys;
};

CReferenceImagePtr storedImage(TestShowDocument& show, int64_t ref, const QString& title = {})
{
    auto image = std::make_shared<CReferenceImage>(show.db, CReferenceImage::kTableName);
    image->ImageRefID = ref;
    image->ImageTitle = title;
    image->Save();
    EXPECT_FALSE(image->Error()) << image->ErrorMessage().toStdString();
    return image;
}

TEST(CReferenceImageTest, StoredFieldsAreTheTablesColumnsWithoutTheDisplaySwitches)
{
    const QStringList names = CReferenceImage::Fields().Names();
    EXPECT_EQ(names, (QStringList{"ImageData", "ImageVectorData", "ImageRefID", "ImageTitle", "ImageFileName", "UUID"}));
    // The list above fixes the order of the names too; this comparison uses sets, as the table may
    // order its columns differently. rowID is dropped because it is no field of the record.
    QStringList columns = ShowDBSchema::ColumnNames("ReferenceImages");
    columns.removeAll("rowID");
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), QSet<QString>(columns.begin(), columns.end()));
}

TEST(CReferenceImageTest, ANewImageShowsBothLayersAndKeepsPictureBytesThroughSaveDeleteAndSaveAgain)
{
    TestShowDocument show;
    CReferenceImage image(show.db, CReferenceImage::kTableName);
    EXPECT_TRUE(image.IsNew());
    EXPECT_TRUE(image.ImageDisplayPicture);
    EXPECT_TRUE(image.ImageDisplayAnnotation);
    EXPECT_EQ(image.ImageRefID, 0);
    EXPECT_EQ(image.UUID.size(), 32);

    QImage pixels(32, 16, QImage::Format_RGB32);
    pixels.fill(Qt::darkCyan);
    image.ImageData = FwPicture::fromImage(pixels);
    image.ImageVectorData = "1\r\n633,475\r\n0,0,False\r\n";
    image.ImageRefID = 7;
    image.ImageTitle = "Truss";
    image.Save();
    ASSERT_FALSE(image.Error()) << image.ErrorMessage().toStdString();

    // Deleting turns the object back into a new one while it keeps its UUID and contents, so the
    // next Save adds a row again. The count of 1 at the end shows that no second row was left
    // behind.
    image.Delete();
    EXPECT_TRUE(image.IsNew());
    image.Save();
    ASSERT_FALSE(image.Error());

    CReferenceImage loaded(image.UUID, show.db, CReferenceImage::kTableName);
    EXPECT_FALSE(loaded.IsNew());
    EXPECT_EQ(loaded.ImageData.bytes(), image.ImageData.bytes());
    EXPECT_EQ(loaded.ImageVectorData, image.ImageVectorData);
    EXPECT_EQ(loaded.ImageRefID, 7);
    EXPECT_EQ(loaded.ImageTitle, "Truss");
    auto rs = show.db->SQLSelect("SELECT COUNT(*) FROM ReferenceImages");
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 1);
}

TEST(CReferenceImageCacheTest, AnEmptyTableGivesNoImagesAndStillTellsObservers)
{
    TestShowDocument show;
    CReferenceImageCache cache;
    RecordingObserver observer;
    cache.RegisterObserver(&observer);
    cache.LoadCache();
    // The upper bound is the last valid index, so -1 stands for no images and a loop from 0 up to
    // it does not run.
    EXPECT_EQ(cache.GetImageCacheUbound(), -1);
    EXPECT_EQ(cache.GetNewReference(), 1);
    EXPECT_EQ(cache.GetImage(1), nullptr);
    EXPECT_EQ(cache.GetImage(0), nullptr);
    EXPECT_FALSE(cache.DoesReferenceExist(0));
    EXPECT_EQ(cache.GetImageByIndex(0), nullptr);
    EXPECT_EQ(observer.keys, QStringList{"Cache Reloaded"});
}

TEST(CReferenceImageCacheTest, AFailedQueryIsLoggedAndStillTellsObservers)
{
    TestShowDocument show(false);
    ASSERT_TRUE(show.db->CreateDatabase()); // connected, but without the show's tables
    DebugLog::Capture log;
    CReferenceImageCache cache;
    RecordingObserver observer;
    cache.RegisterObserver(&observer);
    cache.LoadCache();
    EXPECT_EQ(cache.GetImageCacheUbound(), -1);
    EXPECT_EQ(observer.keys, QStringList{"Cache Reloaded"});
    ASSERT_FALSE(log.lines().isEmpty());
    EXPECT_TRUE(log.lines().first().startsWith("ERROR SQLSelect : SELECT UUID FROM ReferenceImages"));
}

// A slot of 0 means that no cue or preset row is inserted. The expected number is one above the
// highest reference found in the images and the slots, and at least 1.
struct NewReferenceCase {
    const char* name;
    std::vector<int64_t> images;
    int64_t cueSlot;
    int64_t presetSlot;
    int64_t expected;
};

void PrintTo(const NewReferenceCase& c, std::ostream* os) { *os << c.name; }

class NewReference : public ::testing::TestWithParam<NewReferenceCase> {};

TEST_P(NewReference, NumbersAboveEveryReferenceInUse)
{
    const NewReferenceCase& c = GetParam();
    TestShowDocument show;
    for (int64_t ref : c.images)
        storedImage(show, ref);
    if (c.cueSlot)
        show.exec(QStringLiteral("INSERT INTO CueList_CueInfo (UUID, Image3UseReference) VALUES ('C1', %1)").arg(c.cueSlot));
    if (c.presetSlot)
        show.exec(
            QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, Image2UseReference) VALUES ('P1', %1)").arg(c.presetSlot));
    CReferenceImageCache cache;
    cache.LoadCache();
    EXPECT_EQ(cache.GetNewReference(), c.expected);
}

// Images 3, 7 and 5 give 7 + 1 = 8, not the free 4. A cue that still uses 9 beside an image 3
// gives 10, so a new image cannot turn up in a slot meant for a deleted one. With image 20 above
// the slots 9 and 4 the answer is 21.
INSTANTIATE_TEST_SUITE_P(Cases, NewReference,
                         ::testing::Values(NewReferenceCase{"gaps_are_never_filled", {3, 7, 5}, 0, 0, 8},
                                           NewReferenceCase{"zero_and_negative_start_at_one", {-2, 0}, 0, 0, 1},
                                           NewReferenceCase{"a_cue_slot_of_a_deleted_image", {3}, 9, 0, 10},
                                           NewReferenceCase{"a_preset_slot_of_a_deleted_image", {}, 0, 12, 13},
                                           NewReferenceCase{"the_cache_above_the_slots", {20}, 9, 4, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CReferenceImageCacheTest, KeepsTheDatabasesOrderLooksUpTheFirstOfTwoEqualNumbersAndSkipsRowsWithoutUUID)
{
    TestShowDocument show;
    storedImage(show, 4, "first");
    storedImage(show, 4, "second");
    for (int64_t ref : {7, 3, 5})
        storedImage(show, ref);
    show.exec("INSERT INTO ReferenceImages (ImageRefID, UUID) VALUES (9, '')");
    show.exec("INSERT INTO ReferenceImages (ImageRefID) VALUES (10)");
    QStringList order;
    // The query has no ORDER BY, so the expected order is whatever the database returns rather
    // than the order of insertion.
    for (auto rs = show.db->SQLSelect("SELECT UUID FROM ReferenceImages"); !rs->AfterLastRow(); rs->MoveNext())
        if (!rs->FieldText("UUID").isEmpty())
            order << rs->FieldText("UUID");
    CReferenceImageCache cache;
    cache.LoadCache();
    // Two images numbered 4 plus 7, 3 and 5 make five, so the last index is 4; the rows with an
    // empty and with a NULL UUID are left out.
    ASSERT_EQ(cache.GetImageCacheUbound(), 4);
    QStringList cached;
    for (int64_t i = 0; i <= cache.GetImageCacheUbound(); ++i)
        cached << cache.GetImageByIndex(i)->UUID;
    EXPECT_EQ(cached, order);
    // Of two images numbered 4, the one the database gives first.
    int64_t lead = 0;
    while (cache.GetImageByIndex(lead)->ImageRefID != 4)
        ++lead;
    EXPECT_EQ(cache.GetImage(4), cache.GetImageByIndex(lead));
    EXPECT_TRUE(cache.DoesReferenceExist(4));
    EXPECT_FALSE(cache.DoesReferenceExist(9));
    EXPECT_EQ(cache.GetImageByIndex(5), nullptr);
    EXPECT_EQ(cache.GetImageByIndex(-1), nullptr);

    // Records taken before a reload are no longer the cache's.
    auto old = cache.GetImage(4);
    const QString title = old->ImageTitle;
    cache.LoadCache();
    old->ImageTitle = "changed";
    EXPECT_EQ(cache.GetImage(4)->ImageTitle, title);
}

TEST(CReferenceImageCacheTest, AnObserverRegisteredTwiceHearsTwiceUntilOneRemoval)
{
    TestShowDocument show;
    CReferenceImageCache cache;
    RecordingObserver observer, stranger;
    cache.RegisterObserver(&observer);
    cache.RegisterObserver(&observer);
    cache.LoadCache();
    EXPECT_EQ(observer.keys.size(), 2);
    cache.RemoveObserver(&observer);
    cache.RemoveObserver(&stranger);
    cache.LoadCache();
    // Two notifications from the first load plus one from the second: removing takes away one
    // registration, and removing an observer that was never registered changes nothing for this
    // one.
    EXPECT_EQ(observer.keys.size(), 3);
}

TEST(CReferenceImageCacheTest, DisplaySwitchesLastThroughReloadsByKey)
{
    TestShowDocument show;
    auto image = storedImage(show, 1);
    auto other = storedImage(show, 2);
    CReferenceImageCache cache;
    // The switches are set by UUID before the cache has loaded anything, so it must remember them
    // apart from its records. The second load shows that the first did not use them up.
    cache.SetDisplaySwitches(image->UUID, {false, true});
    cache.SetDisplaySwitches(other->UUID, {true, false});
    cache.LoadCache();
    cache.LoadCache();
    EXPECT_FALSE(cache.GetImage(1)->ImageDisplayPicture);
    EXPECT_TRUE(cache.GetImage(1)->ImageDisplayAnnotation);
    EXPECT_TRUE(cache.GetImage(2)->ImageDisplayPicture);
    EXPECT_FALSE(cache.GetImage(2)->ImageDisplayAnnotation);
    cache.SetDisplaySwitches(*cache.GetImage(1)); // unchanged record: stays off
    // Changing the cached record is followed by handing it to SetDisplaySwitches, because
    // LoadCache builds new records and takes the switches from what was set by key.
    cache.GetImage(2)->ImageDisplayAnnotation = true;
    cache.SetDisplaySwitches(*cache.GetImage(2));
    cache.LoadCache();
    EXPECT_FALSE(cache.GetImage(1)->ImageDisplayPicture);
    EXPECT_TRUE(cache.GetImage(2)->ImageDisplayAnnotation);
}

} // namespace
