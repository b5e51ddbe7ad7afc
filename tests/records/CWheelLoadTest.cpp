/*
 * Tests a record holding the contents of three gobo, three colour and three effect wheels as one
 * flat row of 665 fields. The tests reach a slot either by kind, wheel, position and item, or
 * through named getters and setters that take the position before the wheel. Most of them fill
 * each slot with its own field name, so a value read from or written to the wrong slot shows at
 * once, and compare snapshots of the whole record to prove that nothing else changed. The later
 * tests store loads in the show and library tables, copy and clone them, and read them from a
 * table with another column order.
 */
#include "records/profiles/CGobo.h"
#include "records/profiles/CWheelLoad.h"
#include "RigRecordRoundTrip.h"
#include "RigRecordTestValues.h"

#include "db/ShowDBSchema.h"
#include "db/ShowDBToolsSchema.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using Kind = CWheelLoad::Kind;
using Item = CWheelLoad::Item;

// Every position text of the load, with its own distinct value.
CWheelLoad FilledLoad()
{
    CWheelLoad load;
    for (Kind kind : {Kind::Gobo, Kind::Colour, Kind::Effect}) {
        for (int w = 1; w <= 3; ++w) {
            for (int p = 1; p <= CWheelLoad::PositionCount(kind); ++p) {
                // The text stored is the slot's own field name, so a wrong lookup reveals which
                // slot it hit.
                for (Item item : {Item::ID, Item::Man, Item::Title})
                    load.SetSlotText(kind, w, p, item, CWheelLoad::SlotFieldName(kind, w, p, item));
            }
        }
    }
    // These lie outside the slots and are set so that the clearing tests can see them survive.
    load.ColourLoad_Wh2_NumPositions = 8;
    load.EffectLoad_HasAnimation = true;
    load.EffectLoad_Animation_ID = "anim id";
    load.EffectLoad_Animation_Man = "anim man";
    load.EffectLoad_Animation_Title = "anim title";
    return load;
}

QStringList Snapshot(const CWheelLoad& load) { return RigRecordTestValues::Snapshot(load); }

TEST(CWheelLoad, NewLoadDefaults)
{
    const CWheelLoad load;
    // The row id starts at -1 while the position counts start at 0, so 0 cannot be used to mean no
    // profile row.
    EXPECT_EQ(load.WheelLoad_ProfileRowID, -1);
    EXPECT_FALSE(load.EffectLoad_HasAnimation);
    EXPECT_EQ(load.GoboLoad_Wh1_NumPositions, 0);
    EXPECT_EQ(load.EffectLoad_Wh3_NumPositions, 0);
    EXPECT_EQ(load.GetColourTitle(32, 3), "");
}

