/*
 * Checks the record base class through CTestRecord: its field table, its slot families, and how
 * new, load, save and delete move a record between the new and stored states. Most tests open
 * their own database with MakeTestDatabase, save records into Items, and then read the row back
 * with plain SQL, so a fault shared by save and load cannot hide. A record carries its key twice,
 * as the UUID property that is written and as the key GetUUID returns, and several tests set the
 * two apart on purpose.
 */
#include "TestRecords.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"

#include <QRegularExpression>
#include <thread>
#include <gtest/gtest.h>

namespace {

// Gives -1 when the query yields no record set, for instance because Items is gone; the cases
// whose table was renamed away expect exactly that. Columns are counted from 1.
int64_t rowCount(const std::shared_ptr<SQLiteDatabase>& db, const QString& where = "1")
{
    auto rs = db->SQLSelect("SELECT count(*) FROM Items WHERE " + where);
    return rs ? rs->IdxField(1)->IntegerValue() : -1;
}

// Sets one field of every kind, two fields that are never stored, and slot 2 alone, so that slots
// 1 and 3 can show what an unused slot writes. The title holds characters that would break SQL or
// markup if pasted in unescaped.
void fill(CTestRecord& r)
{
    r.Title = "O'Neil <main> & co";
    r.Count = -7;
    r.Big = 9007199254740993LL; // beyond a double's exact range
    r.Level = 12.625;
    r.Flag = true;
    r.Photo = TestPicture();
    r.mNonDB_Scratch = "scratch";
    r.PartmBaseName = "never stored";
    r.Slots[2].Name = "Pan";
    r.Slots[2].Level = 55;
    r.Slots[2].Active = true;
}

// Turns the outcome into a text, so a missing exception shows up as a readable mismatch. Other
// exception types pass through and fail the test.
QString thrown(const std::function<void()>& f)
{
    try {
        f();
    } catch (const OrvException& e) {
        return e.message();
    }
    return "no exception";
}

} // namespace

TEST(RecordFieldTable, FamiliesComeFromOneLineInSlotOrder)
{
    const QStringList names = CTestRecord::Fields().Names();
    // A family is laid out slot by slot, with all members of slot 1 before those of slot 2. Fields
    // that are not stored are listed too.
    EXPECT_EQ(names, QStringList({"Title", "Count", "Big", "Level", "Flag", "Photo", "mNonDB_Scratch", "PartmBaseName",
                                  "SlotName1", "SlotLevel1", "SlotActive1", "SlotName2", "SlotLevel2", "SlotActive2", "SlotName3",
                                  "SlotLevel3", "SlotActive3", "UUID"}));
    // Find ignores case, and gives null for an unknown name.
    EXPECT_FALSE(CTestRecord::Fields().Find("mnondb_scratch")->stored);
    EXPECT_FALSE(CTestRecord::Fields().Find("PartmBaseName")->stored);
    EXPECT_TRUE(CTestRecord::Fields().Find("slotlevel2")->stored);
    EXPECT_EQ(CTestRecord::Fields().Find("Nope"), nullptr);
}

TEST(RecordFieldTable, FieldsCanTakeATablesColumnOrder)
{
    const KE_FieldTable t(std::type_identity<CTestRowRecord>{}, [](KE_FieldTable::Builder<CTestRowRecord>& f) {
        f.text("Name", &CTestRowRecord::Name);
        f.int64("Number", &CTestRowRecord::Number);
        f.picture("Photo", &CTestRowRecord::Photo);
        f.text("UUID", &CTestRowRecord::UUID);
        // Names the table does not have, here rowID and Gone, are skipped without an error, so a
        // full column list can be passed as it is.
        f.orderAs({"rowID", "UUID", "Number", "Gone"});
    });
    // The named fields first, in the list's order; the others after them, in their own.
    EXPECT_EQ(t.Names(), QStringList({"UUID", "Number", "Name", "Photo"}));
    // The index follows the new order: Name was declared first but now stands third, counted from
    // 0.
    EXPECT_EQ(t.Find("name")->index, 2);
    ASSERT_NE(t.UUIDField(), nullptr);
    CTestRowRecord r;
    t.Find("Number")->setInteger(r, 7);
    t.UUIDField()->setText(r, "K");
    EXPECT_EQ(r.Number, 7); // each still bound to its own member
    EXPECT_EQ(r.UUID, "K");
}

