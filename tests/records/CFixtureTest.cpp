/*
 * Checks the fixture record: the order and types of its declared fields, how SetField finds a
 * field by name and converts the value, and how a record comes back from a show database. The
 * thread through these tests is ChangedFields, a comma-separated list of name:code items that
 * SetField edits item by item and SetAllFieldsChanged builds anew. The tests of the change list
 * and of conversion run on a record without a database, while the base-field and storage tests
 * attach one.
 */
#include "records/rig/CFixture.h"

#include "db/SQLiteDatabase.h"
#include "platform/runtime/OrvException.h"

#include <QSet>
#include <functional>
#include "RigRecordRoundTrip.h"
#include "RigRecordTestValues.h"

#include <gtest/gtest.h>

namespace {

TEST(CFixture, DeclaredFieldOrder)
{
    const auto fields = RigRecordTestValues::FieldList<CFixture>();
    // Asserted, not just expected, because the checks below index up to 74 and a shorter list must
    // stop the test first.
    ASSERT_EQ(fields.size(), 76);
    QStringList names;
    for (const auto& f : fields)
        names << f.first;
    // A set drops repeats, so 76 distinct names also means that no field is declared twice.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 76);
    EXPECT_EQ(names.first(), "Channel");
    EXPECT_EQ(names[18], "Baffle");
    EXPECT_EQ(names[47], "UserField1");
    EXPECT_EQ(names.mid(61, 4), QStringList({"TimeStamp", "ChangedFields", "UUID", "Name"}));
    EXPECT_EQ(names.last(), "SubFixtureID");
    EXPECT_EQ(fields[0].second, "Int64");
    EXPECT_EQ(fields[18].second, "Boolean");
    EXPECT_EQ(fields[53].second, "Double");
    EXPECT_EQ(fields[74].second, "Boolean");
}

// One SetField call: the change list before it, the name and code passed in, and the list expected
// afterwards.
struct ChangeCase {
    const char* before;
    const char* field;
    int64_t code;
    const char* after;
};

// GoogleTest finds this through the parameter's namespace and uses it in failure output instead of
// a dump of the raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.before << " + " << c.field << ":" << c.code; }

class ChangedFieldsList : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedFieldsList, SetFieldRecordsTheChange)
{
    const auto& c = GetParam();
    CFixture f;
    f.ChangedFields = c.before;
    // Each case passes the same text, also for the numeric DMXAddress, so text that is no number
    // must not stop the change from being recorded.
    f.SetField(c.field, QString("x"), c.code);
    EXPECT_EQ(f.ChangedFields, c.after);
}

// An item matches on its whole name, ignoring case, and is replaced where it stands with the
// caller's spelling; with no match the new item goes to the end. So "IntensityDMXAddress:4" is not
// taken for DMXAddress, and "Lamp:2,Lamp:3" set with code 1 turns into "Lamp:1,Lamp:1", as every
// match is rewritten. Empty items survive: "Lamp:1," plus Purpose gives two commas in a row.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedFieldsList,
    ::testing::Values(ChangeCase{"", "FixtureType", 4, "FixtureType:4"},
                      ChangeCase{"FixtureType:4,DMXProfile:4", "FixtureType", 1, "FixtureType:1,DMXProfile:4"},
                      ChangeCase{"FixtureType:4", "DMXAddress", 2, "FixtureType:4,DMXAddress:2"},
                      ChangeCase{"IntensityDMXAddress:4", "DMXAddress", 1, "IntensityDMXAddress:4,DMXAddress:1"},
                      ChangeCase{"FixtureType:4", "fixturetype", 1, "fixturetype:1"},
                      ChangeCase{"Lamp:2,Lamp:3", "Lamp", 1, "Lamp:1,Lamp:1"}, ChangeCase{"Lamp", "Lamp", 2, "Lamp:2"},
                      ChangeCase{"", "Lamp", -1, "Lamp:-1"}, ChangeCase{"Lamp:1,Purpose:2", "Purpose", 3, "Lamp:1,Purpose:3"},
                      ChangeCase{"Lamp:1,", "Purpose", 3, "Lamp:1,,Purpose:3"},
                      ChangeCase{"Lamp:1,,Purpose:2", "purpose", 5, "Lamp:1,,purpose:5"}));

