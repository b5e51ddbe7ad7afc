/*
 * Checks how the program makes its working copies, finds those an ended run left behind, and saves
 * or trashes them. The tests run the App singleton against real files, with the data folder moved
 * into a temporary directory and scripted answers standing in for the user. The first fixture
 * covers making copies, the trash and the lock that decides who owns the shared folder. The second
 * builds on it: it takes that lock, leaves files in the folder and then calls CheckForTempFile.
 * The folder must be redirected before WorkingFolder is used, and answers queued before the call
 * that asks for them.
 */
#include "app/App.h"
#include "common/WorkingFolder.h"
#include "platform/runtime/CrashFile.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class WorkingCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The variable is set before the reset, so the folder worked out next lies under this
        // test's own directory.
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
        WorkingFolder::ResetForTests();
    }
    // Runs before the members are destroyed, so the folder's lock is given up while the temporary
    // directory still exists.
    void TearDown() override { WorkingFolder::ResetForTests(); }

    // The name may contain folders, which must already exist. An existing file is overwritten, and
    // the bytes are on disk on return because the local QFile closes itself.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = home.path() + "/" + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    QTemporaryDir home;
    ScriptedPrompts prompts;
    // Declared after the prompts it refers to, so it is destroyed first and never outlives them.
    ScopedPrompts scoped{prompts};
};

TEST_F(WorkingCopyTest, CreateTempFileNamesAnUntouchedCopyInTheWorkingFolder)
{
    auto first = App::instance().CreateTempFile("Untitled");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "Untitled.orv");
    EXPECT_EQ(first->Parent().NativePath(), WorkingFolder::SharedPath());
    EXPECT_FALSE(first->Exists());
    // Only a path is handed out and nothing is created, so asking again for the same name gives
    // the same path, not a numbered one.
    EXPECT_EQ(App::instance().CreateTempFile("Untitled")->NativePath(), first->NativePath());
}

TEST_F(WorkingCopyTest, EmptyNameIsRefusedAndCreatesNoFolder)
{
    EXPECT_FALSE(App::instance().CreateTempFile(""));
    EXPECT_EQ(prompts.messages(), QStringList{"No name for New file."});
}

TEST_F(WorkingCopyTest, CopyKeepsTheNameAndMakesReadOnlySourcesEditable)
{
    const QString src = writeFile("Hamlet.orv", "show bytes");
    // Reading is the only right left on the source, so a copy that merely took over its
    // permissions would fail the writable check below.
    QFile::setPermissions(src, QFileDevice::ReadOwner);
    auto copy = App::instance().CopyToTempFile(FolderItem(src));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Hamlet.orv");
    QFile f(copy->NativePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "show bytes");
    EXPECT_TRUE(QFileInfo(copy->NativePath()).isWritable());
    EXPECT_FALSE(QFileInfo(src).permissions() & QFileDevice::WriteOwner) << "the user's file is untouched";
}

TEST_F(WorkingCopyTest, CopyOfAMissingFileIsRefused)
{
    EXPECT_FALSE(App::instance().CopyToTempFile(FolderItem(home.path() + "/nope.orv")));
    // An item without a path gets the same refusal and the same message as a path with no file.
    EXPECT_FALSE(App::instance().CopyToTempFile(FolderItem()));
    EXPECT_EQ(prompts.messages(), (QStringList{"File does not exist", "File does not exist"}));
}

