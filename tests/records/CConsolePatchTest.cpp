/*
 * Checks two record types over the same Patch table: a long form of 48 fields and a short form
 * that holds the first 20 of them. The field lists are compared first; then saved rows show that a
 * record writes the columns it declares and leaves others as they were. Console_UID serves as the
 * witness for that, since neither form declares it.
 */
#include "records/console/CConsolePatch.h"
#include "records/console/CConsolePatch1.h"

#include <QSet>
#include "RigRecordRoundTrip.h"
#include "RigRecordTestValues.h"

#include <gtest/gtest.h>

namespace {

QStringList Names(const QList<QPair<QString, QString>>& fields)
{
    QStringList names;
    for (const auto& f : fields)
        names << f.first;
    return names;
}

TEST(CConsolePatch, DeclaredFieldOrder)
{
    const auto fields = RigRecordTestValues::FieldList<CConsolePatch>();
    const QStringList names = Names(fields);
    // The count and the set size together rule out a duplicate name that would hide a missing one.
    ASSERT_EQ(names.size(), 48);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 48);
    EXPECT_EQ(names.mid(20, 4), QStringList({"ScalingX", "ScalingY", "ScalingZ", "FixtureTypeID"}));
    EXPECT_EQ(names.mid(36, 3), QStringList({"ProportionalPatchIntensity", "UUID", "Location"}));
    EXPECT_EQ(names.last(), "PatchNote");
    for (const auto& f : fields) {
        const bool integer = f.first == "Channel" || f.first == "Fixture" || f.first == "FixtureTypeID";
        EXPECT_EQ(f.second, integer ? "Int64" : "String") << f.first.toStdString();
    }
    EXPECT_FALSE(names.contains("Console_UID"));
}

TEST(CConsolePatch1, CarriesTheFirstTwentyFieldsOfTheLongForm)
{
    const auto shortForm = RigRecordTestValues::FieldList<CConsolePatch1>();
    ASSERT_EQ(shortForm.size(), 20);
    // The pairs hold name and type, so both have to agree in the same order.
    EXPECT_EQ(shortForm, RigRecordTestValues::FieldList<CConsolePatch>().mid(0, 20));
    EXPECT_EQ(shortForm.first().first, "DeviceGroup");
    EXPECT_EQ(shortForm.last().first, "RotationZ");
}

TEST(CConsolePatch, RoundTripLeavesConsoleUIDNull)
{
    TestShowDocument doc;
    RigRecordRoundTrip::CheckUUIDRoundTrip<CConsolePatch>(doc.db, doc.path, "Patch");

    CConsolePatch empty(doc.db, "Patch");
    empty.Save();
    ASSERT_FALSE(empty.Error());
    // An untouched record stores 0 and empty text in its own columns, not NULL; the undeclared
    // Console_UID stays NULL. IdxField counts columns from 1.
    auto rs = doc.db->SQLSelect("SELECT Channel, Fixture, FixtureTypeID, Type, UUID, Console_UID FROM Patch WHERE rowID = "
                                + QString::number(empty.GetRowID()));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 0);
    EXPECT_EQ(rs->IdxField(2)->IntegerValue(), 0);
    EXPECT_EQ(rs->IdxField(3)->IntegerValue(), 0);
    EXPECT_EQ(rs->IdxField(4)->StringValue(), "");
    EXPECT_EQ(rs->IdxField(5)->StringValue(), empty.GetUUID());
    EXPECT_TRUE(rs->IdxField(6)->IsNull());

    CConsolePatch missing("00000000000000000000000000000000", doc.db, "Patch");
    EXPECT_TRUE(missing.IsNew());
    EXPECT_EQ(missing.Channel, 0);
}

TEST(CConsolePatch1, ReadsAndWritesItsTwentyColumnsOnly)
{
    TestShowDocument doc;
    CConsolePatch full(doc.db, "Patch");
    RigRecordTestValues::FillAll(full);
    full.Save();
    ASSERT_FALSE(full.Error());
    // Set by plain SQL because no record field reaches this column; it has to survive the short
    // form's save.
    doc.exec("UPDATE Patch SET Console_UID = 'console-uid'");

    CConsolePatch1 row(full.GetRowID(), doc.db, "Patch");
    EXPECT_FALSE(row.IsNew());
    EXPECT_EQ(row.Channel, full.Channel);
    EXPECT_EQ(row.RotationZ, full.RotationZ);
    row.Name = "Renamed";
    row.Channel = 12;
    row.Save();
    ASSERT_FALSE(row.Error()) << row.ErrorMessage().toStdString();

    CConsolePatch after(full.GetUUID(), doc.db, "Patch");
    EXPECT_EQ(after.Name, "Renamed");
    EXPECT_EQ(after.Channel, 12);
    // ScalingX and PatchNote lie outside the twenty fields, so a short form that wrote the whole
    // row would have cleared them.
    EXPECT_EQ(after.ScalingX, full.ScalingX);
    EXPECT_EQ(after.PatchNote, full.PatchNote);
    EXPECT_EQ(RigRecordRoundTrip::Column(doc.db, "SELECT Console_UID FROM Patch").toString(), "console-uid");

    CConsolePatch1 none(9999, doc.db, "Patch");
    EXPECT_TRUE(none.IsNew());
    EXPECT_EQ(none.Channel, 0);
    EXPECT_EQ(none.Type, "");

    CConsolePatch1 inserted(doc.db, "Patch");
    inserted.Type = "Spot";
    inserted.Save();
    ASSERT_FALSE(inserted.Error());
    // The short form has no UUID field, so a row it inserts holds NULL there, seen here as an
    // invalid value.
    EXPECT_FALSE(
        RigRecordRoundTrip::Column(doc.db, "SELECT UUID FROM Patch WHERE rowID = " + QString::number(inserted.GetRowID()))
            .isValid());
}

} // namespace
