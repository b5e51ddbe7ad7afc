/*
 * Defines the field tables of the two test records and builds a database whose Items and Rows
 * tables have matching columns. A stored field added to a record needs its column added in
 * MakeTestDatabase too.
 */
#include "TestRecords.h"

#include "db/SQLiteDatabase.h"

#include <gtest/gtest.h>

KE_FIELD_TABLE(CTestRecord)
{
    f.text("Title", &CTestRecord::Title);
    f.int32("Count", &CTestRecord::Count);
    f.int64("Big", &CTestRecord::Big);
    f.real("Level", &CTestRecord::Level);
    f.boolean("Flag", &CTestRecord::Flag);
    f.picture("Photo", &CTestRecord::Photo);
    f.text("mNonDB_Scratch", &CTestRecord::mNonDB_Scratch);
    f.text("PartmBaseName", &CTestRecord::PartmBaseName);
    // The slot number replaces %1, so slots 1 to 3 give SlotName1 to SlotActive3, the names the
    // loop in MakeTestDatabase creates.
    f.family(1, 3, &CTestRecord::Slots,
             {{"SlotName%1", &TestSlot::Name}, {"SlotLevel%1", &TestSlot::Level}, {"SlotActive%1", &TestSlot::Active}});
    f.uuid();
}

KE_FIELD_TABLE(CTestRowRecord)
{
    f.text("Name", &CTestRowRecord::Name);
    f.int64("Number", &CTestRowRecord::Number);
    f.picture("Photo", &CTestRowRecord::Photo);
    f.text("UUID", &CTestRowRecord::UUID);
}

std::shared_ptr<SQLiteDatabase> MakeTestDatabase()
{
    auto db = SQLiteDatabase::create();
    EXPECT_TRUE(db->CreateDatabase());
    QString slots;
    // A single arg(n) replaces every %1 in the text, so one call numbers all three columns of a
    // slot.
    for (int n = 1; n <= 3; ++n)
        slots += QStringLiteral(",SlotName%1 varchar,SlotLevel%1 integer,SlotActive%1 boolean").arg(n);
    EXPECT_TRUE(db->SQLExecute("CREATE TABLE Items ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,Title varchar,"
                               "Count integer,Big integer,Level double,Flag boolean,Photo binary"
                               + slots + ",UUID varchar)"));
    // mNonDB_Scratch and PartmBaseName were given no column in Items above.
    EXPECT_TRUE(db->SQLExecute("CREATE TABLE Rows ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,Name varchar,"
                               "Number integer,Photo binary,UUID varchar)"));
    return db;
}

FwPicture TestPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(20, 120, 200));
    return FwPicture::fromImage(img);
}