TEST_F(WorkingCopyTest, StaleJournalsAndLogsOfTheNameGoBeforeAWorkingCopyIsWritten)
{
    const QString src = writeFile("Untitled.orv", "show bytes");
    const std::function<std::optional<FolderItem>()> makers[] = {
        [] { return App::instance().CreateTempFile("Untitled"); },
        [&] { return App::instance().CopyToTempFile(FolderItem(src)); },
    };
    for (const auto& make : makers) {
        const QString target = WorkingFolder::SharedPath() + "/Untitled.orv";
        QDir().mkpath(WorkingFolder::SharedPath());
        // SQLite finds these files by the database's name. A journal left from a crash would be
        // taken for the new copy's own and played back into it. They are laid out anew for each
        // maker, since the first one has already removed them.
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            QFile f(target + suffix);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("left by a crash");
        }
        ASSERT_TRUE(make());
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            EXPECT_FALSE(QFile::exists(target + suffix)) << suffix;
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(WorkingCopyTest, ATrashThatCannotBeMadeRefusesTheMoveAndKeepsTheFile)
{
    const QString trash = home.path() + "/data/Trash";
    // Each place the trash needs is taken by a plain file.
    for (const QString& blocked : {trash, trash + "/info", trash + "/files"}) {
        // Clears what the previous round left, which is a plain file after the first round and a
        // folder after the second. Each call deals with one of the two.
        QDir(trash).removeRecursively();
        QFile::remove(trash);
        // Makes just the parent of the blocked place: the data folder for the trash itself, the
        // trash folder for its two subfolders.
        QDir().mkpath(QFileInfo(blocked).absolutePath());
        // writeFile takes names relative to the home directory, so the absolute path is turned
        // back into one such as "data/Trash/info".
        writeFile(QDir(home.path()).relativeFilePath(blocked), "in the way");
        const QString kept = writeFile("Gala.orv", "the user's show");
        EXPECT_FALSE(App::instance().MoveToTrash(FolderItem(kept))) << blocked.toStdString();
        EXPECT_EQ(QFile(kept).size(), qint64(strlen("the user's show"))) << blocked.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/files/Gala.orv")) << "nothing lands in the current folder";
}

TEST_F(WorkingCopyTest, NoEncryptionKey) { EXPECT_TRUE(App::instance().GetDocumentEncryptionKey().isEmpty()); }

TEST_F(WorkingCopyTest, SecondOwnerGetsAPrivateFolder)
{
    EXPECT_TRUE(WorkingFolder::instance().OwnsSharedFolder());
    // Another process holding the lock: simulate by locking from a second lock file object.
    WorkingFolder::ResetForTests();
    // Constructing the lock object touches no file, so the folder can still be made on the next
    // line, ahead of tryLock.
    QLockFile other(WorkingFolder::SharedPath() + "/" + WorkingFolder::LockFileName());
    QDir().mkpath(WorkingFolder::SharedPath());
    ASSERT_TRUE(other.tryLock(0));
    // With the lock held elsewhere, the program gets a folder of its own below the shared one
    // instead of waiting or failing.
    EXPECT_FALSE(WorkingFolder::instance().OwnsSharedFolder());
    EXPECT_NE(WorkingFolder::instance().Path(), WorkingFolder::SharedPath());
    EXPECT_TRUE(WorkingFolder::instance().Path().startsWith(WorkingFolder::SharedPath()));
}

} // namespace

namespace {

// Starts each test as the owner of an existing shared folder. Without that ownership
// CheckForTempFile offers nothing, as the last test shows, and the tests that expect no prompt
// would prove nothing.
class RecoveryTest : public WorkingCopyTest {
protected:
    void SetUp() override
    {
        WorkingCopyTest::SetUp();
        QDir().mkpath(WorkingFolder::SharedPath());
        ASSERT_TRUE(WorkingFolder::instance().OwnsSharedFolder());
    }
    // Puts a file where an ended run would have left it. A name with a subfolder needs that folder
    // made first.
    QString leaveCopy(const QString& name, const QByteArray& bytes = "show")
    {
        const QString path = WorkingFolder::SharedPath() + "/" + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    DebugLog::Capture log;
};

TEST_F(RecoveryTest, EmptyFolderOnlyLogs)
{
    App::instance().CheckForTempFile();
    // The lock file taken in SetUp already lies in the folder, so this exact list also shows that
    // it is not counted as a left-over.
    EXPECT_EQ(log.lines(), QStringList{"CheckForTempFile"});
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(RecoveryTest, OtherFilesAndTheImportCopyAreNeverOffered)
{
    leaveCopy("IMPORT_TEMP_FILE_155424");
    // The extension alone would make this a recoverable show, so it is the name that has to keep
    // it from being offered.
    const QString importShow = leaveCopy("import_temp_file_155424.orv");
    leaveCopy("notes.txt");
    App::instance().CheckForTempFile();
    EXPECT_TRUE(log.contains("CheckForTempFile found 3 files"));
    EXPECT_TRUE(QFile::exists(importShow));
    EXPECT_TRUE(log.contains("Temp File - notes.txt"));
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(QFile::exists(WorkingFolder::SharedPath() + "/notes.txt"));
}

TEST_F(RecoveryTest, LastListedIsOfferedFirstAndCancelTrashes)
{
    const QString a = leaveCopy("A.orv");
    const QString b = leaveCopy("B.orv");
    // One answer for each copy, as every copy gets its own dialog.
    prompts.answerDialog(Prompts::Button::Cancel);
    prompts.answerDialog(Prompts::Button::Cancel);
    App::instance().CheckForTempFile();
    const auto shown = prompts.shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].text.endsWith("File : B.orv"));
    EXPECT_EQ(shown[0].dialog.explanation, "If you do not Save the file, it will be moved to the Trash. ");
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(b));
}

TEST_F(RecoveryTest, SaveMovesTheCopyAndReplacesAnAgreedDestination)
{
    const QString copy = leaveCopy("Untitled.orv", "recovered show");
    QDir().mkpath(home.path() + "/rescued");
    const QString dest = writeFile("rescued/Recovered_Untitled.orv", "old file");
    // The replaced file's journal would be played back into the recovered copy.
    writeFile("rescued/Recovered_Untitled.orv-journal", "the old file's journal");
    // The answers are used in turn: Save in the recovery dialog, then the destination in the file
    // dialog that follows.
    prompts.answerDialog(Prompts::Button::Action);
    prompts.answerFile(dest);
    App::instance().CheckForTempFile();
    EXPECT_FALSE(QFile::exists(copy));
    QFile f(dest);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "recovered show");
    // Hidden files are listed too, so neither the old journal nor a temporary file under a dotted
    // name could go unnoticed.
    EXPECT_EQ(QDir(home.path() + "/rescued").entryList(QDir::Files | QDir::Hidden), QStringList{"Recovered_Untitled.orv"});
    EXPECT_EQ(prompts.shown().last().kind, ScriptedPrompts::Shown::Kind::SaveFile);
}