TEST(CFixture, SetFieldAssignsByTypeIgnoringCase)
{
    CFixture f;
    f.SetField("fixturetype", QString("Spot 700"), 1);
    f.SetField("CHANNEL", qint64(101), 1);
    // Text is converted to the type of the field: "17" becomes the integer 17, "True" a boolean
    // and "12.25" a double.
    f.SetField("DMXAddress", QString("17"), 1);
    f.SetField("LocationX", 2.5, 1);
    f.SetField("Baffle", true, 1);
    f.SetField("MatchFlag", QString("True"), 1);
    f.SetField("TimeStamp", QString("12.25"), 1);
    EXPECT_EQ(f.FixtureType, "Spot 700");
    EXPECT_EQ(f.Channel, 101);
    EXPECT_EQ(f.DMXAddress, 17);
    EXPECT_EQ(f.LocationX, 2.5);
    EXPECT_TRUE(f.Baffle);
    EXPECT_TRUE(f.MatchFlag);
    EXPECT_EQ(f.TimeStamp, 12.25);

    f.ChangedFields = "Lamp:1";
    f.Lamp = "HMI";
    // The value is the same as before, yet the code moves from 1 to 2: a change is recorded for
    // the call, not for a difference in value.
    f.SetField("Lamp", QString("HMI"), 2);
    EXPECT_EQ(f.ChangedFields, "Lamp:2");
}

TEST(CFixture, SetFieldWithAnUnknownNameDoesNothing)
{
    CFixture f;
    f.ChangedFields = "Lamp:1";
    const CFixture before = f;
    // "mBase" is the start of real base field names, so it shows that a partial name finds
    // nothing. An unknown name neither throws nor enters the change list.
    for (const char* name : {"NoSuchField", "mBase", ""})
        f.SetField(name, QString("5"), 1);
    EXPECT_EQ(f.ChangedFields, "Lamp:1");
    EXPECT_EQ(f.Channel, before.Channel);
}

// The base's own fields lead the field list: SetField finds them by name too.
struct BaseFieldCase {
    const char* name;
    QVariant value;
    // Reads the value back through the record's own getter, so the check does not lean on the
    // lookup by name that it tests.
    std::function<QVariant(const CFixture&)> read;
    QVariant expected;
};

TEST(CFixture, SetFieldSetsTheBasesOwnFields)
{
    auto db = SQLiteDatabase::create();
    const QList<BaseFieldCase> cases = {
        {"mBaseRowID", QString("5"), [](const CFixture& f) { return QVariant::fromValue<qint64>(f.GetRowID()); },
         QVariant::fromValue<qint64>(5)},
        {"mbasedatabasetable", QString("Other"), [](const CFixture& f) { return QVariant(f.DatabaseTable()); }, "Other"},
        {"mBaseDatabase", QVariant(), [](const CFixture& f) { return QVariant(f.Database() == nullptr); }, true},
        {"mBaseIsNewRecord", false, [](const CFixture& f) { return QVariant(f.IsNew()); }, false},
        {"mBaseError", QString("True"), [](const CFixture& f) { return QVariant(f.Error()); }, true},
        {"mBaseErrorMessage", QString("set by name"), [](const CFixture& f) { return QVariant(f.ErrorMessage()); },
         "set by name"},
        {"MBASEUUID", QString("K1"), [](const CFixture& f) { return QVariant(f.GetUUID()); }, "K1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case, since one of them takes the database away and another
        // marks the record as failed.
        CFixture f(db, "Fixtures");
        // The UUID field is separate from the base's key that GetUUID returns: setting MBASEUUID
        // moves the key to K1 and must leave this field alone.
        const QString uuid = f.UUID;
        f.SetField(c.name, c.value, 3);
        EXPECT_EQ(c.read(f), c.expected);
        EXPECT_EQ(f.ChangedFields, QString::fromLatin1(c.name) + ":3");
        EXPECT_EQ(f.UUID, uuid) << "only the named field changes";
    }
    // An object field takes nothing but "none".
    CFixture f(db, "Fixtures");
    // The failed call must leave both the database and the change list as they were, so a change
    // is recorded only when the assignment succeeds.
    EXPECT_THROW(f.SetField("mBaseDatabase", QString("x"), 1), OrvException);
    EXPECT_EQ(f.Database(), db);
    EXPECT_EQ(f.ChangedFields, "");
}

TEST(CFixture, SetFieldFailureCarriesItsOwnMessage)
{
    CFixture f;
    try {
        // A list of integers cannot be converted to the Int64 field. The exception's message names
        // the operation, and the change list stays empty.
        f.SetField("Channel", QVariant::fromValue(QList<int>{1, 2}), 1);
        FAIL() << "no exception";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "CFixture.SetField");
    }
    EXPECT_EQ(f.ChangedFields, "");
}