TEST(RecordFieldTable, SlotsTakeMemoryOnlyWhenUsed)
{
    CTestRecord r;
    EXPECT_EQ(r.Slots.SlotCount(), 0);
    // Setting succeeds even though no slot is made; false is kept for names that are not in the
    // table.
    EXPECT_TRUE(r.SetFieldValue("SlotName3", "")); // an empty value creates nothing
    EXPECT_TRUE(r.SetFieldValue("SlotLevel1", 0));
    EXPECT_EQ(r.Slots.SlotCount(), 0);
    // Reading a slot that does not exist gives the empty value of its kind.
    EXPECT_EQ(r.GetFieldValue("SlotLevel3").toLongLong(), 0);
    EXPECT_TRUE(r.SetFieldValue("SlotLevel3", 40));
    EXPECT_TRUE(r.SetFieldValue("SlotName1", "Tilt"));
    ASSERT_EQ(r.Slots.SlotCount(), 2);
    // SlotAt takes a position and gives the slot's number, while Find takes the number itself.
    // Slot 3 was made first, yet slot 1 comes first.
    EXPECT_EQ(r.Slots.SlotAt(0), 1); // kept in slot order
    EXPECT_EQ(r.Slots.Find(3)->Level, 40);
    EXPECT_FALSE(r.SetFieldValue("NoSuchField", 1));
}

TEST(RecordBase, ConstructorsAndIdentity)
{
    auto db = MakeTestDatabase();
    CTestRecord blank;
    EXPECT_TRUE(blank.IsNew());
    EXPECT_EQ(blank.GetRowID(), -1);
    EXPECT_EQ(blank.GetUUID(), "");
    EXPECT_FALSE(blank.Error());

    CTestRecord a(db, "Items"), b(db, "Items");
    // A record made with a database gets a random key of 32 upper-case hex digits at once, before
    // any save.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(a.GetUUID()).hasMatch());
    EXPECT_EQ(a.UUID, a.GetUUID());
    EXPECT_NE(a.GetUUID(), b.GetUUID());

    // Each setter decides the state from its own argument alone: an empty key or a row id of -1
    // makes the record new, anything else makes it stored. After the last call the record is new
    // although its key is still "X".
    a.SetUUID("");
    EXPECT_TRUE(a.IsNew());
    a.SetUUID("X");
    EXPECT_FALSE(a.IsNew());
    a.SetRowID(0);
    EXPECT_FALSE(a.IsNew());
    a.SetRowID(-1);
    EXPECT_TRUE(a.IsNew());

    const QString before = b.GetUUID();
    b.MakeNew();
    EXPECT_NE(b.GetUUID(), before);
    EXPECT_EQ(b.UUID, b.GetUUID());
}

TEST(RecordBase, AllKindsRoundTripThroughSaveAndLoad)
{
    auto db = MakeTestDatabase();
    CTestRecord r(db, "Items");
    fill(r);
    r.Save();
    ASSERT_FALSE(r.Error()) << r.ErrorMessage().toStdString();
    EXPECT_FALSE(r.IsNew());
    EXPECT_GT(r.GetRowID(), 0);

    CTestRecord back(r.GetUUID(), db, "Items");
    EXPECT_FALSE(back.IsNew());
    EXPECT_EQ(back.GetUUID(), r.GetUUID());
    EXPECT_EQ(back.GetRowID(), -1); // loading never learns the row id
    EXPECT_EQ(back.Title, r.Title);
    EXPECT_EQ(back.Count, -7);
    // A trip through a double would give 9007199254740992 here.
    EXPECT_EQ(back.Big, 9007199254740993LL);
    EXPECT_DOUBLE_EQ(back.Level, 12.625);
    EXPECT_TRUE(back.Flag);
    EXPECT_EQ(back.Photo.bytes(), r.Photo.bytes()); // bytes kept, never re-encoded
    EXPECT_EQ(back.Photo.image().size(), QSize(12, 8));
    EXPECT_EQ(back.mNonDB_Scratch, "");
    EXPECT_EQ(back.PartmBaseName, "");
    // Slot 2 alone was used, so this also shows that loading the empty columns of slots 1 and 3
    // creates no slots.
    EXPECT_EQ(back.Slots, r.Slots);

    // Pictures are blobs; every slot column is written, an unused slot with the
    // empty value of its column's kind, not NULL.
    auto rs = db->SQLSelect("SELECT typeof(Photo), typeof(SlotName2), Flag, quote(SlotName1), quote(SlotLevel1), "
                            "quote(SlotActive3) FROM Items");
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "blob");
    EXPECT_EQ(rs->IdxField(2)->StringValue(), "text");
    EXPECT_EQ(rs->IdxField(3)->StringValue(), "1");
    EXPECT_EQ(rs->IdxField(4)->StringValue(), "''");
    EXPECT_EQ(rs->IdxField(5)->StringValue(), "0");
    EXPECT_EQ(rs->IdxField(6)->StringValue(), "0");

    // An update writes every stored field, a dropped slot included.
    back.Title = "changed";
    // The row still holds "Pan" for slot 2. The update has to write the empty values over it, or
    // the dropped slot would return on the next load.
    back.Slots.Clear();
    back.Photo = FwPicture();
    // The record was loaded and has no row id, so the update must find its row by key; the count
    // of 1 below shows that no second row was made.
    back.Save();
    ASSERT_FALSE(back.Error()) << back.ErrorMessage().toStdString();
    EXPECT_EQ(rowCount(db), 1);
    CTestRecord again(r.GetUUID(), db, "Items");
    EXPECT_EQ(again.Title, "changed");
    EXPECT_EQ(again.Slots.SlotCount(), 0);
    EXPECT_TRUE(again.Photo.isNull());
    auto typ = db->SQLSelect("SELECT typeof(Photo), length(Photo), quote(SlotName2) FROM Items");
    EXPECT_EQ(typ->IdxField(1)->StringValue(), "blob"); // no picture: empty, not NULL
    EXPECT_EQ(typ->IdxField(2)->IntegerValue(), 0);
    EXPECT_EQ(typ->IdxField(3)->StringValue(), "''");
}

