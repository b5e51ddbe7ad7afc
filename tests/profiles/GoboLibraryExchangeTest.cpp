/*
 * Runs the exchange of gobos between three places: a library file to import, the program's library
 * and the open show. Gobos are matched by maker and references; a match whose time stamp differs
 * becomes a conflict, which scripted dialog answers settle, and an unmatched gobo is added to the
 * library. Other tests copy gobos and wheel loads into the show, refresh show copies after an edit
 * and remove gobos no load names. The fixture is itself the show context passed to most calls, and
 * its dirty counter records how often the show was marked as changed. SQL triggers and held reads
 * provoke refused writes.
 */
#include "LibraryTestSupport.h"
#include "commands/CommandHistory.h"
#include "profiles/gobos/CmdEditGobo.h"
#include "records/profiles/CGobo.h"
#include "db/LibraryDBSchema.h"
#include "platform/runtime/DebugLog.h"
#include "profiles/exchange/GoboLibraryExchange.h"
#include "profiles/exchange/dlogGoboLibraryConflict.h"
#include "profiles/exchange/dlogImportGoboLibraryConflict.h"
#include "records/profiles/CWheelLoad.h"

#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <QCryptographicHash>
#include <QFile>

namespace {

using GE = LibraryExchangeFixture;

// Hashes the whole content, so equal hashes before and after an import prove that the source file
// was not written.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class GoboImportTest : public LibraryExchangeFixture {
protected:
    // A gobo library file of the given version beside the program's own.
    QString makeSource(int version, const QList<Gobo>& gobos)
    {
        // The version is part of the name, so files of two versions can exist side by side in one
        // test: version 2 gives "Import 2.glib" and version 4 "Import 4.glib".
        const QString path = dir.filePath("Import " + QString::number(version) + ".glib");
        {
            auto src = SQLiteDatabase::create(path);
            // The tables are created in whichever database is currently set as the gobo database.
            // The new file takes that place for the creation and the program's library is put back
            // at once; otherwise the import would later run with the source as its target.
            auto saved = GoboDBTools::GoboDB();
            GoboDBTools::SetGoboDB(src);
            // Messages from creating the file go to a separate set of prompts, which keeps them
            // out of the list the tests compare.
            ScriptedPrompts quiet;
            ScopedPrompts scoped(quiet);
            EXPECT_TRUE(GoboDBTools::CreateGoboDatabase());
            GoboDBTools::SetGoboDB(saved);
            // The version is overwritten after creation, so that one helper can produce files the
            // import accepts and files it refuses.
            EXPECT_TRUE(src->SQLExecute("UPDATE VersionInfo SET GoboDatabaseVersion = " + QString::number(version)));
            for (const Gobo& g : gobos)
                add(*src, "GoboLib", g, "SOURCEUUID" + g.title);
            // Closed before the path is handed out, so hashes are taken of a finished file and the
            // import opens it without another connection on it.
            src->Close();
        }
        return path;
    }

    // The path is queued as the answer to the file chooser before the import starts; an empty path
    // stands for cancelling it. The callback counts how often the import asks for a refresh.
    void runImport(const QString& path)
    {
        prompts.answerFile(path);
        ScopedPrompts scoped(prompts);
        GoboLibraryExchange::DoImportGoboLibrary([&] { ++refreshed; });
    }

    int refreshed = 0;
};

TEST_F(GoboImportTest, CancellingTheChooserChangesNothing)
{
    runImport(QString());
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_EQ(refreshed, 0);
    ASSERT_FALSE(prompts.shown().isEmpty());
    // The chooser is the first prompt recorded, which shows that the import did ask before it gave
    // up.
    EXPECT_EQ(prompts.shown().first().text, "Select a Gobo Library");

    // A chosen file that does not exist is never created.
    const QString missing = dir.filePath("gone.glib");
    runImport(missing);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(prompts.messages(), QStringList());
}

TEST_F(GoboImportTest, FilesOfAnotherVersionOrWithoutVersionAreRefusedUntouched)
{
    struct Case {
        int version;
        QString message;
    };
    // The other tests import version 3, so 2 and 4 are the nearest refused versions on either side
    // of it.
    for (const Case& c :
         {Case{2, "Gobo Library created with an earlier software version.\nIt is not possible to use this database."},
          Case{4, "Gobo Library created with an newer software version.\nIt is not possible to use this database."}}) {
        const QString path = makeSource(c.version, {{"New", "Rosco", {"1"}, 5}});
        const QByteArray before = fileHash(path);
        // Without clearing, the second case would still see the first one's message.
        prompts.clear();
        runImport(path);
        EXPECT_EQ(prompts.messages(), QStringList({c.message}));
        EXPECT_EQ(fileHash(path), before);
    }
    // This database has a GoboLib table but no VersionInfo, so it is the missing version that
    // stops the import, not a missing gobo table.
    const QString plain = dir.filePath("plain.glib");
    {
        auto db = SQLiteDatabase::create(plain);
        ASSERT_TRUE(db->CreateDatabase());
        ASSERT_TRUE(db->SQLExecute("CREATE TABLE GoboLib (rowID integer PRIMARY KEY, Title varchar)"));
        db->Close();
    }
    prompts.clear();
    runImport(plain);
    EXPECT_EQ(prompts.messages(), QStringList({"Unable to get Gobo Database version."}));
    EXPECT_TRUE(libraryGobos().isEmpty());
    EXPECT_EQ(refreshed, 0);
}

