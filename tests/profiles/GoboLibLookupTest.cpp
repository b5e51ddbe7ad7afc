/*
 * Checks how a wheel size selects among the numbered size and reference pairs of a gobo row, in
 * both directions between title and reference, and how a profile gives the size of its wheels.
 * Each test fills the fixture's SQLite library itself and then calls the static lookups on it. Row
 * order is part of the expected result: when a row gives no usable answer the search goes on to
 * the next one, so the order of the inserts decides several cases. An empty string stands for
 * "nothing found", while the title lookup has a separate absent value for a failed read.
 */
#include "LibraryTestSupport.h"

#include "db/SQLitePreparedStatement.h"
#include "platform/runtime/DebugLog.h"
#include "profiles/gobos/GoboLibLookup.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<QString, QString>>; // size, reference of pairs 1, 2, ...

struct Lookup : LibraryExchangeFixture {
    // Pairs count from 1 in the column names, so pairs[0] fills Size1 and Reference1. Columns
    // beyond the given pairs are left out of the insert. The return type is void because
    // ASSERT_TRUE needs that; a failure leaves this helper, not the calling test.
    void gobo(const QString& title, const QString& manufacturer, const Pairs& pairs)
    {
        DatabaseRecord r;
        r.Column("Title", title);
        r.Column("Manufacturer", manufacturer);
        for (size_t n = 0; n < pairs.size(); ++n) {
            r.Column("Size" + QString::number(n + 1), pairs[n].first);
            r.Column("Reference" + QString::number(n + 1), pairs[n].second);
        }
        // The counter keeps UUIDs distinct when rows share a title: the two "It's" rows become
        // "It's1" and "It's2".
        r.Column("UUID", title + QString::number(++mRows));
        ASSERT_TRUE(library->InsertRecord("GoboLib", r)) << library->ErrorMessage().toStdString();
    }
    QString reference(const QString& manufacturer, const QString& title, const QString& wheelSize)
    {
        return GoboLibLookup::GetGoboReferenceFromName(library.get(), manufacturer, title, wheelSize);
    }
    // Passes the optional through unchanged, so a test can tell a failed read from a search
    // without a match.
    std::optional<QString> title(const QString& manufacturer, const QString& reference, const QString& wheelSize)
    {
        return GoboLibLookup::GetGoboNameFromReference(library.get(), manufacturer, reference, wheelSize);
    }

private:
    int mRows = 0;
};

TEST_F(Lookup, ReferenceByTitleTakesTheFirstFittingPairThenTheFirstSizeless)
{
    struct Case {
        const char* what;
        Pairs pairs;
        QString wheelSize;
        QString expected;
    };
    // A pair fits when its size occurs within the wheel size, whatever the letter case: "M" is
    // found in "Size m wheel", but "M size big" is not found in "M size". Only without a fit does
    // an empty size count.
    const Case cases[] = {
        {"fourth pair fits", {{"A", "r1"}, {"B", "r2"}, {"C", "r3"}, {"M", "r4"}}, "Size m wheel", "r4"},
        {"none fits: first size-less", {{"X", "r1"}, {"Y", "r2"}, {"", "r3"}, {"Z", "r4"}, {"", "r5"}}, "M", "r3"},
        {"a fit wins over an earlier size-less pair", {{"", "r1"}, {"M", "r2"}}, "Size M", "r2"},
        {"lower numbered fit wins", {{"L", "R1"}, {"m", "R2"}, {"M size", "R3"}}, "M size", "R2"},
        {"library size longer than the wheel's", {{"M size big", "r1"}}, "M size", ""},
        {"empty wheel size takes only size-less", {{"M", "r1"}, {"", "r2"}}, "", "r2"},
        {"all filled, none fits",
         {{"X", "r1"},
          {"Y", "r2"},
          {"Z", "r3"},
          {"W", "r4"},
          {"V", "r5"},
          {"U", "r6"},
          {"T", "r7"},
          {"S", "r8"},
          {"Q", "r9"},
          {"P", "r10"}},
         "M",
         ""},
    };
    for (const Case& c : cases) {
        // All cases use the title "Dots", so a row left from the case before could answer in place
        // of this one.
        ASSERT_TRUE(library->SQLExecute("DELETE FROM GoboLib"));
        gobo("Dots", "Rosco", c.pairs);
        EXPECT_EQ(reference("Rosco", "Dots", c.wheelSize), c.expected) << c.what;
    }
    EXPECT_EQ(reference("rosco", "Dots", "M"), ""); // letter case counts in the query
}

TEST_F(Lookup, ReferenceByTitleGoesOnToTheNextRowWhenThePairHasNoReference)
{
    // Pair 1 fits but has no reference. The size-less pair 2 is not used in its place; the search
    // leaves the row altogether. The apostrophe also has to survive the query text.
    gobo("It's", "Rosco", {{"M", ""}, {"", "later pair"}});
    gobo("It's", "Rosco", {{"M", "second row"}});
    EXPECT_EQ(reference("Rosco", "It's", "M size"), "second row");
}