// How each save or delete moves the record's state.
struct SaveCase {
    const char* name;
    // Runs before the row id is noted, so whatever it changes does not count as a result of the
    // act.
    std::function<void(CTestRecord&, SQLiteDatabase&)> arrange;
    std::function<void(CTestRecord&)> act;
    bool isNew;
    bool rowIdIsNew; // row id differs from the one before the act
    bool error;
    // Rows left in Items, or -1 when that table no longer exists.
    int64_t rows;
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class RecordSaveStates : public ::testing::TestWithParam<SaveCase> {};

TEST_P(RecordSaveStates, Transitions)
{
    const SaveCase& c = GetParam();
    auto db = MakeTestDatabase();
    CTestRecord r(db, "Items");
    r.Title = "first";
    c.arrange(r, *db);
    // Taken after the arranging, so a moved row id can only come from the act itself.
    const int64_t rowBefore = r.GetRowID();
    EXPECT_NO_THROW(c.act(r));
    EXPECT_EQ(r.IsNew(), c.isNew);
    EXPECT_EQ(r.GetRowID() != rowBefore, c.rowIdIsNew);
    EXPECT_EQ(r.Error(), c.error) << r.ErrorMessage().toStdString();
    // A message must be there exactly when the error flag is set.
    EXPECT_EQ(r.ErrorMessage().isEmpty(), !c.error);
    EXPECT_EQ(rowCount(db), c.rows);
}

namespace {
auto save = [](CTestRecord& r) { r.Save(); };
auto del = [](CTestRecord& r) { r.Delete(); };
auto stored = [](CTestRecord& r, SQLiteDatabase&) { r.Save(); };
} // namespace

// The four values at the end of each case are isNew, rowIdIsNew, error and rows. InsertAccepted,
// with false, true, false, 1, says that the record is now stored, its row id moved away from -1,
// no error was set, and one row exists.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordSaveStates,
    ::testing::Values(
        SaveCase{"InsertAccepted", [](CTestRecord&, SQLiteDatabase&) {}, save, false, true, false, 1},
        SaveCase{"InsertRefused", [](CTestRecord& r, SQLiteDatabase& db) { r.ChangeDatabase(db.shared_from_this(), "NoTable"); },
                 save, true, false, true, 0},
        // Writes nothing and keeps the error of the record's last database operation.
        SaveCase{"InsertWithoutDatabase",
                 [](CTestRecord& r, SQLiteDatabase& db) {
                     r.ChangeDatabase(db.shared_from_this(), "NoTable");
                     r.Save();
                     r.ChangeDatabase(nullptr, "Items");
                 },
                 save, true, false, true, 0},
        SaveCase{"InsertWithoutDatabaseAndNoEarlierError",
                 [](CTestRecord& r, SQLiteDatabase&) { r.ChangeDatabase(nullptr, "Items"); }, save, true, false, false, 0},
        SaveCase{"InsertWithoutUUID", [](CTestRecord& r, SQLiteDatabase&) { r.UUID.clear(); }, save, false, true, false, 1},
        SaveCase{"UpdateWritten", stored,
                 [](CTestRecord& r) {
                     r.Title = "second";
                     r.Save();
                 },
                 false, false, false, 1},
        SaveCase{"UpdateWithoutKey",
                 [](CTestRecord& r, SQLiteDatabase&) {
                     // Ends up marked as stored but without a key: clearing the key makes the
                     // record new, and the last SetRowID makes it stored again. The save therefore
                     // takes the update road, fails for want of a key, and leaves the row of the
                     // first save alone.
                     r.Save();
                     r.SetRowID(5);
                     r.SetUUID("x");
                     r.SetUUID("");
                     r.SetRowID(5);
                 },
                 save, false, false, true, 1},
        SaveCase{"UpdateFindsNoRow",
                 [](CTestRecord& r, SQLiteDatabase& db) {
                     // The row vanishes behind the record's back. The save then inserts it again
                     // under a new row id and reports no error, so a caller cannot tell this from
                     // a plain update by the error flag.
                     r.Save();
                     db.SQLExecute("DELETE FROM Items");
                 },
                 save, false, true, false, 1},
        SaveCase{"UpdateLookupFails",
                 [](CTestRecord& r, SQLiteDatabase& db) {
                     // Leaves no table called Items, so looking up the row fails. The record keeps
                     // its stored state and its row id, and only the error is set.
                     r.Save();
                     db.SQLExecute("ALTER TABLE Items RENAME TO Gone");
                     db.SQLExecute("CREATE TABLE Items (x)");
                     db.SQLExecute("DROP TABLE Items");
                 },
                 save, false, false, true, -1},
        SaveCase{"DeleteExisting", stored, del, true, true, false, 0},
        SaveCase{"DeleteWithoutRow",
                 [](CTestRecord& r, SQLiteDatabase& db) {
                     // Deleting a row that is already gone is no error, but the record also stays
                     // marked as stored with its old row id; only a delete that removed a row
                     // makes it new.
                     r.Save();
                     db.SQLExecute("DELETE FROM Items");
                 },
                 del, false, false, false, 0},
        SaveCase{"DeleteNewRecord", [](CTestRecord&, SQLiteDatabase&) {}, del, true, false, false, 0},
        SaveCase{"DeleteLookupFails",
                 [](CTestRecord& r, SQLiteDatabase& db) {
                     r.Save();
                     db.SQLExecute("ALTER TABLE Items RENAME TO Gone");
                 },
                 del, false, false, true, -1},
        SaveCase{"SaveAfterDeleteInsertsAgain",
                 [](CTestRecord& r, SQLiteDatabase&) {
                     // The delete turned the record new, so the next save inserts instead of
                     // updating.
                     r.Save();
                     r.Delete();
                 },
                 save, false, true, false, 1}));