TEST_F(GoboImportTest, NewGobosAreAddedAndConflictsFollowTheAnswers)
{
    // The numbers at the end are time stamps. "Same" and "Same changed" share maker, reference and
    // stamp, so no question is asked and even the different title is ignored. Both 200 and 50
    // differ from the library's 100, so a newer and an older file entry each raise a conflict.
    addLibraryGobo({"Same", "Rosco", {"10"}, 100});
    addLibraryGobo({"Old A", "Rosco", {"20"}, 100});
    addLibraryGobo({"Old B", "Rosco", {"30"}, 100});
    // Marks a column that the file's gobos do not fill, to show below that replacing a gobo leaves
    // it alone.
    ASSERT_TRUE(library->SQLExecute("UPDATE GoboLib SET Reference = 'keep me'"));
    const QString oldUUID = value(*library, "SELECT UUID FROM GoboLib WHERE Title = 'Old A'");
    const QString path = makeSource(3, {{"Same changed", "Rosco", {"10"}, 100},
                                        {"New A", "Rosco", {"20"}, 200, "Cat"},
                                        {"New B", "Rosco", {"30"}, 50},
                                        {"Fresh", "Lee", {"99"}, 7, "Cat", QByteArray("\xff\xd8jpeg", 6)}});
    const QByteArray before = fileHash(path);
    // Answer 1 takes the file's gobo for the first conflict; answer 0 leaves the library's entry
    // as it is for the second.
    dialogs.answers = {1, 0};
    runImport(path);

    EXPECT_EQ(dialogs.asked, QStringList({"import:Old A|New A", "import:Old B|New B"}));
    EXPECT_EQ(libraryGobos(), QStringList({"Same:Rosco:100", "New A:Rosco:200", "Old B:Rosco:100", "Fresh:Lee:7"}));
    // Only "Fresh" counts as added. "New A" replaced an existing entry and is not in the number.
    EXPECT_EQ(prompts.messages(), QStringList({"1 Gobos added to Gobo Library."}));
    EXPECT_EQ(refreshed, 1);
    // The replaced gobo keeps its row: it is an update in place, not a deletion followed by an
    // insert.
    EXPECT_EQ(value(*library, "SELECT rowID FROM GoboLib WHERE Title = 'New A'"), "2");
    EXPECT_EQ(value(*library, "SELECT Reference || '/' || Catagory FROM GoboLib WHERE Title = 'New A'"), "keep me/Cat");
    // The stored UUID is neither the replaced entry's nor, as the next check shows, one from the
    // file.
    EXPECT_NE(value(*library, "SELECT UUID FROM GoboLib WHERE Title = 'New A'"), oldUUID);
    EXPECT_EQ(value(*library, "SELECT count(*) FROM GoboLib WHERE UUID LIKE 'SOURCEUUID%'"), "0");
    EXPECT_EQ(value(*library, "SELECT hex(Image) FROM GoboLib WHERE Title = 'Fresh'"), "FFD86A706567");
    EXPECT_EQ(fileHash(path), before);
}

// A gobo the file replaces is stored under a UUID of its own: an Edit Gobo
// made before, undone or redone, would store the gobo a second time, so it
// leaves the history.
TEST_F(GoboImportTest, AGoboTheFileReplacesEndsTheStepThatEditedIt)
{
    addLibraryGobo({"Old A", "Rosco", {"20"}, 100});
    auto gobo = std::make_shared<CGobo>(value(*library, "SELECT UUID FROM GoboLib"), library, "GoboLib");
    gobo->Title = "Edited";
    // Starts from an empty history, so the edit below is the sole step that CanUndo could report
    // afterwards.
    CommandHistory::ClearCommandHistory();
    ASSERT_TRUE(CommandHistory::ExecuteCommand(std::make_shared<CmdEditGobo>(gobo, [] {})));
    dialogs.answers = {1};
    // The edit changed only the title. The row still matches through maker "Rosco" and reference
    // 20, so the file's gobo meets the edited row and replaces it.
    runImport(makeSource(3, {{"New A", "Rosco", {"20"}, 200}}));
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(libraryGobos(), QStringList({"New A:Rosco:200"}));
}

// The import's own modal dialog: the user keeps the library's copy of the first conflict
// and ticks apply-to-all, so the second is settled the same way without a question.
TEST_F(GoboImportTest, TheImportConflictDialogItselfAsksOnceForAll)
{
    addLibraryGobo({"Old A", "Rosco", {"20"}, 100});
    addLibraryGobo({"Old B", "Rosco", {"30"}, 100});
    const QString path = makeSource(3, {{"New A", "Rosco", {"20"}, 200}, {"New B", "Rosco", {"30"}, 300}});
    // With no scripted instance set, the exchange opens its real dialogs.
    ILibraryConflictDialogs::setInstance(nullptr);
    int asked = 0;
    QString message;
    std::function<void()> answer = [&] {
        auto* d = qobject_cast<dlogImportGoboLibraryConflict*>(QApplication::activeModalWidget());
        if (!d)
            return;
        ++asked;
        message = d->StaticText1->text();
        QTest::mouseClick(d->radoAppLibrary, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10)); // on its mark
        d->chbxApplyToAll->setChecked(true);
        QTest::mouseClick(d->pushOK, Qt::LeftButton);
    };
    // Queued before the import because the modal dialog blocks runImport; the timer fires inside
    // the dialog's own event loop. It fires once, so a second question would find nobody to answer
    // it.
    QTimer::singleShot(0, answer);
    runImport(path);
    // The scripted dialogs go back in before the checks, so the fixture does not stay on the real
    // ones.
    ILibraryConflictDialogs::setInstance(&dialogs);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(message, "The Imported Library has a gobo/colour that is already in the Applications gobo library.");
    // Both file entries are newer (200 and 300 against 100), yet the library's stay: the user's
    // choice counts, not the time stamp.
    EXPECT_EQ(libraryGobos(), QStringList({"Old A:Rosco:100", "Old B:Rosco:100"}));
    // The refresh runs once per completed import, even when nothing was added or replaced.
    EXPECT_EQ(refreshed, 1);
}

