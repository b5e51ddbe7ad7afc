/*
 * Checks that a universe record declares its fields in a fixed order and can be found again by its
 * UUID after saving. It also shows that one object can be saved repeatedly, the first time as an
 * insert and later as an update.
 */
#include "records/rig/CUniverse.h"

#include "RigRecordRoundTrip.h"
#include "RigRecordTestValues.h"

#include <gtest/gtest.h>

namespace {

TEST(CUniverse, DeclaredFields)
{
    // The comparison covers names, types and order together, so a field added or moved in the
    // record has to be changed here as well.
    EXPECT_EQ(RigRecordTestValues::FieldList<CUniverse>(), (QList<QPair<QString, QString>>{{"UniverseID", "Int64"},
                                                                                           {"UniverseName", "String"},
                                                                                           {"UniverseConsole", "String"},
                                                                                           {"UniverseSystemID", "Int64"},
                                                                                           {"UniverseDevice", "String"},
                                                                                           {"UniverseDeviceAddress", "String"},
                                                                                           {"UniverseDeviceOutput", "String"},
                                                                                           {"UniverseArtNetUniverse", "String"},
                                                                                           {"UniverseArtNetSubnet", "String"},
                                                                                           {"UUID", "String"}}));
}

TEST(CUniverse, RoundTripAndSaveUpdates)
{
    TestShowDocument doc;
    RigRecordRoundTrip::CheckUUIDRoundTrip<CUniverse>(doc.db, doc.path, "Universes");

    CUniverse u(doc.db, "Universes");
    EXPECT_TRUE(u.IsNew());
    // No row exists before the first save, and -1 marks that.
    EXPECT_EQ(u.GetRowID(), -1);
    u.UniverseID = 27;
    u.UniverseSystemID = 2;
    u.Save();
    ASSERT_FALSE(u.Error());
    u.UniverseID = 28;
    // The object is no longer new, so this must change the existing row and not add a second.
    u.Save();
    auto rs = doc.db->SQLSelect("SELECT UniverseID, UniverseName FROM Universes WHERE UUID = '" + u.GetUUID() + "'");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 1);
    // IdxField counts columns from 1, so index 1 is UniverseID.
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 28);
    // A text that was never set reads back as empty.
    EXPECT_EQ(rs->IdxField(2)->StringValue(), "");
}

} // namespace