// The insert writes the UUID property as it stands, the empty text included, and
// never looks at the key or makes one.
TEST(RecordBase, InsertWritesTheUUIDPropertyAsItStands)
{
    auto db = MakeTestDatabase();
    CTestRecord blank(db, "Items");
    blank.UUID.clear();
    CTestRecord other(db, "Items");
    const QString key = other.GetUUID();
    // Changes only the property. The row is stored under "PROPERTY" while GetUUID goes on giving
    // the generated key, so later work through that key would not find this row.
    other.UUID = "PROPERTY";
    for (CTestRecord* r : {&blank, &other}) {
        r->Save();
        ASSERT_FALSE(r->Error()) << r->ErrorMessage().toStdString();
        EXPECT_FALSE(r->IsNew());
    }
    EXPECT_EQ(other.GetUUID(), key);
    auto rs = db->SQLSelect("SELECT typeof(UUID), UUID FROM Items ORDER BY rowID");
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "text");
    EXPECT_EQ(rs->IdxField(2)->StringValue(), "");
    rs->MoveNext();
    EXPECT_EQ(rs->IdxField(2)->StringValue(), "PROPERTY");
}

// A row whose columns are all NULL but its key: a record that keeps the row's
// NULLs writes each back as NULL, on an update and on an insert, unless it was
// given a value since; any other record writes the kind's empty value.
TEST(RecordBase, ARecordKeepingStoredNullsWritesThemBackAsNull)
{
    auto db = MakeTestDatabase();
    ASSERT_TRUE(db->SQLExecute("INSERT INTO Items (UUID) VALUES ('K')"));
    const QString columns = "typeof(Title), typeof(Count), typeof(Big), typeof(Level), typeof(Flag), typeof(Photo), "
                            "typeof(SlotName2), typeof(SlotLevel2)";
    // Lists the storage class of each column, where typeof gives "null" for NULL. A failed query
    // gives an empty text, which matches none of the expected lists.
    const auto stored = [&] {
        QStringList out;
        auto rs = db->SQLSelect("SELECT " + columns + " FROM Items WHERE UUID = 'K'");
        for (int c = 1; rs && c <= rs->ColumnCount(); ++c)
            out << rs->IdxField(c)->StringValue();
        return out.join(',');
    };
    const QString allNull = "null,null,null,null,null,null,null,null";

    CTestRecord kept("K", db, "Items");
    // The constructor has already loaded the row, but without keeping its NULLs. The switch has to
    // be on before a load, hence the second Load.
    kept.KeepStoredNulls();
    kept.Load();
    ASSERT_FALSE(kept.IsNew());
    kept.Save();
    EXPECT_EQ(stored(), allNull) << "the update";
    kept.Level = 2.5;
    kept.Slots[2].Level = 3;
    kept.Save();
    EXPECT_EQ(stored(), "null,null,null,real,null,null,null,integer") << "values given since the load";
    // Putting the fields back to 0 is enough to have NULL written again: what the load remembered
    // outlasts both the save of other values and the delete.
    kept.Level = 0;
    kept.Slots[2].Level = 0;
    kept.Delete();
    kept.Save();
    EXPECT_EQ(stored(), allNull) << "the insert after a delete";

    CTestRecord plain("K", db, "Items");
    // The row is all NULL again at this point, so each type seen below was written by this save.
    plain.Save();
    EXPECT_EQ(stored(), "text,integer,integer,real,integer,blob,text,integer") << "a record that keeps none";
}

