/*
 * Checks a position record: converting heights between metric and feet, reading the additional
 * trims from packed text, storage and copying. AdditionalTrims is the stored text, and
 * UnpackAdditionalTrims splits it into a working array. The getters for count, name and height
 * read that array alone, so the text must be unpacked after it is set, loaded or copied; until
 * then they answer from the previous unpacking, or with nothing.
 */
#include "records/rig/CPosition.h"
#include "platform/runtime/OrvException.h"

#include "RigRecordRoundTrip.h"

#include <gtest/gtest.h>

namespace {

// The metric flag says in which unit the record holds its heights, not in which one they are asked
// for.
CPosition WithTrims(const QString& trims, bool metric = true)
{
    CPosition p;
    p.IsMetric = metric;
    p.AdditionalTrims = trims;
    p.UnpackAdditionalTrims();
    return p;
}

TEST(CPosition, OutTrimUnitRule)
{
    CPosition p;
    EXPECT_EQ(p.GetOutTrim(true), 0);
    p.NormalOutTrim = 10;
    EXPECT_DOUBLE_EQ(p.GetOutTrim(true), 10);
    // The argument is the unit wanted and IsMetric the unit held; only when they differ is the
    // height converted. 10 metric gives 10 * 3.28083 = 32.8083, and 100 feet gives 100 / 3.28083,
    // about 30.48.
    EXPECT_DOUBLE_EQ(p.GetOutTrim(false), 32.8083);
    p.IsMetric = false;
    p.NormalOutTrim = 100;
    EXPECT_DOUBLE_EQ(p.GetOutTrim(false), 100);
    EXPECT_DOUBLE_EQ(p.GetOutTrim(true), 100 / 3.28083);
    // Pins the factor itself: 3.28084 would give about 30.479999, far outside the tolerance.
    EXPECT_NEAR(p.GetOutTrim(true), 30.480091927957254, 1e-12);
}

TEST(CPosition, NewRecordHasNoTrims)
{
    CPosition p;
    EXPECT_TRUE(p.IsMetric);
    EXPECT_EQ(p.GetAdditionalTrimCount(), 0);
    p.UnpackAdditionalTrims();
    EXPECT_EQ(p.GetAdditionalTrimCount(), 0);
    // Empty text unpacks to no pieces at all, not to a single empty one.
    EXPECT_TRUE(p.mNonDB_UnpackedAdditionalTrimArray.isEmpty());
}

TEST(CPosition, WorkedExampleLowAndHigh)
{
    const CPosition p = WithTrims("Low;2.00\r\nHigh;7.25\r\n");
    // Three pieces for two trims: the line end after "High;7.25" leaves an empty piece, which the
    // count passes over.
    EXPECT_EQ(p.mNonDB_UnpackedAdditionalTrimArray.size(), 3);
    EXPECT_EQ(p.GetAdditionalTrimCount(), 2);
    EXPECT_EQ(p.GetAdditionalTrimName(1), "Low");
    EXPECT_EQ(p.GetAdditionalTrimName(2), "High");
    EXPECT_DOUBLE_EQ(p.GetAdditionalTrimHeight(1, true), 2);
    EXPECT_DOUBLE_EQ(p.GetAdditionalTrimHeight(1, false), 6.56166);
    EXPECT_DOUBLE_EQ(p.GetAdditionalTrimHeight(2, true), 7.25);
    EXPECT_EQ(p.GetAdditionalTrimName(3), "");
    EXPECT_EQ(p.GetAdditionalTrimHeight(3, true), 0);
    // Indexes begin at 1. Index 3 is the empty last piece, while these lie outside the array; both
    // kinds give an empty name and height 0.
    for (int64_t outside : {0, 4, -1}) {
        EXPECT_EQ(p.GetAdditionalTrimName(outside), "") << outside;
        EXPECT_EQ(p.GetAdditionalTrimHeight(outside, false), 0) << outside;
    }
    const CPosition feet = WithTrims("Low;6.56166\r\n", false);
    EXPECT_DOUBLE_EQ(feet.GetAdditionalTrimHeight(1, true), 6.56166 / 3.28083);
}

struct PieceCase {
    const char* piece;
    const char* name;
    double height;
};

void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.piece; }

class TrimPiece : public ::testing::TestWithParam<PieceCase> {};

TEST_P(TrimPiece, NameAndHeight)
{
    const auto& c = GetParam();
    const CPosition p = WithTrims(QString(c.piece) + "\r\n");
    EXPECT_EQ(p.GetAdditionalTrimCount(), 1);
    EXPECT_EQ(p.GetAdditionalTrimName(1), c.name);
    EXPECT_DOUBLE_EQ(p.GetAdditionalTrimHeight(1, true), c.height);
}

// The name is what stands before the first semicolon, and the height is the number at the start of
// the next part: "2,50" stops at the comma and gives 2, while "high" or a missing part gives 0.
// ";4.00" has no name but still counts, since the piece is not empty.
INSTANTIATE_TEST_SUITE_P(Pieces, TrimPiece,
                         ::testing::Values(PieceCase{"Mid", "Mid", 0}, PieceCase{"A;1.5;x", "A", 1.5},
                                           PieceCase{"B;2,50", "B", 2}, PieceCase{";4.00", "", 4}, PieceCase{"C;high", "C", 0},
                                           PieceCase{"D;", "D", 0}));

