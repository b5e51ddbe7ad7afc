#include "TestRecords.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

namespace {
int64_t rows(const std::shared_ptr<SQLiteDatabase>& db)
{
    return db->SQLSelect("SELECT count(*) FROM Rows")->IdxField(1)->IntegerValue();
}
} // namespace

TEST(RecordRowID, InsertLoadUpdateDelete)
{
    auto db = MakeTestDatabase();
    CTestRowRecord r(db, "Rows");
    EXPECT_TRUE(r.IsNew());
    r.Name = "System A";
    r.Number = 3;
    r.Photo = TestPicture();
    r.Save();
    ASSERT_FALSE(r.Error()) << r.ErrorMessage().toStdString();
    const int64_t id = r.GetRowID();
    EXPECT_GE(id, 1);

    CTestRowRecord back(id, db, "Rows");
    EXPECT_FALSE(back.IsNew());
    EXPECT_EQ(back.Name, "System A");
    EXPECT_EQ(back.Photo.bytes(), r.Photo.bytes());
    back.Number = 4;
    back.Save();
    EXPECT_EQ(CTestRowRecord(id, db, "Rows").Number, 4);
    EXPECT_EQ(rows(db), 1);

    back.Delete();
    EXPECT_TRUE(back.IsNew());
    EXPECT_EQ(back.GetRowID(), -1);
    back.Save(); // inserted again under a new row id
    EXPECT_GT(back.GetRowID(), id);
    EXPECT_EQ(rows(db), 1);
}

TEST(RecordRowID, IdentifiedButNotStored)
{
    auto db = MakeTestDatabase();
    CTestRowRecord missing(41, db, "Rows");
    EXPECT_EQ(missing.GetRowID(), 41);
    EXPECT_TRUE(missing.IsNew());
    missing.Delete(); // no row: nothing
    EXPECT_FALSE(missing.Error());
    missing.Save();
    EXPECT_NE(missing.GetRowID(), 41);
    EXPECT_FALSE(missing.IsNew());

    CTestRowRecord fresh(db, "Rows");
    fresh.Load(); // new: no query
    fresh.Delete();
    EXPECT_FALSE(fresh.Error());

    // Row 0 counts as stored.
    ASSERT_TRUE(db->SQLExecute("INSERT INTO Rows (rowID, Name) VALUES (0, 'zero')"));
    CTestRowRecord zero(0, db, "Rows");
    EXPECT_EQ(zero.Name, "zero");
}

TEST(RecordRowID, DeleteUsingUUIDAndFailures)
{
    auto db = MakeTestDatabase();
    CTestRowRecord a(db, "Rows");
    a.UUID = "U1";
    a.Save();
    CTestRowRecord b(db, "Rows");
    b.UUID = "U'2";
    b.Save();
    a.DeleteByUUID("U'2");
    EXPECT_TRUE(a.IsNew());
    EXPECT_EQ(rows(db), 1);
    EXPECT_EQ(db->SQLSelect("SELECT UUID FROM Rows")->IdxField(1)->StringValue(), "U1");

    CTestRowRecord bad(db, "NoTable");
    bad.Save();
    EXPECT_TRUE(bad.Error());
    EXPECT_TRUE(bad.IsNew());
    EXPECT_EQ(bad.GetRowID(), -1);

    CTestRowRecord stored(db, "Rows");
    stored.Save();
    ASSERT_TRUE(db->SQLExecute("ALTER TABLE Rows RENAME COLUMN Number TO Count"));
    try {
        stored.Save();
        FAIL() << "no exception";
    } catch (const NilObjectException& e) {
        EXPECT_EQ(e.message(), "KE_ActiveRecord_Base.Save");
    }
}

// The row-keyed base runs the save steps of the UUID-keyed one, keyed by the row id, and
// never makes a key of its own.
TEST(RecordRowID, SavesByTheSharedRules)
{
    CTestRowRecord detached;
    detached.Save(); // nothing to write to: no error either
    EXPECT_FALSE(detached.Error());
    EXPECT_TRUE(detached.IsNew());

    auto db = MakeTestDatabase();
    CTestRowRecord r(db, "Rows");
    r.Name = "A";
    r.UUID = "U1";
    r.Save();
    const int64_t first = r.GetRowID();
    ASSERT_TRUE(db->SQLExecute("DELETE FROM Rows"));
    r.Name = "B";
    r.Save(); // its row went: the update inserts it again
    EXPECT_FALSE(r.Error()) << r.ErrorMessage().toStdString();
    EXPECT_GT(r.GetRowID(), first);
    EXPECT_EQ(rows(db), 1);

    ASSERT_TRUE(db->SQLExecute("ALTER TABLE Rows RENAME TO Gone"));
    r.Name = "C";
    r.Save(); // the lookup fails, and so does the insert that follows: its error is kept
    EXPECT_TRUE(r.Error());
    EXPECT_EQ(r.ErrorMessage(), "no such table: Rows");
    EXPECT_FALSE(r.IsNew());
    EXPECT_EQ(db->SQLSelect("SELECT Name FROM Gone")->IdxField(1)->StringValue(), "B");

    // A table without row ids refuses the lookup but takes the insert.
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE Rows (Name varchar PRIMARY KEY, Number integer, Photo binary, UUID varchar) "
                               "WITHOUT ROWID"));
    r.Name = "D";
    r.Save();
    EXPECT_FALSE(r.Error()) << r.ErrorMessage().toStdString();
    EXPECT_EQ(db->SQLSelect("SELECT Name FROM Rows")->IdxField(1)->StringValue(), "D");

    r.ChangeDatabase(db, "Gone");
    EXPECT_TRUE(r.IsNew());
    EXPECT_EQ(r.GetRowID(), -1);
    EXPECT_EQ(r.UUID, "U1");
}