TEST(RecordBase, RefusedDeleteLeavesTheRecordStored)
{
    auto db = MakeTestDatabase();
    CTestRecord r(db, "Items");
    r.Save();
    const int64_t id = r.GetRowID();
    // ABORT makes SQLite refuse the delete after the row was found. The trigger's own text must
    // reach ErrorMessage unchanged, and the record must not turn new.
    ASSERT_TRUE(db->SQLExecute("CREATE TRIGGER NoDelete BEFORE DELETE ON Items BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    r.Delete();
    EXPECT_TRUE(r.Error());
    EXPECT_EQ(r.ErrorMessage(), "locked");
    EXPECT_FALSE(r.IsNew());
    EXPECT_EQ(r.GetRowID(), id);
    EXPECT_EQ(rowCount(db), 1);
}

TEST(RecordBase, MissingColumnsFailLoudlyOrAtTheDatabase)
{
    auto db = MakeTestDatabase();
    CTestRecord r(db, "Items");
    fill(r);
    r.Save();
    // Has the first two fields and the key but lacks Big and what follows it, so work in field
    // order gets through Title and Count before it meets a missing column.
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE Short (rowID integer PRIMARY KEY, Title varchar, Count integer, UUID varchar)"));
    ASSERT_TRUE(db->SQLExecute("INSERT INTO Short (Title, Count, UUID) VALUES ('kept', 3, 'K1')"));

    CTestRecord partial;
    partial.ChangeDatabase(db, "Short");
    partial.SetUUID("K1");
    // Setting the key marked the record as stored. This makes it new again, so the check after the
    // failed Load shows that the state changes only once a load is complete.
    partial.SetRowID(-1);
    EXPECT_EQ(thrown([&] { partial.Load(); }), "KE_ActiveRecord_Base.Load");
    EXPECT_EQ(partial.Title, "kept"); // fields before the missing one are loaded
    EXPECT_EQ(partial.Count, 3);
    EXPECT_TRUE(partial.IsNew());

    CTestRecord fresh(db, "Short");
    // An insert does not look at the table's columns first: the refusal comes from SQLite and ends
    // as an error on the record, not as an exception.
    fresh.Save(); // insert names the missing columns: the database refuses
    EXPECT_TRUE(fresh.Error());
    EXPECT_TRUE(fresh.IsNew());

    CTestRecord storedShort(db, "Short");
    // The key of an existing row sends this save down the update road, which throws at the missing
    // column. The record's title is empty, so "kept" below proves that nothing was written before
    // the throw.
    storedShort.SetUUID("K1");
    EXPECT_EQ(thrown([&] { storedShort.Save(); }), "KE_ActiveRecord_Base.Save");
    auto rs = db->SQLSelect("SELECT Title FROM Short");
    EXPECT_EQ(rs->Field("Title")->StringValue(), "kept");
}

TEST(RecordBase, UndecodablePictureShowsAsNoPictureButKeepsItsBytes)
{
    auto db = MakeTestDatabase();
    CTestRecord r(db, "Items");
    r.Save();
    // Four bytes that no image reader accepts.
    ASSERT_TRUE(db->SQLExecute("UPDATE Items SET Photo = X'00112233'"));
    DebugLog::Capture log;
    CTestRecord back;
    EXPECT_NO_THROW(back = CTestRecord(r.GetUUID(), db, "Items"));
    EXPECT_TRUE(back.Photo.image().isNull());
    EXPECT_EQ(back.Photo.bytes(), QByteArray::fromHex("00112233"));
    EXPECT_FALSE(back.IsNew());
    // Loading such a picture stays silent in the log as well.
    EXPECT_TRUE(log.lines().isEmpty());
    back.Save();
    auto rs = db->SQLSelect("SELECT Photo FROM Items");
    EXPECT_EQ(rs->Field("Photo")->BlobValue(), QByteArray::fromHex("00112233")) << "saving must not wipe the stored bytes";
}

TEST(RecordBase, LoadFromRecordSetCopiesTheCurrentRow)
{
    auto db = MakeTestDatabase();
    for (const char* t : {"a", "b", "c"}) {
        CTestRecord r(db, "Items");
        r.Title = t;
        r.Save();
    }
    auto rs = db->SQLSelect("SELECT * FROM Items ORDER BY rowID");
    rs->MoveNext();
    rs->MoveNext();
    CTestRecord r(db, "Items");
    const QString fresh = r.GetUUID();
    // The key comes from the row's UUID column and replaces the one the constructor made. The
    // set's position, counted from 0, is left where it was.
    r.LoadFromRecordSet(rs.get());
    EXPECT_EQ(r.Title, "c");
    EXPECT_FALSE(r.IsNew());
    EXPECT_NE(r.GetUUID(), fresh);
    EXPECT_EQ(r.UUID, r.GetUUID());
    EXPECT_EQ(rs->CurrentRow(), 2);

    CTestRecord detached; // no database: stays untouched
    detached.LoadFromRecordSet(rs.get());
    EXPECT_EQ(detached.Title, "");
    EXPECT_TRUE(detached.IsNew());
}

// Records loaded from one set hold a repeated short text once, yet each changes
// alone; a copy of a record holds its own slots.
TEST(RecordBase, LoadedRecordsShareRepeatedTextsButChangeAlone)
{
    auto db = MakeTestDatabase();
    const QString longTitle(60, QLatin1Char('x')); // too long to be kept once per set
    for (const QString& t : {QStringLiteral("Spot"), QStringLiteral("Wash"), QStringLiteral("Spot"), longTitle, longTitle}) {
        CTestRecord r(db, "Items");
        r.Title = t;
        r.Slots[1].Name = "Pan";
        r.Save();
    }
    auto rs = db->SQLSelect("SELECT * FROM Items ORDER BY rowID");
    // Growing the vector moves or copies the records already loaded, so the shared text has to
    // survive that too.
    std::vector<CTestRecord> loaded;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        loaded.emplace_back(db, "Items");
        loaded.back().LoadFromRecordSet(rs.get());
    }
    ASSERT_EQ(loaded.size(), 5u);
    // Compares the addresses of the characters, not the texts. constData is needed because data()
    // on a non-const QString would first make a private copy.
    EXPECT_EQ(loaded[0].Title.constData(), loaded[2].Title.constData()); // one copy of "Spot"
    EXPECT_EQ(loaded[1].Title, "Wash");
    EXPECT_EQ(loaded[3].Title, longTitle);
    EXPECT_EQ(loaded[4].Title, longTitle);
    // QString copies on write, so the append gives this record its own text and leaves the other
    // "Spot" alone.
    loaded[0].Title += "light";
    loaded[0].Slots[1].Name = "Tilt";
    EXPECT_EQ(loaded[0].Title, "Spotlight");
    EXPECT_EQ(loaded[2].Title, "Spot");
    EXPECT_EQ(loaded[2].Slots.Find(1)->Name, "Pan");

    CTestRecord copy(loaded[2]);
    copy.Slots[1].Name = "Zoom";
    // The index operator creates a missing slot, here only in the copy; Find and Has just look.
    copy.Slots[4].Name = "Iris";
    EXPECT_EQ(loaded[2].Slots.Find(1)->Name, "Pan");
    EXPECT_FALSE(loaded[2].Slots.Has(4));
    EXPECT_EQ(loaded[2].DatabaseTable(), "Items");
    EXPECT_EQ(copy.DatabaseTable(), "Items");
}

// Each slot column gets its own slot's value on every road a save takes, whatever
// order the slots were made in; a slot beyond the table's is never written.
TEST(RecordBase, EachSlotColumnTakesItsOwnSlotsValueOnEverySaveRoad)
{
    enum class Road { Insert, TrimmedInsert, Update };
    // Each expected text lists name, level and active for slots 1 to 3. Slot 2 is unused and shows
    // empty values, while the trimmed insert leaves out SlotLevel3, which is therefore NULL and
    // not 3.
    const std::pair<Road, const char*> roads[] = {
        {Road::Insert, "'Tilt',7,1,'',0,0,'Pan',3,0"},
        {Road::TrimmedInsert, "'Tilt',7,1,'',0,0,'Pan',NULL,0"},
        {Road::Update, "'Tilt',7,1,'',0,0,'Pan',3,0"},
    };
    for (const auto& [road, expected] : roads) {
        SCOPED_TRACE(expected);
        auto db = MakeTestDatabase();
        CTestRecord r(db, "Items");
        if (road == Road::Update) {
            r.Slots[2].Name = "Zoom";
            r.Save(); // a row whose slot 2 the update must empty
            r.Slots.Remove(2);
        }
        // Slot 3 is made before slot 1 on purpose: values matched to columns by order of creation
        // would change places. Slot 4 has no column in this table.
        r.Slots[3].Name = "Pan";
        r.Slots[3].Level = 3;
        r.Slots[1].Name = "Tilt";
        r.Slots[1].Level = 7;
        r.Slots[1].Active = true;
        r.Slots[4].Name = "Iris";
        if (road == Road::TrimmedInsert)
            r.InstallDelegate([](std::vector<const KE_FieldInfo*>& fields) {
                std::erase_if(fields, [](const KE_FieldInfo* f) { return f->name == QLatin1String("SlotLevel3"); });
            });
        r.Save();
        ASSERT_FALSE(r.Error()) << r.ErrorMessage().toStdString();
        QStringList columns;
        for (int n = 1; n <= 3; ++n)
            columns << QStringLiteral("quote(SlotName%1)").arg(n) << QStringLiteral("quote(SlotLevel%1)").arg(n)
                    << QStringLiteral("quote(SlotActive%1)").arg(n);
        // quote turns NULL into the word NULL. Without it, one NULL column would make the whole
        // joined text NULL, as the SQL operator || does.
        auto rs = db->SQLSelect("SELECT " + columns.join(" || ',' || ") + ", count(*) FROM Items");
        ASSERT_TRUE(rs);
        EXPECT_EQ(rs->IdxField(1)->StringValue().toStdString(), expected);
        EXPECT_EQ(rs->IdxField(2)->IntegerValue(), 1);
    }
}

TEST(RecordBase, DelegateTrimsOneInsertAndCloneDoesNotCarryIt)
{
    auto db = MakeTestDatabase();
    CTestRecord r(db, "Items");
    r.Title = "trimmed";
    r.Count = 5;
    int calls = 0;
    // The delegate edits the list of fields that the insert will name. A field taken out is not
    // written at all, so its column gets the table's default, here NULL.
    r.InstallDelegate([&calls](std::vector<const KE_FieldInfo*>& fields) {
        ++calls;
        std::erase_if(fields, [](const KE_FieldInfo* f) { return f->name == QLatin1String("Count"); });
    });
    // Cloned while the delegate is still waiting. The clone has the same key and values, but calls
    // stays at 1 when it is saved later.
    auto clone = r.Clone();
    auto* c = dynamic_cast<CTestRecord*>(clone.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Title, "trimmed");
    EXPECT_EQ(c->GetUUID(), r.GetUUID());
    c->Title = "other";
    EXPECT_EQ(r.Title, "trimmed");

    r.Save();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rowCount(db, "Count IS NULL"), 1);
    // Makes the second save an insert with a new key; a plain second save would be an update of
    // the trimmed row.
    r.MakeNew();
    r.Save(); // the delegate served one save only
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rowCount(db, "Count = 5"), 1);
    // The clone still carries the first record's key and needs one of its own before it is stored.
    c->MakeNew();
    c->Save();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rowCount(db, "Count = 5"), 2);
}