TEST_F(GoboImportTest, CancelForAllLeavesLaterConflictsButStillAddsNewGobos)
{
    addLibraryGobo({"A", "Rosco", {"1"}, 1});
    addLibraryGobo({"B", "Rosco", {"2"}, 1});
    // Another maker's gobo that shares the non-empty second reference is the same gobo.
    addLibraryGobo({"C", "Lee", {"x", "R2"}, 1});
    const QString path = makeSource(3, {{"A2", "Rosco", {"1"}, 2},
                                        {"B2", "Rosco", {"2"}, 2},
                                        {"C2", "Apollo", {"y", "R2"}, 2},
                                        {"D", "Rosco", {"4"}, 2},
                                        {"D twin", "Rosco", {"4"}, 3}});
    // Answer 5 cancels this conflict and all later ones, so B and C are left without a question.
    // "D" has no match and is still added; "D twin" has the same maker and reference as the D just
    // added, so it does not become a second entry.
    dialogs.answers = {5};
    runImport(path);
    EXPECT_EQ(dialogs.asked, QStringList({"import:A|A2"}));
    EXPECT_EQ(libraryGobos(), QStringList({"A:Rosco:1", "B:Rosco:1", "C:Lee:1", "D:Rosco:2"}));
    EXPECT_EQ(prompts.messages(), QStringList({"1 Gobos added to Gobo Library."}));

    // Importing again: the twin now meets the gobo added before it, and a plain
    // "Imported Library" answer overwrites the other maker's entry.
    dialogs.asked.clear();
    // Here 2 keeps the library's entry and 1 takes the file's. One answer is used for each
    // conflict, in the order of the file's gobos.
    dialogs.answers = {2, 2, 1, 2};
    prompts.clear();
    runImport(path);
    EXPECT_EQ(dialogs.asked, QStringList({"import:A|A2", "import:B|B2", "import:C|C2", "import:D|D twin"}));
    EXPECT_EQ(libraryGobos(), QStringList({"A:Rosco:1", "B:Rosco:1", "C2:Apollo:2", "D:Rosco:2"}));
    // With nothing added the message about added gobos is left out; it does not appear with a
    // zero.
    EXPECT_EQ(prompts.messages(), QStringList());
}

