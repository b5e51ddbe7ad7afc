/*
 * Checks CFixtureProfileRowID, a record that covers an older, shorter set of the columns of
 * Profile_FixtureProfiles and is looked up by row ID. The first tests need no database: they split
 * the parameter lists of the modes and hold the declared fields against literal positions, against
 * CFixtureProfile and against the table's own columns. The later ones save and reload through a
 * fresh show, ending with an update of a row that also holds columns the record does not know.
 */
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/CFixtureProfileRowID.h"

#include "db/TestShowDocument.h"
#include "db/RecordSet.h"
#include <QRegularExpression>
#include "CueRecordsTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct ModeCase {
    const char* label;
    int64_t mode;
    QString list; // written into the mode's list when the mode is 1 to 10
    QStringList expected;
};
// GoogleTest finds this overload by argument type and prints the label in a failure message
// instead of the raw bytes of the struct.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.label; }

class CFixtureProfileRowIDModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(CFixtureProfileRowIDModes, GetParametersForMode)
{
    CFixtureProfileRowID p;
    // Each mode first gets a list of its own, such as "m2a;m2b" for mode 2, so a lookup that lands
    // on the wrong mode returns a recognisable wrong answer. Modes count from 1, hence i + 1.
    for (int i = 0; i < CFixtureProfileRowID::kModes; ++i)
        *p.ModeParameterList(i + 1) = QStringLiteral("m%1a;m%1b").arg(i + 1);
    const auto& c = GetParam();
    // The list is written through the returned pointer, so modes outside 1 to 10 skip this step
    // and go straight to GetParametersForMode.
    if (c.mode >= 1 && c.mode <= 10)
        *p.ModeParameterList(c.mode) = c.list;
    EXPECT_EQ(p.GetParametersForMode(c.mode), c.expected);
}