TEST(CPosition, EmptyPiecesCountNotButIndexAllTheSame)
{
    const CPosition p = WithTrims("A;1.00\r\n\r\nB;2.00\r\n");
    // The count covers only pieces with text, but the index covers all of them. Here the pieces
    // are A, an empty one and B, so the count is 2 while B is at 3: the count is not the highest
    // index in use.
    EXPECT_EQ(p.GetAdditionalTrimCount(), 2);
    EXPECT_EQ(p.GetAdditionalTrimName(2), "");
    EXPECT_EQ(p.GetAdditionalTrimHeight(2, true), 0);
    EXPECT_EQ(p.GetAdditionalTrimName(3), "B");
    EXPECT_DOUBLE_EQ(p.GetAdditionalTrimHeight(3, true), 2);

    // A lone LF does not separate trims. The whole text is one piece, whose second part "1.00\nB"
    // is read as 1.
    const CPosition lf = WithTrims("A;1.00\nB;2.00\n");
    EXPECT_EQ(lf.GetAdditionalTrimCount(), 1);
    EXPECT_EQ(lf.GetAdditionalTrimName(1), "A");
    EXPECT_DOUBLE_EQ(lf.GetAdditionalTrimHeight(1, true), 1);
}

TEST(CPosition, TrimsReadOnlyWhatTheLastUnpackingLeft)
{
    CPosition p;
    p.AdditionalTrims = "Low;2.00\r\n";
    EXPECT_EQ(p.GetAdditionalTrimCount(), 0);
    EXPECT_EQ(p.GetAdditionalTrimName(1), "");
    p.UnpackAdditionalTrims();
    // Unpacking twice must replace the array; appending would leave four pieces instead of two.
    p.UnpackAdditionalTrims();
    EXPECT_EQ(p.mNonDB_UnpackedAdditionalTrimArray.size(), 2);
    EXPECT_EQ(p.GetAdditionalTrimCount(), 1);
    p.AdditionalTrims.clear();
    // Clearing the text does not reach the array, so the old trim is still counted until the next
    // unpacking.
    EXPECT_EQ(p.GetAdditionalTrimCount(), 1);
    p.UnpackAdditionalTrims();
    EXPECT_EQ(p.GetAdditionalTrimCount(), 0);
}

TEST(CPosition, RoundTripStoresNoWorkingState)
{
    TestShowDocument doc;
    RigRecordRoundTrip::CheckUUIDRoundTrip<CPosition>(doc.db, doc.path, "Positions");

    CPosition p(doc.db, "Positions");
    EXPECT_TRUE(p.IsMetric);
    p.PositionName = "LX1";
    // The mNonDB_ values are set to show that they are not stored: the loaded record has them at
    // their defaults.
    p.mNonDB_OriginalPositionName = "Old";
    p.mNonDB_NumberOfFixtures = 4;
    p.AdditionalTrims = "Low;2.00\r\n";
    p.Save();
    ASSERT_FALSE(p.Error());
    CPosition back(p.GetUUID(), doc.db, "Positions");
    EXPECT_EQ(back.PositionName, "LX1");
    EXPECT_EQ(back.mNonDB_OriginalPositionName, "");
    EXPECT_EQ(back.mNonDB_NumberOfFixtures, 0);
    EXPECT_EQ(back.GetAdditionalTrimCount(), 0);
    back.UnpackAdditionalTrims();
    EXPECT_EQ(back.GetAdditionalTrimName(1), "Low");
}

TEST(CPosition, CopyConstructorTakesFieldsButNotTheUnpackedTrims)
{
    TestShowDocument doc;
    CPosition p(doc.db, "Positions");
    p.PositionName = "FOH";
    p.mNonDB_OriginalPositionName = "FOH bar";
    p.mNonDB_PositionWeight = 42.5;
    p.NormalOutTrim = 9;
    p.IsMetric = false;
    p.AdditionalTrims = "A;1.00\r\n";
    p.UnpackAdditionalTrims();
    p.Save();

    // The copy takes over UUID and row ID and does not count as new, so saving it below changes
    // the row of the original. It also takes the mNonDB_ values, except for the unpacked array.
    CPosition copy(&p);
    EXPECT_EQ(copy.GetUUID(), p.GetUUID());
    EXPECT_EQ(copy.UUID, p.UUID);
    EXPECT_EQ(copy.GetRowID(), p.GetRowID());
    EXPECT_FALSE(copy.IsNew());
    EXPECT_EQ(copy.mNonDB_OriginalPositionName, "FOH bar");
    EXPECT_EQ(copy.mNonDB_PositionWeight, 42.5);
    EXPECT_FALSE(copy.IsMetric);
    EXPECT_EQ(copy.GetAdditionalTrimCount(), 0);
    copy.UnpackAdditionalTrims();
    EXPECT_EQ(copy.GetAdditionalTrimCount(), 1);

    copy.PositionName = "FOH 2";
    copy.Save();
    EXPECT_EQ(CPosition(p.GetUUID(), doc.db, "Positions").PositionName, "FOH 2");
    const CPosition* none = nullptr;
    // The braces matter: CPosition(none) as a statement would declare a new variable called none
    // and never call the constructor under test.
    EXPECT_THROW(CPosition{none}, NilObjectException);
}

} // namespace