// A save that can write nothing, for want of a database, still uses up its
// delegate: the next insert is whole.
TEST(RecordBase, ADelegateIsUsedUpAlsoByASaveThatWritesNothing)
{
    auto db = MakeTestDatabase();
    CTestRecord r;
    r.Count = 5;
    int calls = 0;
    r.InstallDelegate([&calls](std::vector<const KE_FieldInfo*>& fields) {
        ++calls;
        std::erase_if(fields, [](const KE_FieldInfo* f) { return f->name == QLatin1String("Count"); });
    });
    r.Save();
    EXPECT_TRUE(r.IsNew());
    r.ChangeDatabase(db, QStringLiteral("Items"));
    r.Save();
    // The delegate was dropped without being called, so the count stays at 0 even after the insert
    // that worked.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(rowCount(db, "Count = 5"), 1);
}

// Trimmed inserts one after another: each goes to its own table with its own list,
// also when a delegate saves another record, trimmed differently, while it runs.
TEST(RecordBase, TrimmedInsertsKeepTheirOwnTableAndListsAcrossNestedSaves)
{
    auto db = MakeTestDatabase();
    // WHERE 0 selects nothing, so this makes an empty table with the same column names, but
    // without the keys and constraints of Items.
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE Copies AS SELECT * FROM Items WHERE 0"));
    auto count = [&](const QString& table, const QString& where) {
        auto rs = db->SQLSelect("SELECT count(*) FROM " + table + " WHERE " + where);
        return rs ? rs->IdxField(1)->IntegerValue() : -1;
    };
    auto without = [](const char* name) {
        return [name](std::vector<const KE_FieldInfo*>& fields) {
            std::erase_if(fields, [name](const KE_FieldInfo* f) { return f->name == QLatin1String(name); });
        };
    };
    CTestRecord outer(db, "Items");
    outer.Title = "outer";
    outer.Count = 5;
    // The inner save runs while the outer record's list is being trimmed. If the two shared a list
    // or a prepared statement, the inner one would spoil the outer insert. The outer trimming
    // comes last, after the inner save is done.
    outer.InstallDelegate([&](std::vector<const KE_FieldInfo*>& fields) {
        CTestRecord inner(db, "Copies");
        inner.Title = "inner";
        inner.Count = 3;
        inner.InstallDelegate(without("Title"));
        inner.Save();
        EXPECT_FALSE(inner.Error()) << inner.ErrorMessage().toStdString();
        without("Count")(fields);
    });
    outer.Save();
    ASSERT_FALSE(outer.Error()) << outer.ErrorMessage().toStdString();
    EXPECT_EQ(count("Items", "Title = 'outer' AND Count IS NULL"), 1);
    EXPECT_EQ(count("Copies", "Title IS NULL AND Count = 3"), 1);

    // The same trimming into two tables in turn, then another trimming into the first.
    const struct {
        const char* table;
        const char* dropped;
    } saves[] = {{"Items", "Count"}, {"Copies", "Count"}, {"Items", "Count"}, {"Items", "Title"}};
    // The order matters. A statement reused by field list alone would send the second row to
    // Items, and one reused by table alone would drop Count instead of Title in the fourth.
    for (const auto& save : saves) {
        CTestRecord r(db, save.table);
        r.Title = "row";
        r.Count = 7;
        r.InstallDelegate(without(save.dropped));
        r.Save();
        ASSERT_FALSE(r.Error()) << r.ErrorMessage().toStdString();
    }
    EXPECT_EQ(count("Items", "Title = 'row' AND Count IS NULL"), 2);
    EXPECT_EQ(count("Copies", "Title = 'row' AND Count IS NULL"), 1);
    EXPECT_EQ(count("Items", "Title IS NULL AND Count = 7"), 1);
}

