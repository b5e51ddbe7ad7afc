/*
 * Checks that a system record declares its fields in a fixed order and survives saving, deleting
 * and reloading by row id. Each stored case runs against its own temporary show document.
 */
#include "records/rig/CSystem.h"

#include "RigRecordRoundTrip.h"
#include "RigRecordTestValues.h"

#include <gtest/gtest.h>

namespace {

TEST(CSystem, DeclaredFields)
{
    EXPECT_EQ(RigRecordTestValues::FieldList<CSystem>(),
              (QList<QPair<QString, QString>>{{"System_Number", "Int64"}, {"System_Name", "String"}, {"UUID", "String"}}));
    const CSystem s;
    EXPECT_EQ(s.System_Number, 0);
    EXPECT_TRUE(s.UUID.isEmpty());
}

TEST(CSystem, RoundTripByRowID)
{
    TestShowDocument doc;
    RigRecordRoundTrip::CheckRowIDRoundTrip<CSystem>(doc.db, doc.path, "Systems");

    CSystem added(doc.db, "Systems");
    added.System_Number = 2;
    added.System_Name = "System 2";
    added.Save();
    ASSERT_FALSE(added.Error());
    const int64_t first = added.GetRowID();
    CSystem stored(first, doc.db, "Systems");
    // Saving assigns no UUID here, so the row id is what finds this record again.
    EXPECT_EQ(stored.UUID, "");
    EXPECT_EQ(stored.System_Name, "System 2");

    // Undo of an add, then redo: a new row id, the same values.
    added.Delete();
    // Delete keeps the values in memory and only marks the record new, which is why the next Save
    // inserts them again.
    EXPECT_TRUE(added.IsNew());
    added.Save();
    EXPECT_NE(added.GetRowID(), first);
    EXPECT_EQ(CSystem(added.GetRowID(), doc.db, "Systems").System_Number, 2);

    // An id without a row leaves a new record with default values.
    CSystem missing(777, doc.db, "Systems");
    EXPECT_TRUE(missing.IsNew());
    EXPECT_EQ(missing.System_Number, 0);
}

} // namespace