// An empty text gives no entries at all, yet the trailing separator in "Dim;" gives a second,
// empty entry. Modes 0, 11 and -1 must give an empty list even though the ten real modes hold text
// at that point.
INSTANTIATE_TEST_SUITE_P(Cases, CFixtureProfileRowIDModes,
                         ::testing::Values(ModeCase{"three", 1, "Dim;Pan;Tilt", {"Dim", "Pan", "Tilt"}},
                                           ModeCase{"mode_ten", 10, "X;Y", {"X", "Y"}}, ModeCase{"empty", 2, "", {}},
                                           ModeCase{"single", 3, "Dim", {"Dim"}}, ModeCase{"trailing", 4, "Dim;", {"Dim", ""}},
                                           ModeCase{"zero", 0, "", {}}, ModeCase{"eleven", 11, "", {}},
                                           ModeCase{"negative", -1, "", {}}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace

namespace {

TEST(CFixtureProfileRowIDFields, OlderLayoutColumns)
{
    const auto fields = CueRecordsTestSupport::FieldList(CFixtureProfileRowID::Fields());
    QStringList names;
    int pictures = 0;
    for (const auto& f : fields) {
        names << f.first;
        // The comparison adds 1 for a Picture field and 0 for another kind.
        pictures += f.second == "Picture";
    }
    EXPECT_EQ(names.size(), 283);
    EXPECT_EQ(pictures, 18);
    // removeDuplicates returns how many names it removed and edits the list in place. With the
    // expected 0, the positions checked below are still those of the declared order.
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_EQ(names.mid(0, 3), (QStringList{"Name", "Manufacturer", "Type"}));
    EXPECT_EQ(names.mid(25, 5), (QStringList{"Control_DMXModeName4", "Control_DMXModeChans4", "Control_DMXModeDefault4",
                                             "Control_DMXModeCellCount4", "Control_DMXModeParameterList4"}));
    // A missing name has index -1. If both names were missing, this would compare 0 with -1 and
    // still fail.
    EXPECT_EQ(names.indexOf("Gobo_HasWheel1") + 1, names.indexOf("Gobo_HasWheel2"));
    EXPECT_EQ(names.indexOf("Gobo_HasWheel3") + 1, names.indexOf("Gobo_PositionsWheel1"));
    for (const QString& absent :
         {QString("Effect_HasWheel3"), QString("Control_DMXModeName11"), QString("Gobo_PositionDMXValues1"),
          QString("Electrical_DeriveLampPowerFromLampChoice"), QString("Colour_Name1")})
        EXPECT_FALSE(names.contains(absent)) << absent.toStdString();
    EXPECT_EQ(names.mid(280), (QStringList{"TimeStamp", "UUID", "InternalMatchFlag"}));
}

} // namespace

namespace {

// Every column of the older layout is the like-named field of CFixtureProfile, of the same kind.
TEST(CFixtureProfileRowIDFields, EachColumnIsTheLikeNamedProfileField)
{
    const KE_FieldTable& profile = CFixtureProfile::Fields();
    for (const auto& f : CFixtureProfileRowID::Fields().Fields()) {
        const KE_FieldInfo* same = profile.Find(f.name);
        // Stops the test on a missing field, because the pointer is dereferenced on the next line.
        ASSERT_NE(same, nullptr) << f.name.toStdString();
        EXPECT_EQ(same->kind, f.kind) << f.name.toStdString();
    }
}

// Every field is a column of the current profile table, of the same kind and in the same order.
TEST(CFixtureProfileRowIDFields, SubsequenceOfCurrentProfileTable)
{
    const auto columns = CueRecordsTestSupport::SchemaFields("Profile_FixtureProfiles", {});
    // The position moves forward through the columns and never back, which is what enforces the
    // order. Fields A, C against columns A, B, C match at 0 and 2, but C, A would match at 2 and
    // then run off the end looking for A.
    qsizetype at = 0;
    for (const auto& field : CueRecordsTestSupport::FieldList(CFixtureProfileRowID::Fields())) {
        while (at < columns.size() && columns.at(at).first != field.first)
            ++at;
        ASSERT_LT(at, columns.size()) << field.first.toStdString() << " missing or out of order";
        EXPECT_EQ(columns.at(at).second, field.second) << field.first.toStdString();
    }
}

} // namespace

namespace {

TEST(CFixtureProfileRowIDRoundTrip, EveryFieldThroughAFreshShowDatabase)
{
    TestShowDocument show;
    CFixtureProfileRowID written(show.db, "Profile_FixtureProfiles");
    CueRecordsTestSupport::FillEveryField(written, 3, false);
    written.Save();
    ASSERT_FALSE(written.Error()) << written.ErrorMessage().toStdString();
    // The save assigns the row ID, which is -1 on a new record, and the reload below depends on
    // it.
    ASSERT_GE(written.GetRowID(), 0);

    CFixtureProfileRowID read(written.GetRowID(), show.db, "Profile_FixtureProfiles");
    ASSERT_FALSE(read.IsNew());
    CueRecordsTestSupport::ExpectSameFields(written, read);
}

// The UUID exists as soon as the record is constructed, as 32 uppercase hex digits without dashes,
// while the row ID stays -1 until a save.
TEST(CFixtureProfileRowID, NewRecordsCarryDistinctUUIDs)
{
    TestShowDocument show;
    CFixtureProfileRowID a(show.db, "Profile_FixtureProfiles"), b(show.db, "Profile_FixtureProfiles");
    EXPECT_TRUE(a.IsNew());
    EXPECT_TRUE(b.IsNew());
    EXPECT_EQ(a.GetRowID(), -1);
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(a.UUID).hasMatch()) << a.UUID.toStdString();
    EXPECT_NE(a.UUID, b.UUID);
}

// A conversion loads a row of the current layout and saves it back: an update of the
// same row that leaves the columns this record lacks as they were.
TEST(CFixtureProfileRowID, SaveBackKeepsLaterColumnsAndRow)
{
    TestShowDocument show;
    // The row is inserted with plain SQL because the record has no field for Control_DMXModeName11
    // or Gobo_PositionDMXValues1. It is the first row of a fresh table, so it can be loaded as row
    // 1 below.
    show.exec("INSERT INTO Profile_FixtureProfiles (Name, Control_DMXModeName11, Gobo_PositionDMXValues1, Control_DMXModeChans1, "
              "Gobo_HasWheel3) VALUES ('Spot', 'Mode 11', '1;2;3', 16, 0)");
    CFixtureProfileRowID p(1, show.db, "Profile_FixtureProfiles");
    p.Load();
    ASSERT_FALSE(p.Error()) << p.ErrorMessage().toStdString();
    ASSERT_FALSE(p.IsNew());
    EXPECT_EQ(p.Name, "Spot");
    *p.ModeParameterList(1) = "Dim;Pan;Tilt";
    p.UUID = "0123456789ABCDEF0123456789ABCDEF";
    p.Save();
    ASSERT_FALSE(p.Error()) << p.ErrorMessage().toStdString();

    auto rs = show.db->SQLSelect("SELECT COUNT(*) AS n, Control_DMXModeName11, Gobo_PositionDMXValues1, "
                                 "Control_DMXModeParameterList1, Gobo_HasWheel3, UUID FROM Profile_FixtureProfiles");
    ASSERT_TRUE(rs);
    // A count of 1 shows that the save updated the loaded row and did not insert a second one. The
    // plain columns selected beside the count come from that single row.
    EXPECT_EQ(rs->Field("n")->IntegerValue(), 1);
    EXPECT_EQ(rs->Field("Control_DMXModeName11")->StringValue(), "Mode 11");
    EXPECT_EQ(rs->Field("Gobo_PositionDMXValues1")->StringValue(), "1;2;3");
    EXPECT_EQ(rs->Field("Control_DMXModeParameterList1")->StringValue(), "Dim;Pan;Tilt");
    // The flag was inserted as 0 and must still be a stored value after the save, not null.
    EXPECT_FALSE(rs->Field("Gobo_HasWheel3")->IsNull());
    EXPECT_EQ(rs->Field("UUID")->StringValue(), "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(p.GetParametersForMode(1), (QStringList{"Dim", "Pan", "Tilt"}));
}

} // namespace