TEST_F(GE, ShowReconciliationAddsMissingGobosAndSettlesConflicts)
{
    addLibraryGobo({"Lib A", "Rosco", {"1"}, 10});
    addLibraryGobo({"Lib B", "Rosco", {"2"}, 10});
    addLibraryGobo({"Lib C", "Rosco", {"3"}, 10});
    // Against the library's stamp of 10, A is newer with 20 and B older with 5, so both are asked.
    // C has the same stamp and is skipped although its title differs.
    addShowGobo({"Show A", "Rosco", {"1"}, 20});
    addShowGobo({"Show B", "Rosco", {"2"}, 5});
    addShowGobo({"Show C", "Rosco", {"3"}, 10});
    addShowGobo({"New 1", "GAM", {"7"}, 1, "Breakup"});
    // The twin finds "New 1", already added in this pass with the same stamp, so it is neither
    // added nor asked about. That is why four unknown show gobos lead to three additions.
    addShowGobo({"New 1 twin", "GAM", {"7"}, 1});
    addShowGobo({"New 2", "GAM", {"8"}, 1});
    addShowGobo({"New 3", "GAM", {"", "", "", "9"}, 1});
    const QString libraryUUID = value(*library, "SELECT UUID FROM GoboLib WHERE Title = 'Lib B'");
    // For a show, 1 sends its version to the library and 2 brings the library's version into the
    // show.
    dialogs.answers = {1, 2};
    {
        ScopedPrompts scoped(prompts);
        GoboLibraryExchange::ProcessShowGoboDatabase(*this);
    }
    EXPECT_EQ(dialogs.asked, QStringList({"show:Lib A|Show A", "show:Lib B|Show B"}));
    // Show A's version went to the library, the library's B to the show.
    EXPECT_EQ(libraryGobos(),
              QStringList({"Show A:Rosco:20", "Lib B:Rosco:10", "Lib C:Rosco:10", "New 1:GAM:1", "New 2:GAM:1", "New 3:GAM:1"}));
    EXPECT_EQ(showGobos(), QStringList({"Show A:Rosco:20", "Lib B:Rosco:10", "Show C:Rosco:10", "New 1:GAM:1", "New 1 twin:GAM:1",
                                        "New 2:GAM:1", "New 3:GAM:1"}));
    EXPECT_EQ(value(*library, "SELECT Catagory FROM GoboLib WHERE Title = 'New 1'"), "Breakup");
    // The show's copy gets a UUID different from the library's, while the library's entry keeps
    // its own.
    EXPECT_NE(value(*show.db, "SELECT UUID FROM Gobo_GoboLib WHERE Title = 'Lib B'"), libraryUUID);
    EXPECT_EQ(value(*library, "SELECT UUID FROM GoboLib WHERE Title = 'Lib B'"), libraryUUID);
    // Only the rewritten copy of B changes the show. Storing Show A and the new gobos writes to
    // the library and leaves the show unmarked.
    EXPECT_EQ(dirty, 1);
    EXPECT_EQ(prompts.messages(), QStringList({"3 Gobos added to Gobo Library."}));
    // A depth of zero on both databases shows that each transaction the pass opened has been
    // ended.
    EXPECT_EQ(show.db->TransactionDepth(), 0);
    EXPECT_EQ(library->TransactionDepth(), 0);

    // Opened again: everything agrees now.
    dialogs.asked.clear();
    prompts.clear();
    ScopedPrompts scoped(prompts);
    // A second pass finds equal stamps for every pair, including the twin, so there is nothing to
    // ask, add or report.
    GoboLibraryExchange::ProcessShowGoboDatabase(*this);
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(GE, ShowReconciliationApplyToAllTakesTheLibraryWithoutAskingAgain)
{
    for (int i = 1; i <= 3; ++i) {
        addLibraryGobo({"Lib " + QString::number(i), "Rosco", {QString::number(i)}, 10});
        addShowGobo({"Show " + QString::number(i), "Rosco", {QString::number(i)}, 20});
    }
    // Answer 4 takes the library's version for this and all remaining conflicts, so one answer
    // serves three gobos.
    dialogs.answers = {4};
    ScopedPrompts scoped(prompts);
    GoboLibraryExchange::ProcessShowGoboDatabase(*this);
    EXPECT_EQ(dialogs.asked.size(), 1);
    // The library's copies are older, 10 against 20, and still replace the show's, because the
    // answer decides the direction.
    EXPECT_EQ(showGobos(), QStringList({"Lib 1:Rosco:10", "Lib 2:Rosco:10", "Lib 3:Rosco:10"}));
    // The show is marked once for each rewritten copy, not once for the whole pass.
    EXPECT_EQ(dirty, 3);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The show copy counts as written once the library's version was taken for it,
// also when the show refuses the rewrite: its message is shown, the copy stays.
TEST_F(GE, ARefusedRewriteOfTheShowCopyIsShownAndStillMarksTheShowChanged)
{
    addLibraryGobo({"Lib A", "Rosco", {"1"}, 10});
    addShowGobo({"Show A", "Rosco", {"1"}, 20});
    show.exec("CREATE TRIGGER refuse BEFORE UPDATE ON Gobo_GoboLib BEGIN SELECT RAISE(ABORT, 'show rewrite refused'); END");
    dialogs.answers = {2};
    ScopedPrompts scoped(prompts);
    GoboLibraryExchange::ProcessShowGoboDatabase(*this);
    EXPECT_EQ(dialogs.asked, QStringList({"show:Lib A|Show A"}));
    EXPECT_EQ(prompts.messages(), QStringList({"show rewrite refused"}));
    EXPECT_EQ(showGobos(), QStringList({"Show A:Rosco:20"}));
    EXPECT_EQ(dirty, 1);
    // The aborted update must not leave its transaction open, or later writes to the show would
    // land inside it.
    EXPECT_EQ(show.db->TransactionDepth(), 0);
}

// Another program holds a read on the file that a reconciliation or a removal
// writes, past the busy wait: the write is refused and said so, nothing counts
// or logs it as done, and once the read is over the same step takes it once.
TEST_F(GE, AWriteThatAnotherProgramsReadRefusesIsToldAndGoesInOnceLater)
{
    // Each step gives its name, a flag that is true when the library is written and false for the
    // show, the setup, the action, the expected prompts and log lines, a reader, and what that
    // reader returns after the refused run and after the repeat.
    RunHeldReadSteps(
        {
            {"the library's version taken for the show's copy",
             false,
             [&] {
                 addLibraryGobo({"Lib A", "Rosco", {"1"}, 10});
                 addShowGobo({"Show A", "Rosco", {"1"}, 20});
                 // Two answers are needed for one gobo: the refused run leaves the conflict in
                 // place, so the repeat asks again.
                 dialogs.answers = {2, 2};
             },
             [&] { GoboLibraryExchange::ProcessShowGoboDatabase(*this); },
             {"database is locked"},
             {"Database Commit Error : database is locked"},
             [&] { return showGobos(); },
             {"Show A:Rosco:20"},
             {"Lib A:Rosco:10"}},
            {"the show's version taken for the library's",
             true,
             [&] {
                 addLibraryGobo({"Lib A", "Rosco", {"1"}, 10});
                 addShowGobo({"Show A", "Rosco", {"1"}, 20});
                 dialogs.answers = {1, 1};
             },
             [&] { GoboLibraryExchange::ProcessShowGoboDatabase(*this); },
             {"database is locked"},
             {},
             [&] { return libraryGobos(); },
             {"Lib A:Rosco:10"},
             {"Show A:Rosco:20"}},
            // No "1 Gobos added to Gobo Library." for the refused one.
            {"a gobo the library lacks",
             true,
             [&] {
                 addShowGobo({"New", "GAM", {"7"}, 1});
             },
             [&] { GoboLibraryExchange::ProcessShowGoboDatabase(*this); },
             {"database is locked"},
             {},
             [&] { return libraryGobos(); },
             {},
             {"New:GAM:1"}},
            {"removal of an unused gobo",
             false,
             [&] {
                 // A refused removal shows the user no message; only the log line tells of it.
                 addShowGobo({"Unused", "Rosco", {"9"}, 1});
             },
             [&] { GoboLibraryExchange::RemoveUnusedGobosFromShowGoboDatabase(*this); },
             {},
             {"Database Commit Error : database is locked"},
             [&] { return showGobos(); },
             {"Unused:Rosco:1"},
             {}},
        },
        *library, [&] {
            // Empties both gobo tables, so the rows of one step cannot match or conflict with
            // those of another.
            show.exec("DELETE FROM Gobo_GoboLib");
            ASSERT_TRUE(library->SQLExecute("DELETE FROM GoboLib"));
        });
}

TEST_F(GE, RefusedWritesAreShownAndTheWorkGoesOn)
{
    // The refused gobo comes first, so the second one reaching the library proves that the pass
    // went on after the failure.
    addShowGobo({"Refused", "Rosco", {"1"}, 1});
    addShowGobo({"Accepted", "Rosco", {"2"}, 1});
    ASSERT_TRUE(library->SQLExecute("CREATE TRIGGER refuse BEFORE INSERT ON GoboLib WHEN NEW.Title = 'Refused' "
                                    "BEGIN SELECT RAISE(ABORT, 'no room'); END"));
    {
        ScopedPrompts scoped(prompts);
        GoboLibraryExchange::ProcessShowGoboDatabase(*this);
    }
    EXPECT_EQ(libraryGobos(), QStringList({"Accepted:Rosco:1"}));
    // An ASSERT, because the next lines index both messages. The refusal comes first and the count
    // follows at the end, with the refused gobo left out of it.
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_TRUE(prompts.messages()[0].contains("no room"));
    EXPECT_EQ(prompts.messages()[1], "1 Gobos added to Gobo Library.");

    // Two library rows named by one position: a refused copy of the first does not stop the second.
    ASSERT_TRUE(library->SQLExecute("DELETE FROM GoboLib"));
    // Both rows answer to maker "Lee" and reference 7: the first through Reference1, the second
    // through Reference2.
    addLibraryGobo({"First", "Lee", {"7"}, 1});
    addLibraryGobo({"Second", "Lee", {"x", "7"}, 1});
    show.exec("CREATE TRIGGER refuse BEFORE INSERT ON Gobo_GoboLib WHEN NEW.Title = 'First' "
              "BEGIN SELECT RAISE(ABORT, 'show full'); END");
    show.exec("DELETE FROM Gobo_GoboLib");
    prompts.clear();
    ScopedPrompts scoped(prompts);
    GoboLibraryExchange::AddGoboToShowDB(*this, "Lee", "7", false);
    EXPECT_EQ(showGobos(), QStringList({"Second:Lee:1"}));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].contains("show full"));
    // A refused new copy does not mark the show, so only "Second" counts. This differs from a
    // refused rewrite of an existing copy, which does mark it.
    EXPECT_EQ(dirty, 1);
}