// Saved onto another disk that fills up part-way: the file chosen there is
// kept as it was, and the copy stays in the working folder for the next start.
TEST_F(RecoveryTest, ASaveToAnotherDiskThatRunsOutOfRoomKeepsTheFileItReplaces)
{
    // On Linux /dev/shm is held in memory and is normally a different file system from the
    // temporary directory. Within one file system a move is a mere rename that needs no room, so
    // the device numbers are compared before going on.
    QTemporaryDir otherDisk(QStringLiteral("/dev/shm/orvane-recovery-XXXXXX"));
    ASSERT_TRUE(otherDisk.isValid());
    struct stat here {
    }, there{};
    ASSERT_EQ(::stat(QFile::encodeName(home.path()).constData(), &here), 0);
    ASSERT_EQ(::stat(QFile::encodeName(otherDisk.path()).constData(), &there), 0);
    ASSERT_NE(here.st_dev, there.st_dev) << "the copy must cross to another file system";
    // Four times the limit of 64 KiB set below, so the copy breaks off after it has begun.
    const QByteArray recovered(256 * 1024, 'r');
    const QString copy = leaveCopy("Untitled.orv", recovered);
    const QString dest = otherDisk.path() + "/Recovered_Untitled.orv";
    {
        QFile old(dest);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the user's older show");
    }
    prompts.answerDialog(Prompts::Button::Action);
    prompts.answerFile(dest);
    {
        // The limit lasts only for this block, so the later save runs with room.
        FileSizeLimit full(64 * 1024);
        ASSERT_TRUE(full.Active());
        App::instance().CheckForTempFile();
    }
    QFile kept(dest);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the user's older show");
    EXPECT_EQ(QDir(otherDisk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Recovered_Untitled.orv"});
    QFile left(copy);
    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    EXPECT_EQ(left.readAll(), recovered);
    EXPECT_TRUE(prompts.messages().last().startsWith("File Error : ")) << prompts.messages().join('|').toStdString();
    EXPECT_TRUE(log.contains("CheckForTempFile - MoveFileTo Error : ")) << log.lines().join('|').toStdString();

    // With room the same save replaces it with the whole copy.
    prompts.clear();
    prompts.answerDialog(Prompts::Button::Action);
    prompts.answerFile(dest);
    App::instance().CheckForTempFile();
    // The open handle may still refer to the replaced file, so it is closed and the path opened
    // afresh.
    kept.close();
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), recovered);
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(QDir(otherDisk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Recovered_Untitled.orv"});
}

TEST_F(RecoveryTest, SaveWithTheSaveDialogCancelledTrashes)
{
    const QString copy = leaveCopy("Untitled.orv");
    // No file is queued for the save dialog, which counts as cancelling it. The copy is then
    // trashed just as if the first dialog had been cancelled.
    prompts.answerDialog(Prompts::Button::Action);
    App::instance().CheckForTempFile();
    EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(RecoveryTest, ASaveThatLeavesTheCopyBehindIsReportedEvenAsNotFound)
{
    const QString copy = leaveCopy("Untitled.orv", "unsaved import");
    prompts.answerDialog(Prompts::Button::Action);
    // No file can be made there, and the platform calls that "not found".
    prompts.answerFile("/proc/Recovered_Untitled.orv");
    App::instance().CheckForTempFile();
    // The copy is still there although the error reads as "not found", so that error must not be
    // taken to mean there was nothing left to move.
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_TRUE(prompts.messages().contains("File Error : FileNotFound"));
    EXPECT_TRUE(log.contains("CheckForTempFile - MoveFileTo Error : 101"));
}

TEST_F(RecoveryTest, AnEndedProgramsFolderOffersItsCopyAndGoesWithItsEmptyCrashFile)
{
    const QString folder = WorkingFolder::SharedPath() + "/Instance 999999";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString copy = leaveCopy("Instance 999999/X.orv");
    // An empty crash file holds no report. It must not be logged as a left-over, nor keep the
    // folder from being removed once the show copy is gone.
    leaveCopy("Instance 999999/crash-20250101-120000.txt", "");
    prompts.answerDialog(Prompts::Button::Cancel);
    App::instance().CheckForTempFile();
    EXPECT_TRUE(prompts.lastDialog().message.endsWith("File : X.orv"));
    EXPECT_FALSE(log.contains("Temp File - crash-20250101-120000.txt"));
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(RecoveryTest, ThisRunsOwnCrashFileIsNoLeftOver)
{
    ASSERT_TRUE(CrashFile::Open(WorkingFolder::SharedPath() + "/crash-20250101-120000.txt"));
    App::instance().CheckForTempFile();
    // The crash file belongs to the whole process, not to the fixture, so it is put away here
    // before the results are compared.
    CrashFile::Discard();
    EXPECT_EQ(log.lines(), QStringList{"CheckForTempFile"});
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(RecoveryTest, ASourceInsideTheWorkingFolderIsRefusedByTheCopyAndKeepsItsJournal)
{
    const QString source = leaveCopy("Show.orv", "unsaved import");
    const QString journal = leaveCopy("Show.orv-journal", "its hot journal");
    // The copy's target would be the source itself. Clearing stale journals of that name would
    // destroy the source's own journal, so the refusal has to come before any clearing.
    EXPECT_FALSE(App::instance().CopyToTempFile(FolderItem(source)));
    EXPECT_EQ(prompts.messages(), QStringList{"File Error : Code 17\nCopyToTempFile-inSourceFile.CopyFileTo"});
    EXPECT_TRUE(log.contains("CopyToTempFile - File Error : 17"));
    for (const auto& [path, bytes] : {std::pair{source, QByteArray("unsaved import")}, {journal, "its hot journal"}}) {
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(kept.readAll(), bytes) << path.toStdString();
    }
}

TEST_F(RecoveryTest, AnotherRunningProgramsCopiesAreLeftAlone)
{
    const QString copy = leaveCopy("Untitled.orv");
    // Gives up the lock taken in SetUp so that the second lock object can take it.
    // CheckForTempFile then runs as a program that does not own the shared folder.
    WorkingFolder::ResetForTests();
    QLockFile other(WorkingFolder::SharedPath() + "/" + WorkingFolder::LockFileName());
    ASSERT_TRUE(other.tryLock(0));
    App::instance().CheckForTempFile();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(QFile::exists(copy));
}

} // namespace
