#include "ShowFixture.h"

#include "db/SQLiteTransaction.h"
#include "imports/KeptImportRows.h"
#include "imports/ReplacedKinds.h"
#include "support/HeldRead.h"

#include <optional>

// A replacing run's removals wait for the first row of their kind that the
// show takes: a kind the show takes none of keeps its old rows, the other
// kinds go in, and a run the show takes nothing of removes nothing.
namespace {

class ReplacedKindsTest : public ImportShowFileTest {
protected:
    KeptImportRows kept;
    QStringList logged;
    std::optional<ReplacedKinds> kinds;

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        kept = KeptImportRows();
        logged.clear();
        sql("INSERT INTO Patch (Channel) VALUES (1), (2)");
        sql("INSERT INTO Groups (GroupID) VALUES ('1'), ('2'), ('3')");
        kinds.emplace(show, kept, [this](const QString& kind, const QStringList& lines) {
            for (const QString& line : lines)
                logged << kind + QStringLiteral(": ") + line;
        });
    }
    // The removal of a table, as an import's step runs it.
    ReplacedKinds::Removal removal(const QString& table)
    {
        return [this, table](QStringList& lines, QString& error) {
            if (!show->SQLExecute(QStringLiteral("DELETE FROM ") + table)) {
                error = show->ErrorMessage();
                return false;
            }
            lines << QStringLiteral("Deleted all ") + table + QStringLiteral(".");
            return true;
        };
    }
    void defer(const QString& kind, const QString& table)
    {
        QString error;
        ASSERT_TRUE(kinds->Defer(kind, removal(table), error)) << error.toStdString();
    }
    std::function<bool()> insert(const QString& statement)
    {
        return [this, statement] { return show->SQLExecute(statement); };
    }
    void refuseInserts(const QString& table)
    {
        sql(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(table));
    }
    QStringList patch() { return rows(QStringLiteral("SELECT Channel FROM Patch ORDER BY rowid")); }
    int64_t groups() { return count(QStringLiteral("SELECT COUNT(*) FROM Groups")); }
};

TEST_F(ReplacedKindsTest, TheRemovalGoesInWithTheKindsFirstRowAndNotBefore)
{
    defer(QStringLiteral("patch"), QStringLiteral("Patch"));
    EXPECT_EQ(patch(), QStringList({"1", "2"})) << "the trial is taken back";
    EXPECT_TRUE(kinds->Waits(QStringLiteral("patch")));

    EXPECT_EQ(kinds->Row(QStringLiteral("patch"), QStringLiteral("Patch"), insert("INSERT INTO Patch (Channel) VALUES (7)")),
              KeptImportRows::Landed::Stored);
    EXPECT_EQ(kinds->Row(QStringLiteral("patch"), QStringLiteral("Patch"), insert("INSERT INTO Patch (Channel) VALUES (8)")),
              KeptImportRows::Landed::Stored);
    EXPECT_EQ(patch(), QStringList({"7", "8"}));
    EXPECT_FALSE(kinds->Waits(QStringLiteral("patch")));
    EXPECT_EQ(logged, QStringList({"patch: Deleted all Patch."})) << "told once, when it went in";
    EXPECT_TRUE(kinds->End(true).isEmpty());
    EXPECT_TRUE(kept.StoredSome());
}

TEST_F(ReplacedKindsTest, ARefusedRowTakesTheRemovalBackAndTheNextRowTriesAgain)
{
    defer(QStringLiteral("patch"), QStringLiteral("Patch"));
    sql("CREATE TRIGGER refuse BEFORE INSERT ON Patch WHEN NEW.Channel = 7 BEGIN SELECT RAISE(ABORT, 'refused'); END");

    EXPECT_EQ(kinds->Row(QStringLiteral("patch"), QStringLiteral("Patch"), insert("INSERT INTO Patch (Channel) VALUES (7)")),
              KeptImportRows::Landed::Lost);
    EXPECT_EQ(patch(), QStringList({"1", "2"}));
    EXPECT_TRUE(kinds->Waits(QStringLiteral("patch")));
    EXPECT_TRUE(logged.isEmpty());

    EXPECT_EQ(kinds->Row(QStringLiteral("patch"), QStringLiteral("Patch"), insert("INSERT INTO Patch (Channel) VALUES (8)")),
              KeptImportRows::Landed::Stored);
    EXPECT_EQ(patch(), QStringList({"8"}));
    EXPECT_TRUE(kinds->End(true).isEmpty());
}