TEST_F(GE, CopyIntoTheShowFollowsTheLibraryAndShowLookups)
{
    addLibraryGobo({"Star", "Rosco", {"77"}, 1, "", QByteArray("img")});
    addLibraryGobo({"Other maker", "Lee", {"L1", "", "77"}, 2}); // R in its Reference3
    addLibraryGobo({"Not named", "Lee", {"77"}, 3});             // another maker's Reference1 does not count
    {
        ScopedPrompts scoped(prompts);
        // An empty maker or an empty reference ends the copy before anything is looked up, even
        // though reference 77 exists in the library.
        GoboLibraryExchange::AddGoboToShowDB(*this, "", "77", false);
        GoboLibraryExchange::AddGoboToShowDB(*this, "Rosco", "", false);
        EXPECT_TRUE(showGobos().isEmpty());
        GoboLibraryExchange::AddGoboToShowDB(*this, "Rosco", "77", false);
    }
    EXPECT_EQ(showGobos(), QStringList({"Star:Rosco:1", "Other maker:Lee:2"}));
    // One mark for each copied gobo: a single call brought in both rows that answer to 77.
    EXPECT_EQ(dirty, 2);
    EXPECT_EQ(
        value(*show.db, "SELECT hex(Image) || '/' || ifnull(InternalMatchFlag, 'null') FROM Gobo_GoboLib WHERE Title = 'Star'"),
        QString(QByteArray("img").toHex().toUpper()) + "/null");

    // Held copies are not copied again; a rewrite refreshes only the first one, with a new UUID.
    const QString uuid = value(*show.db, "SELECT UUID FROM Gobo_GoboLib WHERE Title = 'Star'");
    // Gives all library rows a new stamp, so a rewritten copy can be told from an untouched one by
    // its 9.
    ASSERT_TRUE(library->SQLExecute("UPDATE GoboLib SET TimeStamp = 9"));
    // With false a held copy stays as it is, although its stamp now differs from the library's.
    GoboLibraryExchange::AddGoboToShowDB(*this, "Rosco", "77", false);
    EXPECT_EQ(dirty, 2);
    // With true "Star" is rewritten and takes the stamp 9, while "Other maker" keeps its 2, so the
    // show is marked one more time.
    GoboLibraryExchange::AddGoboToShowDB(*this, "Rosco", "77", true);
    EXPECT_EQ(showGobos(), QStringList({"Star:Rosco:9", "Other maker:Lee:2"}));
    EXPECT_NE(value(*show.db, "SELECT UUID FROM Gobo_GoboLib WHERE Title = 'Star'"), uuid);
    EXPECT_EQ(dirty, 3);
}

TEST_F(GE, AnEditedLibraryEntryRefreshesOnlyItsCopyInTheShow)
{
    addLibraryGobo({"Edited", "Rosco", {"A1", "A2", "A3"}, 50, "LibCat"});
    // "Copy" shares only its third reference with the edited entry, which is enough. "Foreign" has
    // A1 but another maker and must stay unchanged.
    addShowGobo({"Copy", "Rosco", {"x", "y", "A3", "", "R5"}, 10, "ShowCat"});
    addShowGobo({"Foreign", "Lee", {"A1"}, 10});
    // Sets values the refresh must leave alone; they are read back in the last check.
    ASSERT_TRUE(show.db->SQLExecute("UPDATE Gobo_GoboLib SET Size5 = 'keep', InternalMatchFlag = 1"));
    const QString uuid = value(*show.db, "SELECT UUID FROM Gobo_GoboLib WHERE Title = 'Copy'");

    ScopedPrompts scoped(prompts);
    GoboLibraryExchange::UpdateGoboInShowDB(*this, "Lee", "A1");   // not the library's maker
    GoboLibraryExchange::UpdateGoboInShowDB(*this, "Rosco", "R5"); // only references 1 to 4 are searched
    EXPECT_EQ(dirty, 0);
    // The entry is found in the library by A1, then its references are compared with the show's
    // copies, where A3 leads to "Copy".
    GoboLibraryExchange::UpdateGoboInShowDB(*this, "Rosco", "A1");
    EXPECT_EQ(dirty, 1);
    EXPECT_EQ(showGobos(), QStringList({"Edited:Rosco:50", "Foreign:Lee:10"}));
    // The refresh takes over references 1 to 3, title and stamp, but keeps the show's category,
    // fifth pair, match flag and UUID. An AddGoboToShowDB rewrite, in contrast, gives the copy a
    // new UUID.
    EXPECT_EQ(value(*show.db, "SELECT Reference1 || Reference2 || Reference3 || '/' || Catagory || '/' || Reference5 || '/' || "
                              "Size5 || '/' || InternalMatchFlag || '/' || UUID FROM Gobo_GoboLib WHERE rowID = 1"),
              "A1A2A3/ShowCat/R5/keep/1/" + uuid);
}