TEST(RecordBase, KeysWithQuotesAreBound)
{
    auto db = MakeTestDatabase();
    CTestRecord r(db, "Items");
    r.UUID = "it's'; DROP TABLE Items; --";
    r.SetUUID(r.UUID);
    // SetUUID marked the record as stored; without this the save would try an update instead of an
    // insert.
    r.SetRowID(-1);
    r.Title = "quoted";
    r.Save();
    ASSERT_FALSE(r.Error()) << r.ErrorMessage().toStdString();
    // Only a key passed as a bound value finds the row again; pasted into the SQL, its quote would
    // end the text early.
    CTestRecord back(r.UUID, db, "Items");
    EXPECT_EQ(back.Title, "quoted");
}

TEST(RecordBase, ClosedConnectionFailsWithAnError)
{
    auto db = MakeTestDatabase();
    CTestRecord r(db, "Items");
    // The record still holds the connection object, so the save meets a closed database, not a
    // missing one, and must report that as an error without throwing.
    db->Close();
    EXPECT_NO_THROW(r.Save());
    EXPECT_TRUE(r.Error());
    EXPECT_TRUE(r.IsNew());
}

namespace {
struct PairSlot {
    QString A, B;
};
// A family whose columns break the pattern once, as the cue data's slot 8 does.
class CSwapRecord : public KE_ActiveRecord_Base {
    KE_RECORD(CSwapRecord)
public:
    KE_SlotFamily<PairSlot> Pairs;
};
} // namespace