TEST(CWheelLoad, DeclaredFieldOrder)
{
    const auto fields = RigRecordTestValues::FieldList<CWheelLoad>();
    // Each gobo or effect wheel has 1 count and 20 positions of 3 texts, so 61 fields, and each
    // colour wheel has 1 + 32 * 3 = 97. Three of each make 183 + 291 + 183 = 657, and the 4
    // animation fields and 4 closing fields bring it to 665.
    ASSERT_EQ(fields.size(), 665);
    QStringList names;
    for (const auto& f : fields)
        names << f.first;
    // Positions are not in numeric order: 10 comes before 1, and 20 comes before 19.
    EXPECT_EQ(names.mid(0, 7), QStringList({"GoboLoad_Wh1_NumPositions", "GoboLoad_Wh1_Pos10_ID", "GoboLoad_Wh1_Pos10_Man",
                                            "GoboLoad_Wh1_Pos10_Title", "GoboLoad_Wh1_Pos1_ID", "GoboLoad_Wh1_Pos1_Man",
                                            "GoboLoad_Wh1_Pos1_Title"}));
    EXPECT_EQ(names[31], "GoboLoad_Wh1_Pos20_ID");
    EXPECT_EQ(names[60], "GoboLoad_Wh1_Pos19_Title");
    EXPECT_EQ(names[61], "GoboLoad_Wh2_NumPositions");
    EXPECT_EQ(names[183], "ColourLoad_Wh1_NumPositions");
    // Colour wheels hold only positions 1 to 20 in this stretch, so the effect wheels begin at 366
    // and the second one 61 fields later.
    EXPECT_EQ(names[427], "EffectLoad_Wh2_NumPositions");
    EXPECT_EQ(names.mid(488, 8), QStringList({"EffectLoad_HasAnimation", "EffectLoad_Animation_ID", "EffectLoad_Animation_Man",
                                              "EffectLoad_Animation_Title", "WheelLoad_Name", "WheelLoad_ProfileName",
                                              "WheelLoad_ProfileRowID", "UUID"}));
    // Colour positions 21 to 32 follow after UUID: 12 positions of 3 texts on 3 wheels fill 496 to
    // 603.
    EXPECT_EQ(names[496], "ColourLoad_Wh1_Pos21_ID");
    EXPECT_EQ(names[603], "ColourLoad_Wh3_Pos32_Title");
    EXPECT_EQ(names[604], "EffectLoad_Wh3_NumPositions");
    // Effect wheel 3 is grouped by item, unlike the other wheels: all IDs first, then all makers,
    // then all titles.
    EXPECT_EQ(names[605], "EffectLoad_Wh3_Pos1_ID");
    EXPECT_EQ(names[624], "EffectLoad_Wh3_Pos20_ID");
    EXPECT_EQ(names[625], "EffectLoad_Wh3_Pos1_Man");
    EXPECT_EQ(names[664], "EffectLoad_Wh3_Pos20_Title");
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 665);

    int strings = 0, ints = 0, bools = 0;
    for (const auto& f : fields) {
        strings += f.second == "String";
        ints += f.second == "Int64";
        bools += f.second == "Boolean";
    }
    // The slots give 3 * (60 + 96 + 60) = 648 texts; three animation texts, two names and the UUID
    // make 654.
    EXPECT_EQ(strings, 654);
    // Nine position counts and WheelLoad_ProfileRowID.
    EXPECT_EQ(ints, 10);
    EXPECT_EQ(bools, 1);
    EXPECT_EQ(fields[494].second, "Int64");
}

TEST(CWheelLoad, GettersSelectTheNamedProperty)
{
    const CWheelLoad load = FilledLoad();
    // Position comes first and wheel second, so (5, 2) is position 5 on wheel 2. Swapped, it asks
    // for wheel 5, which does not exist, and gives an empty text.
    EXPECT_EQ(load.GetGoboTitle(5, 2), "GoboLoad_Wh2_Pos5_Title");
    EXPECT_EQ(load.GetGoboTitle(2, 5), "");
    EXPECT_EQ(load.GetColourID(32, 3), "ColourLoad_Wh3_Pos32_ID");
    EXPECT_EQ(load.GetColourID(33, 3), "");
    EXPECT_EQ(load.GetGoboID(21, 1), "");
    EXPECT_EQ(load.GetEffectID(21, 1), "");
    // Position 21 exists for colours only; gobo and effect wheels end at 20.
    EXPECT_EQ(load.GetColourID(21, 1), "ColourLoad_Wh1_Pos21_ID");
    EXPECT_EQ(load.GetGoboManufacturer(7, 2), "GoboLoad_Wh2_Pos7_Man");
    EXPECT_EQ(load.GetColourManufacturer(1, 1), "ColourLoad_Wh1_Pos1_Man");
    EXPECT_EQ(load.GetColourTitle(10, 1), "ColourLoad_Wh1_Pos10_Title");
    EXPECT_EQ(load.GetEffectManufacturer(20, 3), "EffectLoad_Wh3_Pos20_Man");
    EXPECT_EQ(load.GetEffectTitle(1, 3), "EffectLoad_Wh3_Pos1_Title");
    for (int64_t w : {0, 4, -1}) {
        for (int64_t p : {1, 0, -3}) {
            EXPECT_EQ(load.GetGoboManufacturer(p, w), "");
            EXPECT_EQ(load.GetColourTitle(p, w), "");
            EXPECT_EQ(load.GetEffectID(p, w), "");
        }
    }
    // Here the wheel is valid and the position alone is out of range.
    EXPECT_EQ(load.GetGoboManufacturer(0, 1), "");
    EXPECT_EQ(load.GetEffectTitle(-1, 1), "");
}

using Setter = void (CWheelLoad::*)(const QString&, int64_t, int64_t);

// Ties a setter to the kind and item it must write; the test checks the setter against the generic
// slot access through these two.
struct SetterCase {
    const char* name;
    Setter setter;
    Kind kind;
    Item item;
};