TEST_F(GE, ADefaultLoadCopiedIntoTheShowBringsItsGobos)
{
    addLibraryGobo({"Star", "Rosco", {"77"}, 1});
    addLibraryGobo({"Red", "Lee", {"106"}, 1});
    addLibraryGobo({"Beyond", "Rosco", {"88"}, 1});
    // Gobo wheel 1 uses two positions: the first names 77, the second has a maker but no ID, and
    // the third holds 88 outside the count. Colour wheel 3 names its gobo at position 32, the last
    // one in use.
    ASSERT_TRUE(profiles->SQLExecute(
        "INSERT INTO WheelLoad (WheelLoad_Name, WheelLoad_ProfileName, WheelLoad_ProfileRowID, GoboLoad_Wh1_NumPositions, "
        "GoboLoad_Wh1_Pos1_Man, GoboLoad_Wh1_Pos1_ID, GoboLoad_Wh1_Pos2_Man, GoboLoad_Wh1_Pos2_ID, GoboLoad_Wh1_Pos3_Man, "
        "GoboLoad_Wh1_Pos3_ID, ColourLoad_Wh3_NumPositions, ColourLoad_Wh3_Pos32_Man, ColourLoad_Wh3_Pos32_ID, UUID) VALUES "
        "('Factory', 'Spot', 4, 2, 'Rosco', '77', 'Rosco', '', 'Rosco', '88', 32, 'Lee', '106', 'LIBLOAD')"));
    ScopedPrompts scoped(prompts);
    EXPECT_TRUE(GoboLibraryExchange::CopyLoadFromProfileToShow(*this, "LIBLOAD", "Standard", false));
    // The load row is copied whole, so position 3 still names 88 although that gobo is not brought
    // along. Only the name and the UUID become new.
    EXPECT_EQ(value(*show.db, "SELECT WheelLoad_Name || '/' || WheelLoad_ProfileName || '/' || WheelLoad_ProfileRowID || '/' || "
                              "GoboLoad_Wh1_Pos3_ID FROM WheelLoad"),
              "Standard/Spot/4/88");
    EXPECT_NE(value(*show.db, "SELECT UUID FROM WheelLoad"), "LIBLOAD");
    // Position 3 lies beyond the wheel's two positions in use.
    EXPECT_EQ(showGobos(), QStringList({"Star:Rosco:1", "Red:Lee:1"}));
    // The exact number of marks is left open here, since both the load and its gobos are written.
    EXPECT_GE(dirty, 1);
    EXPECT_EQ(value(*profiles, "SELECT WheelLoad_Name || UUID FROM WheelLoad"), "FactoryLIBLOAD");
    EXPECT_TRUE(prompts.messages().isEmpty());

    const int before = dirty;
    // An unknown UUID gives false and one message, and neither adds a load row nor marks the show.
    EXPECT_FALSE(GoboLibraryExchange::CopyLoadFromProfileToShow(*this, "NOSUCHLOAD", "Standard", true));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("Unable to create wheel load entry.\n"));
    EXPECT_EQ(value(*show.db, "SELECT count(*) FROM WheelLoad"), "1");
    EXPECT_EQ(dirty, before);
}

TEST_F(GE, RemovingUnusedGobosKeepsEveryGoboALoadNames)
{
    addShowGobo({"In load", "Rosco", {"1"}, 1});
    addShowGobo({"In profile load", "Rosco", {"x", "2"}, 1});
    addShowGobo({"Beyond count", "Rosco", {"3"}, 1});
    addShowGobo({"No maker", "", {"4"}, 1});
    addShowGobo({"Unused", "Rosco", {"5"}, 1});
    addShowGobo({"Wrong maker", "Lee", {"1"}, 1});
    // The first wheel's maker is written "rosco", so letter case does not matter for removal.
    // Wheel 2 has no position count, yet the gobo at its position 15 is kept, unlike when a load
    // is copied. The load's empty maker with ID 4 protects the gobo that has no maker.
    show.exec("INSERT INTO WheelLoad (WheelLoad_Name, GoboLoad_Wh1_NumPositions, GoboLoad_Wh1_Pos1_Man, GoboLoad_Wh1_Pos1_ID, "
              "GoboLoad_Wh2_Pos15_Man, GoboLoad_Wh2_Pos15_ID, EffectLoad_Wh3_Pos2_Man, EffectLoad_Wh3_Pos2_ID, UUID) VALUES "
              "('L', 1, 'rosco', '1', 'Rosco', '3', '', '4', 'SHOWLOAD')");
    // Loads in the profile table count as well, and the ID may stand in any reference of the gobo:
    // here 2 is its second.
    show.exec("INSERT INTO Profile_WheelLoad (WheelLoad_Name, ColourLoad_Wh1_Pos30_Man, ColourLoad_Wh1_Pos30_ID, UUID) VALUES "
              "('P', 'Rosco', '2', 'PROFLOAD')");
    DebugLog::Capture log;
    GoboLibraryExchange::RemoveUnusedGobosFromShowGoboDatabase(*this);
    // "Wrong maker" has reference 1 like "In load" but belongs to Lee, and no load names that
    // pair, so it goes together with "Unused".
    EXPECT_EQ(showGobos(), QStringList({"In load:Rosco:1", "In profile load:Rosco:1", "Beyond count:Rosco:1", "No maker::1"}));
    EXPECT_EQ(log.lines(),
              QStringList({"RemoveUnusedGobosFromShowGoboDatabase - Removed Unused Gobo from show : Rosco Unused",
                           "RemoveUnusedGobosFromShowGoboDatabase - Removed Unused Gobo from show : Lee Wrong maker"}));

    // With both load tables empty no gobo is named any more, so the same call now removes those it
    // kept before.
    show.exec("DELETE FROM WheelLoad");
    show.exec("DELETE FROM Profile_WheelLoad");
    GoboLibraryExchange::RemoveUnusedGobosFromShowGoboDatabase(*this);
    EXPECT_TRUE(showGobos().isEmpty());
}

TEST_F(GE, ALoadWithoutAUUIDStillKeepsItsGobos)
{
    // The key goes into the SQL as text, so the first round stores a real NULL and the second an
    // empty string. Either way the load has to protect its gobo.
    for (const char* key : {"NULL", "''"}) {
        SCOPED_TRACE(key);
        show.exec("DELETE FROM Gobo_GoboLib");
        show.exec("DELETE FROM WheelLoad");
        addShowGobo({"Named", "Rosco", {"1"}, 1});
        addShowGobo({"Unused", "Rosco", {"5"}, 1});
        show.exec(QStringLiteral("INSERT INTO WheelLoad (WheelLoad_Name, GoboLoad_Wh1_NumPositions, GoboLoad_Wh1_Pos1_Man, "
                                 "GoboLoad_Wh1_Pos1_ID, UUID) VALUES ('L', 1, 'Rosco', '1', %1)")
                      .arg(QLatin1String(key)));
        GoboLibraryExchange::RemoveUnusedGobosFromShowGoboDatabase(*this);
        EXPECT_EQ(showGobos(), QStringList{"Named:Rosco:1"});
    }
}

