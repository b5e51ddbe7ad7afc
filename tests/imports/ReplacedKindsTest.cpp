#include "ShowFixture.h"

#include "db/SQLiteTransaction.h"
#include "imports/ImportRunEnd.h"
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

// A show that refuses every row of the kind removes and puts back the old
// rows once, at the first refused row, not once per row: the rows after it
// are tried alone first, and only one the show takes is written with the
// removal. Each refused row counts among the run's refused rows.
TEST_F(ReplacedKindsTest, ARefusedRowDoesNotRunTheWaitingRemovalAgain)
{
    int removals = 0;
    QString error;
    ASSERT_TRUE(kinds->Defer(
        QStringLiteral("patch"),
        [&](QStringList& lines, QString& why) {
            ++removals;
            return removal(QStringLiteral("Patch"))(lines, why);
        },
        error));
    sql("CREATE TRIGGER refuse BEFORE INSERT ON Patch WHEN NEW.Channel < 100 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    removals = 0;
    for (int channel = 1; channel <= 50; ++channel)
        EXPECT_EQ(kinds->Row(QStringLiteral("patch"), QStringLiteral("Patch"),
                             insert(QStringLiteral("INSERT INTO Patch (Channel) VALUES (%1)").arg(channel))),
                  KeptImportRows::Landed::Lost);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(patch(), QStringList({"1", "2"}));
    EXPECT_EQ(kept.RefusedRows(), 50);
    EXPECT_EQ(kept.RefusedRowsReason(), QStringLiteral("refused"));

    // The first row the show takes goes in once, with the removal.
    EXPECT_EQ(kinds->Row(QStringLiteral("patch"), QStringLiteral("Patch"), insert("INSERT INTO Patch (Channel) VALUES (100)")),
              KeptImportRows::Landed::Stored);
    EXPECT_EQ(removals, 2);
    EXPECT_EQ(patch(), QStringList({"100"}));
    EXPECT_EQ(kinds->Row(QStringLiteral("patch"), QStringLiteral("Patch"), insert("INSERT INTO Patch (Channel) VALUES (3)")),
              KeptImportRows::Landed::Lost);
    EXPECT_EQ(patch(), QStringList({"100"}));
    EXPECT_EQ(kept.RefusedRows(), 51);
    EXPECT_TRUE(kinds->End(true).isEmpty());
}

// A kind the file does not bring whose removal the show refuses at the end
// keeps its old rows, and is named apart from the kinds the file brought.
TEST_F(ReplacedKindsTest, ARemovalRefusedAtTheEndIsNamedApartFromTheKeptKinds)
{
    defer(QStringLiteral("patch"), QStringLiteral("Patch"));
    defer(QStringLiteral("groups"), QStringLiteral("Groups"));
    kinds->Row(QStringLiteral("patch"), QStringLiteral("Patch"), insert("INSERT INTO Patch (Channel) VALUES (7)"));
    sql("CREATE TRIGGER keep BEFORE DELETE ON Groups BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_TRUE(kinds->End(true).isEmpty());
    EXPECT_TRUE(kinds->KeptKinds().isEmpty());
    EXPECT_EQ(kinds->UnremovedKinds(), QStringList({"groups"}));
    EXPECT_EQ(groups(), 3);
    const ImportRunEnd end = ImportRunEnd::Of(kept, &*kinds);
    EXPECT_EQ(end.Message(),
              QStringLiteral("The show refused to remove the old rows of these kinds, and keeps them: groups.\nkept"));

    // With no old row of the kind there is nothing to keep, and nothing to tell.
    NewShow();
    kinds.emplace(show, kept);
    defer(QStringLiteral("patch"), QStringLiteral("Patch"));
    defer(QStringLiteral("presets"), QStringLiteral("PresetData"));
    kinds->Row(QStringLiteral("patch"), QStringLiteral("Patch"), insert("INSERT INTO Patch (Channel) VALUES (7)"));
    {
        HeldRead read(*show);
        kinds->End(true);
    }
    EXPECT_TRUE(kinds->UnremovedKinds().isEmpty());
}

// What a run ends with, told in one box: the rows the show refused (one by
// one, or with a commit taken back, also at the end), the kinds kept, the
// show's reason below.
TEST_F(ReplacedKindsTest, TheRunsEndBoxCountsEveryRowTheShowRefused)
{
    defer(QStringLiteral("groups"), QStringLiteral("Groups"));
    refuseInserts(QStringLiteral("Groups"));
    kinds->Row(QStringLiteral("groups"), QStringLiteral("Groups"), insert("INSERT INTO Groups (GroupID) VALUES ('9')"));
    {
        // A chunk of three rows another program's read keeps out to the end.
        HeldRead read(*show);
        SQLiteTransaction chunk(show, SQLiteTransaction::RefusedCommit::Keep);
        sql("INSERT INTO Patch (Channel) VALUES (7), (8), (9)");
        EXPECT_EQ(kept.Commit(chunk, *show, QStringLiteral("chunk"), 3), KeptImportRows::Landed::Kept);
        EXPECT_EQ(kept.RefusedRows(), 1);
        EXPECT_FALSE(kept.End(*show));
    }
    kinds->End(true);
    const ImportRunEnd end = ImportRunEnd::Of(kept, &*kinds);
    EXPECT_EQ(end.refusedRows, 4);
    EXPECT_EQ(end.Lines(),
              QStringList({"Not all of this file is stored: the show refused 4 of its rows.",
                           "Not imported, the show took none of this file's rows of these kinds and keeps the old ones: "
                           "groups."}));
    EXPECT_EQ(end.Message(), end.Lines().join('\n') + QStringLiteral("\ndatabase is locked"));
    ImportRunEnd run;
    EXPECT_TRUE(run.IsEmpty());
    run.Add(end);
    run.Add(ImportRunEnd{2, {"groups", "presets"}, {}, QStringLiteral("refused")});
    EXPECT_EQ(run.refusedRows, 6);
    EXPECT_EQ(run.keptKinds, QStringList({"groups", "presets"}));
    EXPECT_EQ(run.reason, QStringLiteral("refused"));

    // The box sends the user to the log for the rows only where it names them.
    ImportRunEnd named{3, {}, {}, QStringLiteral("refused"), true};
    EXPECT_EQ(named.Lines(),
              QStringList{"Not all of this file is stored: the show refused 3 of its rows (the import log names them)."});
    named.Add(ImportRunEnd{1, {}, {}, QStringLiteral("refused")});
    EXPECT_EQ(named.Lines(), QStringList{"Not all of this file is stored: the show refused 4 of its rows."});
}

} // namespace