TEST(CFixture, SetAllFieldsChanged)
{
    CFixture f;
    f.ChangedFields = "Whatever:9";
    f.SetAllFieldsChanged(1);
    const QStringList items = f.ChangedFields.split(',');
    // The 83 items are the 8 fields of the base plus the 76 declared ones without UUID: 8 + 75.
    // The old "Whatever:9" is gone, because the list is built anew.
    ASSERT_EQ(items.size(), 83);
    EXPECT_EQ(items.mid(0, 10), QStringList({"mBaseRowID:1", "mBaseDatabaseTable:1", "mBaseDatabase:1", "mBaseIsNewRecord:1",
                                             "mBaseError:1", "mBaseErrorMessage:1", "mBaseUUID:1",
                                             "mBaseOptimisePropertyDelegate:1", "Channel:1", "FixtureType:1"}));
    EXPECT_EQ(items.mid(81), QStringList({"IsSubFixture:1", "SubFixtureID:1"}));
    EXPECT_TRUE(items.contains("ChangedFields:1"));
    EXPECT_TRUE(items.contains("TimeStamp:1"));
    EXPECT_FALSE(items.contains("UUID:1"));
    f.SetAllFieldsChanged(4);
    EXPECT_TRUE(f.ChangedFields.startsWith("mBaseRowID:4,"));
    // A second call replaces the codes; had it appended, items with code 1 would still lead the
    // list.
    EXPECT_EQ(f.ChangedFields.count(":4"), 83);
}

TEST(CFixture, RoundTripThroughANewShow)
{
    TestShowDocument doc;
    RigRecordRoundTrip::CheckUUIDRoundTrip<CFixture>(doc.db, doc.path, "Fixtures");
}

TEST(CFixture, ChangedFieldsAreStoredWithTheRecord)
{
    TestShowDocument doc;
    CFixture f(doc.db, "Fixtures");
    f.SetField("FixtureType", QString("Spot"), 4);
    f.SetField("DMXAddress", qint64(17), 1);
    // The change list is itself a stored field, so the record loaded below by UUID carries the
    // codes set before the save.
    f.Save();
    ASSERT_FALSE(f.Error()) << f.ErrorMessage().toStdString();
    CFixture back(f.GetUUID(), doc.db, "Fixtures");
    EXPECT_EQ(back.ChangedFields, "FixtureType:4,DMXAddress:1");
    EXPECT_EQ(back.FixtureType, "Spot");
    EXPECT_EQ(back.DMXAddress, 17);

    // Without a database a new record has no UUID. One built with a database has it, and there the
    // field and GetUUID agree.
    const CFixture plain;
    EXPECT_TRUE(plain.UUID.isEmpty());
    EXPECT_EQ(f.UUID, f.GetUUID());
}

} // namespace