TEST_F(ReplacedKindsTest, AKindTheShowTakesNoneOfKeepsItsOldRowsWhileTheOthersGoIn)
{
    defer(QStringLiteral("patch"), QStringLiteral("Patch"));
    defer(QStringLiteral("groups"), QStringLiteral("Groups"));
    refuseInserts(QStringLiteral("Patch"));

    for (int channel : {7, 8})
        kinds->Row(QStringLiteral("patch"), QStringLiteral("Patch"),
                   insert(QStringLiteral("INSERT INTO Patch (Channel) VALUES (%1)").arg(channel)));
    kinds->Row(QStringLiteral("groups"), QStringLiteral("Groups"), insert("INSERT INTO Groups (GroupID) VALUES ('9')"));

    EXPECT_EQ(kinds->End(true), QStringList({"patch"}));
    EXPECT_EQ(kinds->KeptKinds(), QStringList({"patch"}));
    EXPECT_EQ(kinds->Refusal(), QStringLiteral("refused"));
    EXPECT_FALSE(kinds->TookNone());
    EXPECT_EQ(patch(), QStringList({"1", "2"}));
    EXPECT_EQ(groups(), 1);
    EXPECT_EQ(ReplacedKinds::KeptKindsMessage(kinds->KeptKinds(), kinds->Refusal()),
              QStringLiteral("Not imported, the show took none of this file's rows of these kinds and keeps the old ones: "
                             "patch.\nrefused"));
}

TEST_F(ReplacedKindsTest, KindsTheFileDoesNotBringAreRemovedAtTheEndOnlyWhenTheShowTookRowsOfIt)
{
    struct Case {
        const char* name;
        bool refusePatch;
        int64_t groupsAfter;
        QStringList patchAfter;
    };
    const Case cases[] = {
        {"the file's patch taken: the groups it does not bring go", false, 0, {"7"}},
        {"nothing of the file taken: the show is as it was", true, 3, {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        defer(QStringLiteral("patch"), QStringLiteral("Patch"));
        defer(QStringLiteral("groups"), QStringLiteral("Groups"));
        if (c.refusePatch)
            refuseInserts(QStringLiteral("Patch"));
        kinds->Row(QStringLiteral("patch"), QStringLiteral("Patch"), insert("INSERT INTO Patch (Channel) VALUES (7)"));
        const bool stored = kept.StoredSome() || !kept.Waiting().isEmpty();
        EXPECT_EQ(kinds->End(stored), c.refusePatch ? QStringList({"patch"}) : QStringList());
        EXPECT_EQ(kinds->TookNone(), c.refusePatch);
        EXPECT_EQ(groups(), c.groupsAfter);
        EXPECT_EQ(patch(), c.patchAfter);
    }
}

TEST_F(ReplacedKindsTest, InsideTheImportsLevelTheRemovalGoesAndComesBackWithIt)
{
    defer(QStringLiteral("groups"), QStringLiteral("Groups"));
    {
        SQLiteTransaction chunk(show, SQLiteTransaction::RefusedCommit::Keep);
        EXPECT_EQ(
            kinds->Row(QStringLiteral("groups"), QStringLiteral("chunk"), insert("INSERT INTO Groups (GroupID) VALUES ('9')")),
            KeptImportRows::Landed::Stored);
        EXPECT_EQ(groups(), 1);
        // The import takes its chunk back and goes on: the removal waits again.
        chunk.Rollback();
        kinds->Rewait(QStringLiteral("groups"));
    }
    EXPECT_EQ(groups(), 3);
    EXPECT_TRUE(kinds->Waits(QStringLiteral("groups")));
    {
        SQLiteTransaction chunk(show, SQLiteTransaction::RefusedCommit::Keep);
        kinds->Row(QStringLiteral("groups"), QStringLiteral("chunk"), insert("INSERT INTO Groups (GroupID) VALUES ('10')"));
        EXPECT_EQ(kept.Commit(chunk, *show, QStringLiteral("chunk")), KeptImportRows::Landed::Stored);
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT GroupID FROM Groups")), QStringList({"10"}));
}

TEST_F(ReplacedKindsTest, ARemovalTheShowRefusesKeepsTheFileOutWithNothingRemoved)
{
    sql("CREATE TRIGGER keep BEFORE DELETE ON Groups BEGIN SELECT RAISE(ABORT, 'kept'); END");
    QString error;
    EXPECT_FALSE(kinds->Defer(QStringLiteral("groups"), removal(QStringLiteral("Groups")), error));
    EXPECT_EQ(error, QStringLiteral("kept"));
    EXPECT_FALSE(kinds->Waits(QStringLiteral("groups")));
    EXPECT_EQ(groups(), 3);
}

TEST_F(ReplacedKindsTest, UnderAReadHeldToTheEndTheRemovalWaitsWithItsRowAndIsTakenBackWithIt)
{
    defer(QStringLiteral("patch"), QStringLiteral("Patch"));
    {
        HeldRead read(*show);
        EXPECT_EQ(kinds->Row(QStringLiteral("patch"), QStringLiteral("Patch"), insert("INSERT INTO Patch (Channel) VALUES (7)")),
                  KeptImportRows::Landed::Kept);
        // The next row joins what waits, without a second removal.
        kinds->Row(QStringLiteral("patch"), QStringLiteral("Patch"), insert("INSERT INTO Patch (Channel) VALUES (8)"));
        EXPECT_FALSE(kinds->Waits(QStringLiteral("patch")));
        EXPECT_FALSE(kept.End(*show));
    }
    EXPECT_EQ(patch(), QStringList({"1", "2"}));
    EXPECT_TRUE(kept.StoredNothing());
}

} // namespace
