/*
 * Checks the gobo record: the order of its fields, access to the numbered references, and the
 * image, which must be stored as raw bytes and come back unchanged. The storage test follows one
 * row through save, load, rename, delete and another save, finding it by the same UUID each time.
 */
#include "records/profiles/CGobo.h"

#include "RigRecordRoundTrip.h"
#include "RigRecordTestValues.h"

#include <gtest/gtest.h>

namespace {

TEST(CGobo, DeclaredFieldOrder)
{
    const auto fields = RigRecordTestValues::FieldList<CGobo>();
    ASSERT_EQ(fields.size(), 30);
    EXPECT_EQ(fields[0].first, "Title");
    EXPECT_EQ(fields[2].first, "Reference");
    EXPECT_EQ(fields[3].first, "Size1");
    EXPECT_EQ(fields[13].first, "Reference1");
    EXPECT_EQ(fields[22].first, "Reference10");
    EXPECT_EQ(fields[26], (QPair<QString, QString>{"TimeStamp", "Double"}));
    EXPECT_EQ(fields[27], (QPair<QString, QString>{"Image", "Picture"}));
    EXPECT_EQ(fields[29].first, "Catagory");
}

TEST(CGobo, ReferencesByNumber)
{
    CGobo g;
    g.Reference1 = "one";
    g.Reference10 = "ten";
    EXPECT_EQ(g.ReferenceNumber(1), "one");
    EXPECT_EQ(g.ReferenceNumber(10), "ten");
    // Valid numbers run from 1 to 10; one outside that range gives an empty text, not an
    // exception.
    EXPECT_EQ(g.ReferenceNumber(0), "");
    EXPECT_EQ(g.ReferenceNumber(11), "");
}

TEST(CGobo, RoundTripKeepsTheImageBytes)
{
    TestShowDocument doc;
    RigRecordRoundTrip::CheckUUIDRoundTrip<CGobo>(doc.db, doc.path, "Gobo_GoboLib");

    CGobo gobo(doc.db, "Gobo_GoboLib");
    const QByteArray jpeg = RigRecordTestValues::PictureBytes(3);
    gobo.Image = FwPicture::fromBytes(jpeg);
    gobo.Save();
    ASSERT_FALSE(gobo.Error());
    const QString where = " FROM Gobo_GoboLib WHERE UUID = '" + gobo.GetUUID() + "'";
    auto rs = doc.db->SQLSelect("SELECT Image, typeof(Image), InternalMatchFlag" + where);
    ASSERT_TRUE(rs);
    // IdxField counts columns from 1, so 1 is the image, 2 its storage type and 3
    // InternalMatchFlag, which holds NULL here.
    EXPECT_EQ(rs->IdxField(1)->BlobValue(), jpeg);
    EXPECT_EQ(rs->IdxField(2)->StringValue(), "blob");
    EXPECT_TRUE(rs->IdxField(3)->IsNull());

    CGobo back(gobo.GetUUID(), doc.db, "Gobo_GoboLib");
    EXPECT_EQ(back.Image.bytes(), jpeg);
    back.Title = "Renamed";
    back.Save();
    // Only the title was changed, but the save must leave the image that was loaded with the
    // record intact.
    EXPECT_EQ(CGobo(gobo.GetUUID(), doc.db, "Gobo_GoboLib").Image.bytes(), jpeg);

    // Delete, then save again: the same UUID comes back (undo of a delete).
    back.Delete();
    // After a delete the object still holds its values and counts as new again, which lets the
    // next save bring the row back.
    EXPECT_TRUE(back.IsNew());
    back.Save();
    ASSERT_FALSE(back.Error());
    EXPECT_EQ(CGobo(gobo.GetUUID(), doc.db, "Gobo_GoboLib").Title, "Renamed");
}

} // namespace