// GoogleTest finds this by argument lookup and prints the name for a case; without it the
// parameter would appear as raw bytes.
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class WheelLoadSetter : public ::testing::TestWithParam<SetterCase> {};

// Runs once per setter. Valid slots must receive the text unaltered, blanks included, and slots
// out of range must leave the record as it was.
TEST_P(WheelLoadSetter, WritesExactlyOneFieldWithinRange)
{
    const auto& c = GetParam();
    const int last = CWheelLoad::PositionCount(c.kind);
    // The pairs are position and wheel. They include the first slot and the last one, which is
    // position 20 or 32 on wheel 3 depending on the kind.
    for (auto [p, w] : {std::pair<int, int>{1, 1}, {last, 3}, {7, 2}, {15, 1}}) {
        CWheelLoad load = FilledLoad();
        QStringList expected = Snapshot(load);
        (load.*c.setter)(" new text ", p, w);
        EXPECT_EQ(load.SlotText(c.kind, w, p, c.item), " new text ");
        // Putting the slot's original text back must restore the full snapshot; any difference
        // left is a field the setter should not have touched.
        load.SetSlotText(c.kind, w, p, c.item, CWheelLoad::SlotFieldName(c.kind, w, p, c.item));
        EXPECT_EQ(Snapshot(load), expected) << "other fields changed at " << p << "/" << w;
        (load.*c.setter)("", p, w);
        EXPECT_EQ(load.SlotText(c.kind, w, p, c.item), "");
    }
    const CWheelLoad untouched = FilledLoad();
    // One past the last position, zero and negative values on either argument are ignored without
    // an error.
    for (auto [p, w] : {std::pair<int, int>{last + 1, 1}, {0, 1}, {-1, 1}, {1, 0}, {1, 4}, {1, -2}}) {
        CWheelLoad load = FilledLoad();
        (load.*c.setter)("x", p, w);
        EXPECT_EQ(Snapshot(load), Snapshot(untouched)) << p << "/" << w;
    }
}