KE_FIELD_TABLE(CSwapRecord)
{
    const QString b = QStringLiteral("B%1");
    // Slots 1 to 2, with %1 in each pattern replaced by the slot number, which gives A1, B1, A2,
    // B2 before the swap.
    f.family(1, 2, &CSwapRecord::Pairs, {{"A%1", &PairSlot::A}, {b, &PairSlot::B}});
    // Exchanges the places of two fields in the table order and leaves their bindings as they are.
    f.swap("A2", "B2");
    f.uuid();
}

TEST(RecordFieldTable, OneFamilyMemberCanChangePlaces)
{
    EXPECT_EQ(CSwapRecord::Fields().Names(), QStringList({"A1", "B1", "B2", "A2", "UUID"}));
    CSwapRecord r;
    r.SetFieldValue("A2", "a");
    EXPECT_EQ(r.Pairs.Find(2)->A, "a"); // still bound to its own member
}

TEST(RecordBase, SaveFromAnotherThreadDuringATransactionIsRefused)
{
    auto db = MakeTestDatabase();
    // The transaction belongs to this thread, so the save below goes through as part of it.
    ASSERT_TRUE(db->BeginTransaction());
    CTestRecord mine(db, "Items");
    mine.Save();
    bool refused = false, stillNew = false;
    // The other thread has its own record but the same connection. The outcome is carried out in
    // plain flags, which is enough because join returns before they are read.
    std::thread([&] {
        CTestRecord other(db, "Items");
        other.Save();
        refused = other.Error() && other.ErrorMessage().contains("busy");
        stillNew = other.IsNew();
    }).join();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(stillNew);
    EXPECT_FALSE(mine.Error());
    ASSERT_TRUE(db->Commit());
    // Only this thread's record was committed; the refused save left nothing behind.
    EXPECT_EQ(rowCount(db), 1);
}
