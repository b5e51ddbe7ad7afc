#include "TestRecords.h"

#include "db/SQLiteDatabase.h"
#include "records/activerecord/StoredRowMark.h"
#include "records/activerecord/StoredRowMarks.h"
#include "support/StatementTrace.h"

#include <gtest/gtest.h>
#include <ostream>

// What a command reads back before it writes a record whose last step the
// show may have rolled back: one select per record, or one read of the table
// for many records. Both answer alike; the one read is what keeps a run of
// thousands of cues from scanning CueList (no UUID index) once per cue.

namespace {

struct MarkCase {
    const char* name;
    const char* stored; // the rows inserted, as a VALUES list of (rowID, UUID)
    const char* uuid;   // the record's UUID
    int64_t rowID;      // the mark both give it; -1: new
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class StoredRowMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(StoredRowMark, OneReadOfTheTableMarksARecordAsItsOwnSelectDoes)
{
    const MarkCase& c = GetParam();
    auto db = MakeTestDatabase();
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO Items (rowID, UUID) VALUES %1").arg(c.stored)));
    auto marks = StoredRowMarks::Read(db, "Items");
    ASSERT_TRUE(marks.has_value());

    // Each starts from the opposite of the answer, so that neither keeps it by chance.
    CTestRecord one(db, "Items"), many(db, "Items");
    for (CTestRecord* r : {&one, &many}) {
        r->SetUUID(c.uuid);
        r->SetRowID(c.rowID < 0 ? 99 : -1);
    }
    ASSERT_TRUE(MatchStoredRow(one));
    ASSERT_TRUE(marks->Mark(many));
    EXPECT_EQ(one.GetRowID(), c.rowID);
    EXPECT_EQ(many.GetRowID(), c.rowID);
    EXPECT_EQ(many.IsNew(), c.rowID < 0);
    EXPECT_EQ(many.GetUUID(), c.uuid) << "the mark changes nothing but the row it points at";
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredRowMark,
                         ::testing::Values(MarkCase{"TheRowOfTheUUID", "(4, 'A'), (7, 'B')", "B", 7},
                                           MarkCase{"NoRowOfTheUUID", "(4, 'A')", "B", -1},
                                           MarkCase{"TheLowestOfTwoRows", "(9, 'A'), (5, 'A')", "A", 5},
                                           MarkCase{"LetterCaseCounts", "(4, 'a')", "A", -1},
                                           MarkCase{"ABlobOfTheSameBytesIsNoText", "(4, CAST('A' AS BLOB))", "A", -1},
                                           MarkCase{"NullUUIDsAreNoRow", "(4, NULL), (5, 'A')", "A", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoredRowMarks, ARecordOfAnotherTableOrWithoutAUUIDIsLeftAsItWas)
{
    auto db = MakeTestDatabase();
    ASSERT_TRUE(db->SQLExecute("INSERT INTO Items (rowID, UUID) VALUES (4, 'A')"));
    ASSERT_TRUE(db->SQLExecute("INSERT INTO Rows (rowID, UUID) VALUES (8, 'A')"));
    auto marks = StoredRowMarks::Read(db, "Items");
    ASSERT_TRUE(marks.has_value());

    CTestRecord other(db, "Rows");
    other.SetUUID("A");
    other.SetRowID(-1);
    EXPECT_FALSE(marks->Mark(other));
    EXPECT_EQ(other.GetRowID(), -1);

    auto otherDb = MakeTestDatabase();
    CTestRecord elsewhere(otherDb, "Items");
    elsewhere.SetUUID("A");
    elsewhere.SetRowID(-1);
    EXPECT_FALSE(marks->Mark(elsewhere));
    EXPECT_TRUE(elsewhere.IsNew());

    CTestRecord noUUID(db, "Items");
    noUUID.SetUUID("");
    EXPECT_FALSE(marks->Mark(noUUID));

    EXPECT_FALSE(StoredRowMarks::Read(db, "NoSuchTable").has_value());
    EXPECT_FALSE(StoredRowMarks::Read(nullptr, "Items").has_value());
}

// A hint gives a stored record its row's id and nothing else: a new record,
// and a record whose UUID has no row, keep what they held.
TEST(StoredRowMarks, AHintGivesAStoredRecordItsRowAndLeavesItsMark)
{
    auto db = MakeTestDatabase();
    ASSERT_TRUE(db->SQLExecute("INSERT INTO Items (rowID, UUID) VALUES (4, 'A')"));
    auto marks = StoredRowMarks::Read(db, "Items");
    ASSERT_TRUE(marks.has_value());
    struct {
        const char* uuid;
        int64_t rowID; // before; -1: new
        int64_t hinted;
    } cases[] = {{"A", 9, 4}, {"A", -1, -1}, {"B", 9, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uuid + std::to_string(c.rowID));
        CTestRecord r(db, "Items");
        r.SetUUID(c.uuid);
        r.SetRowID(c.rowID);
        marks->HintRow(r);
        EXPECT_EQ(r.GetRowID(), c.hinted);
        EXPECT_EQ(r.IsNew(), c.rowID < 0);
    }
}

// A record keeps the row id its last save or mark gave it. When that id is
// its row's, the row is found by it; when another row now holds the id (or
// none does), the record still loads, saves and deletes only the row of its
// own UUID.
TEST(RecordRowHint, ARecordFindsItsOwnRowWhateverRowIDItHolds)
{
    auto db = MakeTestDatabase();
    CTestRecord a(db, "Items"), b(db, "Items");
    a.Title = "a";
    b.Title = "b";
    a.Save();
    b.Save();
    ASSERT_FALSE(a.Error() || b.Error());

    // By its own row id: no statement reads the whole table.
    CTestRecord byHint(db, "Items");
    byHint.SetUUID(a.GetUUID());
    byHint.SetRowID(a.GetRowID());
    for (const TracedStatement& s : TraceStatements(*db, [&] {
             byHint.Load();
             byHint.Title = "a2";
             byHint.Save();
         }))
        EXPECT_FALSE(s.Scans()) << s.Describe();
    EXPECT_EQ(CTestRecord(a.GetUUID(), db, "Items").Title, "a2");

    // Pointing at b's row, and at no row: a's row all the same.
    QString title = "a2";
    for (int64_t stale : {b.GetRowID(), int64_t(1000)}) {
        SCOPED_TRACE(stale);
        CTestRecord r(db, "Items");
        r.SetUUID(a.GetUUID());
        r.SetRowID(stale);
        r.Load();
        EXPECT_EQ(r.Title, title);
        title = "a" + QString::number(stale);
        r.Title = title;
        r.Save();
        EXPECT_EQ(CTestRecord(a.GetUUID(), db, "Items").Title, title);
        EXPECT_EQ(CTestRecord(b.GetUUID(), db, "Items").Title, "b");
    }
    CTestRecord gone(db, "Items");
    gone.SetUUID(a.GetUUID());
    gone.SetRowID(b.GetRowID());
    gone.Delete();
    EXPECT_FALSE(gone.Error());
    EXPECT_TRUE(gone.IsNew());
    EXPECT_TRUE(CTestRecord(a.GetUUID(), db, "Items").IsNew()) << "a's row is gone";
    EXPECT_EQ(CTestRecord(b.GetUUID(), db, "Items").Title, "b") << "b's row stays";
}

} // namespace