// Every entry judged unused gets its removal line, whether or not the show let
// it go; each deletion stands by itself.
TEST_F(GE, EachUnusedGoboIsLoggedAsRemovedWhetherOrNotItsDeletionWent)
{
    const QString removed = "RemoveUnusedGobosFromShowGoboDatabase - Removed Unused Gobo from show : Rosco ";
    struct Case {
        const char* refused; // the title whose deletion the show refuses
        QStringList left;
    };
    // The refusal falls on the middle, the first and the last gobo in turn, so a failure at any
    // place must not stop the other deletions.
    const Case cases[] = {{"B", {"B:Rosco:1"}}, {"A", {"A:Rosco:1"}}, {"C", {"C:Rosco:1"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        show.exec("DELETE FROM Gobo_GoboLib");
        for (const char* title : {"A", "B", "C"})
            addShowGobo({title, "Rosco", {title}, 1});
        show.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON Gobo_GoboLib WHEN OLD.Title = '%1' "
                                 "BEGIN SELECT RAISE(ABORT, 'locked'); END")
                      .arg(QLatin1String(c.refused)));
        DebugLog::Capture log;
        GoboLibraryExchange::RemoveUnusedGobosFromShowGoboDatabase(*this);
        // Dropped within each round: the next one creates a trigger of the same name, and this one
        // would also refuse the clearing delete for the gobo still there.
        show.exec("DROP TRIGGER refuse");
        EXPECT_EQ(showGobos(), c.left);
        EXPECT_EQ(log.lines(), QStringList({removed + "A", removed + "B", removed + "C"}));
        EXPECT_EQ(show.db->TransactionDepth(), 0);
    }
}

// A row without a UUID is loaded as an empty entry: unused, its deletion does
// nothing, and its line names no maker or title.
TEST_F(GE, AGoboRowWithoutAUUIDIsLoggedAsAnEmptyEntryAndStays)
{
    addShowGobo({"Keyless", "Rosco", {"1"}, 1});
    // Runs before "Keyed" is added, so the update takes the UUID from the first row alone.
    show.exec("UPDATE Gobo_GoboLib SET UUID = ''");
    addShowGobo({"Keyed", "Lee", {"2"}, 1});
    DebugLog::Capture log;
    GoboLibraryExchange::RemoveUnusedGobosFromShowGoboDatabase(*this);
    EXPECT_EQ(showGobos(), QStringList({"Keyless:Rosco:1"}));
    // The first line ends in two spaces: maker and title are both empty, and the space between
    // them remains.
    EXPECT_EQ(log.lines(), QStringList({"RemoveUnusedGobosFromShowGoboDatabase - Removed Unused Gobo from show :  ",
                                        "RemoveUnusedGobosFromShowGoboDatabase - Removed Unused Gobo from show : Lee Keyed"}));
}

TEST_F(GE, RemovingUnusedGobosDeletesNothingWhenTheLoadsCannotBeRead)
{
    addShowGobo({"Kept", "Rosco", {"1"}, 1});
    // With one of the two load tables gone it is unknown which gobos are named. The removal then
    // gives up as a whole and does not rely on the remaining table.
    show.exec("DROP TABLE Profile_WheelLoad");
    DebugLog::Capture log;
    GoboLibraryExchange::RemoveUnusedGobosFromShowGoboDatabase(*this);
    EXPECT_EQ(showGobos(), QStringList({"Kept:Rosco:1"}));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('|').toStdString();

    // A select of the entries that fails is logged with its statement.
    show.exec("ALTER TABLE Gobo_GoboLib RENAME TO GobosElsewhere");
    // The same capture is still running, so a single expected line also confirms that the first
    // call logged nothing.
    GoboLibraryExchange::RemoveUnusedGobosFromShowGoboDatabase(*this);
    EXPECT_EQ(log.lines(), QStringList({"ERROR SQLSelect : SELECT * FROM Gobo_GoboLib ErrorCode : 1 Message: no such table: "
                                        "Gobo_GoboLib"}));
}

} // namespace