// Without a fitting size the first pair with an empty size is taken, also when its
// reference is empty.
TEST_F(Lookup, WithoutAFittingSizeTheFirstSizelessPairGivesItsReferenceEvenAnEmptyOne)
{
    gobo("Ring", "Rosco", {{"Q", "77006"}});
    gobo("Stars", "Rosco", {{"Q", "77007"}, {"", "77008"}});
    gobo("Fan", "Rosco", {{"Q", "77019"}, {"", ""}, {"", "77020"}});
    const struct {
        const char* title;
        // QString() makes an optional that holds an empty string, not an absent one. For "Fan"
        // pair 2 is chosen and ends the search, so 77020 in pair 3 is never reached.
        std::optional<QString> pair;
    } cases[] = {{"Ring", QString()}, {"Stars", QStringLiteral("77008")}, {"Fan", QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto rs = library->SQLSelect(QStringLiteral("SELECT * FROM GoboLib WHERE Title = '%1'").arg(QLatin1String(c.title)));
        ASSERT_TRUE(rs && !rs->AfterLastRow());
        EXPECT_EQ(GoboLibLookup::ChoosePair(*rs, QStringLiteral("E size")), c.pair);
    }
}

TEST_F(Lookup, TitleByReferenceTakesTheFirstRowThatFitsTheWheel)
{
    gobo("Sized", "Rosco", {{"M", "A1"}, {"", "A2"}});
    EXPECT_EQ(title("Rosco", "A1", "size m"), "Sized");
    EXPECT_EQ(title("Rosco", "A1", "XL"), "Sized"); // the size-less pair 2 accepts the row
    // An absent optional would not compare equal to "", so this also proves that the read itself
    // worked.
    EXPECT_EQ(title("Rosco", "", "size m"), "");

    ASSERT_TRUE(library->SQLExecute("DELETE FROM GoboLib"));
    gobo("Unfit", "Rosco", {{"M", "B1"}});
    EXPECT_EQ(title("Rosco", "B1", "XL"), "");
    gobo("Other maker's", "Apollo", {{"Q", "x"}, {"Q", "y"}, {"XL", "B1"}}); // Reference3 matches, any maker
    // "Unfit" comes first and holds B1 for the right maker, but its size M does not fit XL, so the
    // search passes on to this row.
    EXPECT_EQ(title("Rosco", "B1", "XL"), "Other maker's");
    // Only Reference1 needs the maker.
    EXPECT_EQ(title("Apollo", "B1", "XL"), "Other maker's");
    gobo("Wrong maker", "Apollo", {{"XL", "C1"}});
    EXPECT_EQ(title("Rosco", "C1", "XL"), "");
}

TEST_F(Lookup, AFailedLibraryReadIsNoAnswer)
{
    auto empty = SQLiteDatabase::create();
    ASSERT_TRUE(empty->CreateDatabase());
    // Capturing starts after the database is made, so only the title lookup can add lines before
    // the check.
    DebugLog::Capture log;
    EXPECT_EQ(GoboLibLookup::GetGoboNameFromReference(empty.get(), "Rosco", "A1", "M"), std::nullopt);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("|").toStdString();
    EXPECT_EQ(GoboLibLookup::GetGoboReferenceFromName(empty.get(), "Rosco", "T", "M"), "");
}

TEST_F(Lookup, WheelSizesComeFromTheLibraryProfile)
{
    auto insert = profiles->Prepare(
        "INSERT INTO FixtureProfiles (Name, Gobo_SizeWheel2, Colour_SizeWheel1, Effect_SizeWheel3) VALUES (?, ?, ?, ?)");
    ASSERT_TRUE(insert->SQLExecute({"Spot's", "E size", "Colour 1", "FX 3"})) << profiles->ErrorMessage().toStdString();
    struct Case {
        int type, wheel;
        QString expected;
    };
    // Types 1, 2 and 3 read the gobo, colour and effect columns. A column left unset, a type of 0
    // or 4 and a wheel of 4 all give an empty size.
    for (const Case& c : {Case{1, 2, "E size"}, Case{2, 1, "Colour 1"}, Case{3, 3, "FX 3"}, Case{1, 1, ""}, Case{0, 2, ""},
                          Case{4, 1, ""}, Case{1, 4, ""}})
        EXPECT_EQ(GoboLibLookup::GetSize(profiles.get(), "Spot's", c.type, c.wheel), c.expected) << c.type << "/" << c.wheel;
    EXPECT_EQ(GoboLibLookup::GetSize(profiles.get(), "Unknown", 1, 2), "");
}

} // namespace