// The closing lambda turns each setter's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    AllNine, WheelLoadSetter,
    ::testing::Values(SetterCase{"SetGoboTitle", &CWheelLoad::SetGoboTitle, Kind::Gobo, Item::Title},
                      SetterCase{"SetGoboID", &CWheelLoad::SetGoboID, Kind::Gobo, Item::ID},
                      SetterCase{"SetGoboManufacturer", &CWheelLoad::SetGoboManufacturer, Kind::Gobo, Item::Man},
                      SetterCase{"SetColourID", &CWheelLoad::SetColourID, Kind::Colour, Item::ID},
                      SetterCase{"SetColourManufacturer", &CWheelLoad::SetColourManufacturer, Kind::Colour, Item::Man},
                      SetterCase{"SetColourTitle", &CWheelLoad::SetColourTitle, Kind::Colour, Item::Title},
                      SetterCase{"SetEffectTitle", &CWheelLoad::SetEffectTitle, Kind::Effect, Item::Title},
                      SetterCase{"SetEffectID", &CWheelLoad::SetEffectID, Kind::Effect, Item::ID},
                      SetterCase{"SetEffectManufacturer", &CWheelLoad::SetEffectManufacturer, Kind::Effect, Item::Man}),
    [](const ::testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

TEST(CWheelLoad, SettersIgnoreTheCountOfPositionsAndNeedTheRightArgumentOrder)
{
    CWheelLoad load;
    load.GoboLoad_Wh1_NumPositions = 8;
    // Position 15 is accepted although the count says 8, and writing there does not raise the
    // count. Code that changes slots has to keep the count itself.
    load.SetGoboTitle("beyond count", 15, 1);
    EXPECT_EQ(load.GetGoboTitle(15, 1), "beyond count");
    EXPECT_EQ(load.GoboLoad_Wh1_NumPositions, 8);

    // Both numbers have the same type, so the compiler cannot notice a swap: (2, 3) is position 2
    // on wheel 3 and (3, 2) is position 3 on wheel 2.
    load.SetEffectTitle("a", 2, 3);
    load.SetEffectTitle("b", 3, 2);
    EXPECT_EQ(load.SlotText(Kind::Effect, 3, 2, Item::Title), "a");
    EXPECT_EQ(load.SlotText(Kind::Effect, 2, 3, Item::Title), "b");

    CWheelLoad before = load;
    // Each call breaks one limit: colour position 33, wheel 4, effect position 21.
    load.SetColourTitle("x", 33, 3);
    load.SetColourTitle("x", 1, 4);
    load.SetEffectID("x", 21, 1);
    EXPECT_EQ(Snapshot(load), Snapshot(before));
}

TEST(CWheelLoad, ClearsEmptyOneWheelOnly)
{
    CWheelLoad load = FilledLoad();
    load.ClearColourLoad(2);
    for (int p = 1; p <= 32; ++p) {
        for (Item item : {Item::ID, Item::Man, Item::Title})
            EXPECT_EQ(load.SlotText(Kind::Colour, 2, p, item), "") << p;
    }
    // The expected record is built slot by slot, so the comparison also catches a clear that
    // reaches another wheel or kind.
    CWheelLoad expected = FilledLoad();
    for (int p = 1; p <= 32; ++p) {
        for (Item item : {Item::ID, Item::Man, Item::Title})
            expected.SetSlotText(Kind::Colour, 2, p, item, "");
    }
    EXPECT_EQ(Snapshot(load), Snapshot(expected));
    // Clearing empties the texts but keeps the count of positions.
    EXPECT_EQ(load.ColourLoad_Wh2_NumPositions, 8);

    // A wheel number outside 1 to 3 clears nothing; it is not taken to mean all wheels.
    for (int64_t w : {0, 4, -1}) {
        CWheelLoad same = FilledLoad();
        same.ClearGoboLoad(w);
        same.ClearColourLoad(w);
        same.ClearEffectLoad(w);
        EXPECT_EQ(Snapshot(same), Snapshot(FilledLoad())) << w;
    }

    CWheelLoad effects = FilledLoad();
    effects.ClearEffectLoad(3);
    effects.ClearGoboLoad(1);
    EXPECT_EQ(effects.GetEffectTitle(20, 3), "");
    EXPECT_EQ(effects.GetGoboID(20, 1), "");
    EXPECT_EQ(effects.GetGoboID(20, 2), "GoboLoad_Wh2_Pos20_ID");
    // The animation item is separate from the wheels, so clearing the last effect wheel must not
    // empty it.
    EXPECT_TRUE(effects.EffectLoad_HasAnimation);
    EXPECT_EQ(effects.EffectLoad_Animation_ID, "anim id");
    EXPECT_EQ(effects.EffectLoad_Animation_Man, "anim man");
    EXPECT_EQ(effects.EffectLoad_Animation_Title, "anim title");
}

// Builds a gobo whose general reference and ten numbered references all differ by default, so a
// match can be traced to one of them. The first and last are parameters because they are the ends
// of the range the search must cover.
CGobo Gobo(const QString& man, const QString& ref1, const QString& ref10 = "R10")
{
    CGobo g;
    g.Manufacturer = man;
    g.Title = "Breakup";
    g.Reference = "GENERAL";
    g.Reference1 = ref1;
    g.Reference2 = "R2";
    g.Reference3 = "R3";
    g.Reference4 = "R4";
    g.Reference5 = "R5";
    g.Reference6 = "R6";
    g.Reference7 = "R7";
    g.Reference8 = "R8";
    g.Reference9 = "R9";
    g.Reference10 = ref10;
    return g;
}

TEST(CWheelLoad, GoboSearchCoversEveryWheelAndPosition)
{
    EXPECT_FALSE(CWheelLoad().IsGoboInLoad(nullptr));
    const CGobo gobo = Gobo("Rosco", "77001", "77010");
    // The gobo has a maker and filled references, so the empty slots of a new load cannot match
    // it.
    EXPECT_FALSE(CWheelLoad().IsGoboInLoad(&gobo));

    struct Where {
        Kind kind;
        int wheel;
        int position;
    };
    // Corner slots of all three kinds are tried, so the search is not limited to gobo wheels. The
    // last case sits at position 18 while the count for that wheel is 12, which shows that the
    // search ignores the count.
    for (const Where at :
         {Where{Kind::Gobo, 1, 1}, Where{Kind::Colour, 2, 32}, Where{Kind::Effect, 3, 20}, Where{Kind::Gobo, 2, 18}}) {
        CWheelLoad load;
        load.GoboLoad_Wh2_NumPositions = 12;
        load.SetSlotText(at.kind, at.wheel, at.position, Item::Man, "Rosco");
        // This is the gobo's tenth reference, so a search that stopped after the first would fail.
        load.SetSlotText(at.kind, at.wheel, at.position, Item::ID, "77010");
        EXPECT_TRUE(load.IsGoboInLoad(&gobo)) << int(at.kind) << " " << at.wheel << " " << at.position;
    }
}

TEST(CWheelLoad, GoboSearchMatchesMakerAndNumberedReferenceOnly)
{
    // Fills position 4 of colour wheel 1; the setters take the position first.
    auto loadWith = [](const QString& man, const QString& id, const QString& title = "T") {
        CWheelLoad load;
        load.SetColourManufacturer(man, 4, 1);
        load.SetColourID(id, 4, 1);
        load.SetColourTitle(title, 4, 1);
        return load;
    };
    const CGobo gobo = Gobo("Rosco", "77001");
    // The maker is compared without regard to case.
    EXPECT_TRUE(loadWith("rOSCO", "77001").IsGoboInLoad(&gobo));
    // The slot's title plays no part, so a renamed slot still matches.
    EXPECT_TRUE(loadWith("Rosco", "77001", "Renamed").IsGoboInLoad(&gobo));
    // The unnumbered reference does not count as a match, and neither does the gobo's title in the
    // next check.
    EXPECT_FALSE(loadWith("Rosco", "GENERAL").IsGoboInLoad(&gobo));
    EXPECT_FALSE(loadWith("Rosco", "Breakup").IsGoboInLoad(&gobo));
    EXPECT_FALSE(loadWith("Apollo", "77001").IsGoboInLoad(&gobo));

    const CGobo noMaker = Gobo("", "77001");
    // A gobo without a maker never matches here, even when the slot's maker is empty too and the
    // reference fits.
    EXPECT_FALSE(loadWith("", "77001").IsGoboInLoad(&noMaker));

    const CGobo withEmptyRef = Gobo("Rosco", "77001", "");
    // Empty numbered references are compared like others, so a gobo with one matches a slot that
    // names its maker but has no ID. With all ten filled, the same slot does not match.
    EXPECT_TRUE(loadWith("Rosco", "").IsGoboInLoad(&withEmptyRef));
    EXPECT_FALSE(loadWith("Rosco", "").IsGoboInLoad(&gobo));
}

TEST(CWheelLoad, AnimationItemIsOutOfReach)
{
    CWheelLoad load;
    load.EffectLoad_Animation_Man = "Rosco";
    load.EffectLoad_Animation_ID = "77001";
    const CGobo gobo = Gobo("Rosco", "77001");
    EXPECT_FALSE(load.IsGoboInLoad(&gobo));
    // No wheel number, inside or outside the valid range, leads a getter to the animation item.
    for (int64_t w = -1; w <= 4; ++w)
        EXPECT_NE(load.GetEffectManufacturer(1, w), "Rosco");
}

TEST(CWheelLoad, RoundTripThroughBothShowTables)
{
    // The show's own loads and the library's loads live in separate tables, and the record must
    // fit both.
    for (const char* table : {"WheelLoad", "Profile_WheelLoad"}) {
        SCOPED_TRACE(table);
        TestShowDocument doc;
        RigRecordRoundTrip::CheckUUIDRoundTrip<CWheelLoad>(doc.db, doc.path, table);
    }
}

TEST(CWheelLoad, NewLoadSavesAndLeavesTheLockColumnAlone)
{
    TestShowDocument doc;
    CWheelLoad load(doc.db, "WheelLoad");
    EXPECT_TRUE(load.IsNew());
    // The identity exists from construction on, before anything is saved.
    EXPECT_EQ(load.UUID.size(), 32);
    load.WheelLoad_Name = "Gobos A";
    load.SetGoboManufacturer("Rosco", 3, 1);
    load.Save();
    ASSERT_FALSE(load.Error()) << load.ErrorMessage().toStdString();
    const QString where = " FROM WheelLoad WHERE UUID = '" + load.GetUUID() + "'";
    // The lock column is not a field of the record, so the insert leaves it null, which arrives
    // here as an invalid value.
    EXPECT_FALSE(RigRecordRoundTrip::Column(doc.db, "SELECT WheelLoad_IsLocked" + where).isValid());

    // Set directly in the table because the record offers no field for it.
    doc.exec("UPDATE WheelLoad SET WheelLoad_IsLocked = 1");
    CWheelLoad locked(load.GetUUID(), doc.db, "WheelLoad");
    EXPECT_FALSE(locked.IsNew());
    EXPECT_EQ(locked.GetGoboManufacturer(3, 1), "Rosco");
    locked.SetGoboID("77001", 3, 1);
    locked.Save();
    ASSERT_FALSE(locked.Error());
    // The update must write only the record's own columns; writing the whole row anew would lose
    // the lock.
    EXPECT_EQ(RigRecordRoundTrip::Column(doc.db, "SELECT WheelLoad_IsLocked" + where).toString(), "1");
    EXPECT_EQ(RigRecordRoundTrip::Column(doc.db, "SELECT GoboLoad_Wh1_Pos3_ID" + where).toString(), "77001");
}

// A position holding nothing is stored as empty texts, on the insert and on the
// update alike, in both show tables.
TEST(CWheelLoad, EveryPositionColumnIsWrittenAndNothingIsAnEmptyText)
{
    for (const char* table : {"WheelLoad", "Profile_WheelLoad"}) {
        SCOPED_TRACE(table);
        TestShowDocument doc;
        CWheelLoad load(doc.db, table);
        // Two texts are filled, on different kinds of wheel; all other slots stay empty.
        load.SetGoboManufacturer("Rosco", 2, 1);
        load.SetColourTitle("Red", 32, 3);
        QStringList columns;
        for (const auto& f : CWheelLoad::Fields().Fields())
            if (f.isSlot())
                columns << f.name;
        const QString where = QStringLiteral(" FROM ") + table + " WHERE UUID = '" + load.GetUUID() + "'";
        // Each comparison yields 0 or 1, so joining them as (a IS NULL) + (b IS NULL) counts the
        // null columns in one query.
        const QString nulls = "SELECT (" + columns.join(" IS NULL) + (") + " IS NULL)" + where;
        // In SQL a null compared with '' is null and would turn the whole sum null, so this count
        // is meaningful only once the null count is 0.
        const QString empties = "SELECT (" + columns.join(" = '') + (") + " = '')" + where;
        // The argument is how many slots hold text; the rest must be stored as empty texts.
        auto expectStored = [&](qsizetype held) {
            ASSERT_FALSE(load.Error()) << load.ErrorMessage().toStdString();
            EXPECT_EQ(RigRecordRoundTrip::Column(doc.db, nulls).toLongLong(), 0);
            EXPECT_EQ(RigRecordRoundTrip::Column(doc.db, empties).toLongLong(), columns.size() - held);
        };
        load.Save(); // insert
        expectStored(2);
        // Emptying a filled slot must write an empty text on update, which leaves one slot filled.
        load.SetGoboManufacturer("", 2, 1);
        load.Save(); // update
        expectStored(1);
    }
}

TEST(CWheelLoad, CopyToTheShowAndCloneUpdate)
{
    TestShowDocument doc;
    CWheelLoad library(doc.db, "Profile_WheelLoad");
    RigRecordTestValues::FillAll(library);
    library.Save();
    ASSERT_FALSE(library.Error());
    const QStringList libraryValues = RigRecordTestValues::Snapshot(library, true);

    CWheelLoad copy(library.GetUUID(), doc.db, "Profile_WheelLoad");
    // Moving the loaded record to another table gives it a new UUID, so the following Save inserts
    // a copy and leaves the library row alone.
    copy.ChangeDatabase(doc.db, "WheelLoad");
    EXPECT_NE(copy.GetUUID(), library.GetUUID());
    copy.WheelLoad_Name = "Show copy";
    copy.Save();
    ASSERT_FALSE(copy.Error());
    CWheelLoad shown(copy.GetUUID(), doc.db, "WheelLoad");
    EXPECT_EQ(shown.WheelLoad_ProfileName, library.WheelLoad_ProfileName);
    EXPECT_EQ(shown.WheelLoad_ProfileRowID, library.WheelLoad_ProfileRowID);
    EXPECT_EQ(shown.GetColourTitle(32, 3), library.GetColourTitle(32, 3));
    EXPECT_EQ(shown.EffectLoad_Animation_Title, library.EffectLoad_Animation_Title);
    // Read afresh from the library table, since the copied object no longer stands for that row.
    CWheelLoad unchanged(library.GetUUID(), doc.db, "Profile_WheelLoad");
    EXPECT_EQ(RigRecordTestValues::Snapshot(unchanged, true), libraryValues);

    // A clone keeps the identity of its source, so saving it updates the same row, and the count
    // stays at 1. To get a second row the record has to be moved with ChangeDatabase as above.
    auto clone = shown.Clone();
    static_cast<CWheelLoad&>(*clone).SetEffectTitle("cloned", 20, 3);
    clone->Save();
    auto rows = doc.db->SQLSelect("SELECT count(*) FROM WheelLoad");
    EXPECT_EQ(rows->IdxField(1)->IntegerValue(), 1);
    EXPECT_EQ(CWheelLoad(copy.GetUUID(), doc.db, "WheelLoad").GetEffectTitle(20, 3), "cloned");
}

TEST(CWheelLoad, UpgradedColumnOrderLoadsAndSavesTheSame)
{
    // Files upgraded from older versions carry colour positions 21 to 32 and
    // effect wheel 3 after UUID, where the upgrade steps appended them.
    TestShowDocument doc;
    // Works on a copy of the table description, so the shared schema stays unchanged for other
    // tests.
    ShowDBSchema::Table upgraded = *ShowDBSchema::FindTable("Profile_WheelLoad");
    upgraded.name = "UpgradedLoads";
    QList<ShowDBSchema::Column> appended;
    for (auto it = upgraded.columns.begin(); it != upgraded.columns.end();) {
        // Matches colour positions 21 to 29 and 30 to 32 on each wheel, and everything on effect
        // wheel 3.
        static const QRegularExpression later("^(ColourLoad_Wh\\d_Pos(2[1-9]|3[0-2])_|EffectLoad_Wh3_)");
        if (later.match(it->name).hasMatch()) {
            appended << *it;
            // Erasing makes the old iterator invalid, so the loop goes on from the one returned,
            // which already points to the next column.
            it = upgraded.columns.erase(it);
        } else {
            ++it;
        }
    }
    // 12 colour positions of 3 texts on 3 wheels are 108; effect wheel 3 has 20 * 3 texts and its
    // count, so 61.
    ASSERT_EQ(appended.size(), 108 + 61);
    upgraded.columns << appended;
    ASSERT_EQ(upgraded.columns[upgraded.columns.size() - appended.size() - 1].name, "UUID");
    doc.exec(ShowDBSchema::CreateTableSQL(upgraded));
    // The round trip must not depend on where a column stands in the table.
    RigRecordRoundTrip::CheckUUIDRoundTrip<CWheelLoad>(doc.db, doc.path, "UpgradedLoads");
}

TEST(CWheelLoad, FillsItselfFromTheProfileLoadSelect)
{
    TestShowDocument doc;
    // Both loads share one profile name, so the select has to return two rows.
    for (const char* name : {"Open", "Breakups"}) {
        CWheelLoad load(doc.db, "Profile_WheelLoad");
        load.WheelLoad_ProfileName = "Spot 700";
        load.WheelLoad_Name = name;
        load.SetGoboTitle(QString(name) + " gobo", 2, 1);
        load.Save();
        ASSERT_FALSE(load.Error());
    }
    // The select receives only the profile name and no database, so the document above must be set
    // up before it.
    auto rs = ShowDBTools::SelectProfileWheelLoads("Spot 700");
    ASSERT_TRUE(rs);
    QStringList titles;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        CWheelLoad load(doc.db, "Profile_WheelLoad");
        // The record takes its values from the current row and does not move the set; the loop
        // advances it.
        load.LoadFromRecordSet(rs.get());
        EXPECT_FALSE(load.IsNew());
        // Filling from a row must also set the identity, or a later save would not find that row.
        EXPECT_EQ(load.GetUUID(), load.UUID);
        titles << load.GetGoboTitle(2, 1);
    }
    // Sorted so that the comparison does not depend on the order of the returned rows.
    titles.sort();
    EXPECT_EQ(titles, QStringList({"Breakups gobo", "Open gobo"}));
}

} // namespace