namespace {

TEST_F(LibraryExchangeFixture, ALoadsPositionsInUseBringTheirGobosOnce)
{
    addLibraryGobo({"Star", "Rosco", {"77"}, 1});
    ScopedPrompts scoped(prompts);
    // A null load is accepted and leaves the show as it is.
    GoboLibraryExchange::CopyGobosForLoadToShowDB(*this, nullptr);
    CWheelLoad load;
    load.GoboLoad_Wh1_NumPositions = 25; // more than the wheel holds: the extra positions read empty
    // The arguments are value, position and wheel: this names the gobo at position 20 of gobo
    // wheel 1.
    load.SetGoboManufacturer("Rosco", 20, 1);
    load.SetGoboID("77", 20, 1);
    // The effect wheel names the same gobo again. By then the show holds a copy, so it is not
    // added twice and the show is marked once.
    load.EffectLoad_Wh2_NumPositions = 1;
    load.SetEffectManufacturer("Rosco", 1, 2);
    load.SetEffectID("77", 1, 2);
    load.ColourLoad_Wh1_NumPositions = 1;
    load.SetColourManufacturer("Rosco", 1, 1); // no ID: skipped
    GoboLibraryExchange::CopyGobosForLoadToShowDB(*this, &load);
    EXPECT_EQ(showGobos(), QStringList({"Star:Rosco:1"}));
    EXPECT_EQ(dirty, 1);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

} // namespace

namespace {

// The rules side by side on one library: which rows each lookup returns for a gobo.
class GoboMatchingRulesTest : public LibraryExchangeFixture {
protected:
    // The base set-up has to run first, because it provides the library the rows go into.
    void SetUp() override
    {
        LibraryExchangeFixture::SetUp();
        // R1 stands in Reference1 of A and Reference10 of E, and X2 in Reference2 of B and
        // Reference3 of D. This lets a result show which columns a lookup searches and where it
        // insists on the maker.
        addLibraryGobo({"A", "Rosco", {"R1"}, 1});
        addLibraryGobo({"B", "Lee", {"", "X2"}, 1});
        addLibraryGobo({"C", "Rosco", {""}, 1});
        addLibraryGobo({"D", "Lee", {"", "", "X2"}, 1});
        addLibraryGobo({"E", "Lee", {"Q", "", "", "", "", "", "", "", "", "R1"}, 1});
        // Inserted by plain SQL so that the references stay NULL. C has an empty string there,
        // which SQL equality treats differently.
        ASSERT_TRUE(
            library->SQLExecute("INSERT INTO GoboLib (Title, Manufacturer, UUID) VALUES ('N', 'Rosco', 'n')")); // NULL refs
    }
    // Walks the record set to its end, so it cannot be read again afterwards. A null record set
    // gives an empty list, just like one without rows.
    QStringList titles(const RecordSetPtr& rs)
    {
        QStringList out;
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->Field("Title")->StringValue();
        return out;
    }
    // A gobo as the show holds it, read back as a row.
    RecordSetPtr showRow(const Gobo& g)
    {
        // Leaves one row in the table, so the returned record set stands on the gobo just added.
        show.exec("DELETE FROM Gobo_GoboLib");
        addShowGobo(g);
        return show.db->SQLSelect("SELECT * FROM Gobo_GoboLib");
    }
};

TEST_F(GoboMatchingRulesTest, MergeAndReconciliationLookup)
{
    // E also holds R1, but in Reference10, which this lookup does not compare.
    EXPECT_EQ(titles(GoboLibraryExchange::SelectLibraryMatches(*library, *showRow({"q", "Rosco", {"R1"}, 0}))),
              QStringList({"A"}));
    // A non-empty second reference matches any maker's, in the same column only.
    EXPECT_EQ(titles(GoboLibraryExchange::SelectLibraryMatches(*library, *showRow({"q", "Apollo", {"Z", "X2"}, 0}))),
              QStringList({"B"}));
    // An empty first reference matches the maker's empty one, not a missing one.
    EXPECT_EQ(titles(GoboLibraryExchange::SelectLibraryMatches(*library, *showRow({"q", "Rosco", {""}, 0}))), QStringList({"C"}));
    // The maker is compared with its letter case, unlike in the removal of unused gobos.
    EXPECT_EQ(titles(GoboLibraryExchange::SelectLibraryMatches(*library, *showRow({"q", "rosco", {"R1"}, 0}))), QStringList());
}

TEST_F(GoboMatchingRulesTest, CopyIntoTheShowLookups)
{
    // A matches by maker and Reference1. E belongs to Lee but still matches, because references
    // after the first are compared without the maker.
    EXPECT_EQ(titles(GoboLibraryExchange::SelectLibraryGobosForItem(*library, "Rosco", "R1")), QStringList({"A", "E"}));
    EXPECT_EQ(titles(GoboLibraryExchange::SelectLibraryGobosForItem(*library, "Lee", "X2")), QStringList({"B", "D"}));
    // E has Q as its first reference, but for that column the maker must agree and E's is Lee.
    EXPECT_EQ(titles(GoboLibraryExchange::SelectLibraryGobosForItem(*library, "Rosco", "Q")), QStringList());

    auto e = library->SQLSelect("SELECT * FROM GoboLib WHERE Title = 'E'");
    show.exec("DELETE FROM Gobo_GoboLib");
    addShowGobo({"copy by ref10", "Other", {"", "", "", "", "", "", "", "", "", "R1"}, 0});
    addShowGobo({"copy by ref1", "Rosco", {"Q"}, 0});
    addShowGobo({"crosswise", "Rosco", {"R1"}, 0});
    // References are compared column by column with E: R1 counts in Reference10 for any maker, Q
    // in Reference1 for the maker passed in, which is not E's own. "crosswise" has R1 in
    // Reference1, where E has Q, and is left out.
    EXPECT_EQ(titles(GoboLibraryExchange::SelectShowCopies(*show.db, "Rosco", *e)),
              QStringList({"copy by ref10", "copy by ref1"}));
}

TEST_F(GoboMatchingRulesTest, RefreshAfterAnEditLookups)
{
    // The maker holds for every reference, and only references 1 to 4 are searched.
    EXPECT_EQ(titles(GoboLibraryExchange::SelectEditedLibraryGobo(*library, "Lee", "X2")), QStringList({"B", "D"}));
    // B and D have X2 but belong to Lee. The copy lookup would accept them for another maker; this
    // one does not.
    EXPECT_EQ(titles(GoboLibraryExchange::SelectEditedLibraryGobo(*library, "Rosco", "X2")), QStringList());
    // E is Lee's and holds R1, but in Reference10, beyond the four columns searched.
    EXPECT_EQ(titles(GoboLibraryExchange::SelectEditedLibraryGobo(*library, "Lee", "R1")), QStringList());

    // A library row without references names no copy, so no unrelated copy is overwritten.
    auto n = library->SQLSelect("SELECT * FROM GoboLib WHERE Title = 'N'");
    show.exec("DELETE FROM Gobo_GoboLib");
    addShowGobo({"unrelated", "Rosco", {""}, 0});
    EXPECT_EQ(GoboLibraryExchange::SelectShowCopiesToRefresh(*show.db, "Rosco", *n), nullptr);
}

} // namespace

namespace {

// The real dialog on opening a show whose gobo is older than the library's.
TEST_F(GE, OpeningAShowAsksTheGoboDialogWithTheNewerLibraryCopyPreselected)
{
    addLibraryGobo({"Lib", "Rosco", {"1"}, 20});
    addShowGobo({"Show", "Rosco", {"1"}, 10});
    ILibraryConflictDialogs::setInstance(nullptr); // the modal dialogs themselves
    QString message;
    bool libraryPreselected = false;
    int okLeft = 0;
    // Queued first, since the dialog blocks the call below. The values are read before the click
    // on OK, while the dialog is still open.
    QTimer::singleShot(0, [&] {
        auto* d = dlogGoboLibraryConflict::ImplicitInstance();
        message = d->StaticText1->text();
        libraryPreselected = d->radoAppLibrary->isChecked();
        okLeft = d->pushOK->x();
        // No radio button is touched, so OK confirms the preselected choice and the library's
        // newer gobo, 20 against 10, replaces the show's.
        d->pushOK->click();
    });
    ScopedPrompts scoped(prompts);
    GoboLibraryExchange::ProcessShowGoboDatabase(*this);
    EXPECT_EQ(message, "The show has a gobo/colour that is already in the Applications gobo library.");
    EXPECT_TRUE(libraryPreselected);
    // Fixes the horizontal place of the OK button, so a change in the dialog's layout shows up
    // here.
    EXPECT_EQ(okLeft, 408);
    EXPECT_EQ(showGobos(), QStringList{"Lib:Rosco:20"});
    ILibraryConflictDialogs::setInstance(&dialogs);
}

} // namespace
