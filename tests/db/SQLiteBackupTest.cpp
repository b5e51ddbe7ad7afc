#include "db/RecordSet.h"
#include "db/SQLiteBackup.h"
#include "db/SQLiteDatabase.h"
#include "platform/files/WholeFileWriter.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A working copy in its own folder and an empty folder for the user's shows.
class SQLiteBackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(work()));
        ASSERT_TRUE(QDir().mkpath(shows()));
        db = SQLiteDatabase::create(work() + "/work.orv");
        ASSERT_TRUE(db->CreateDatabase());
        ASSERT_TRUE(db->SQLExecute("CREATE TABLE K (v)"));
        ASSERT_TRUE(db->SQLExecute("INSERT INTO K VALUES ('new')"));
    }

    QString work() const { return dir.path() + "/work"; }
    QString shows() const { return dir.path() + "/shows"; }
    QString show(const QString& name) const { return shows() + "/" + name; }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every name in the folder, hidden ones included.
    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The value a copy holds, or "" when it is no database with that row.
    static QString valueIn(const QString& path)
    {
        auto copy = SQLiteDatabase::create(path);
        if (!copy->Connect())
            return {};
        auto rs = copy->SQLSelect("SELECT v FROM K");
        const QString v = rs && rs->RecordCount() == 1 ? rs->IdxField(1)->StringValue() : QString();
        copy->Close();
        return v;
    }
    // Makes the working copy about a megabyte, far past the limit the failing writes get.
    void growWorkingCopy()
    {
        ASSERT_TRUE(db->SQLExecute("CREATE TABLE Ballast (b BLOB)"));
        for (int i = 0; i < 16; ++i)
            ASSERT_TRUE(db->SQLExecute("INSERT INTO Ballast VALUES (zeroblob(65536))"));
    }

    QTemporaryDir dir;
    SQLiteDatabasePtr db;
};

TEST_F(SQLiteBackupTest, TheCopyReplacesTheOldFileAndNothingIsLeftBesideIt)
{
    write(show("Show.orv"), "previous");
    ASSERT_TRUE(db->BackupTo(show("Show.orv"))) << db->ErrorMessage().toStdString();
    EXPECT_FALSE(db->Error());
    EXPECT_EQ(db->FileErrorCode(), 0);
    EXPECT_EQ(valueIn(show("Show.orv")), "new");
    EXPECT_EQ(entries(shows()), QStringList{"Show.orv"});
}

// A show whose name is as long as a name may be still gets its hidden file.
TEST_F(SQLiteBackupTest, AShowWithTheLongestNameAFolderTakesIsReplacedToo)
{
    const QString name = QString(251, QLatin1Char('L')) + ".orv";
    write(show(name), "previous");
    ASSERT_TRUE(db->BackupTo(show(name))) << db->ErrorMessage().toStdString();
    EXPECT_EQ(valueIn(show(name)), "new");
    EXPECT_EQ(entries(shows()), QStringList{name});
}

// Names created in a folder while it is watched (files made or moved in).
class FolderWatch {
public:
    explicit FolderWatch(const QString& folder) : mFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (mFd >= 0)
            inotify_add_watch(mFd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~FolderWatch()
    {
        if (mFd >= 0)
            close(mFd);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    bool Active() const { return mFd >= 0; }
    // "+name" for a file made, ">name" for one moved in, in order.
    QStringList Events() const
    {
        QStringList out;
        alignas(inotify_event) char buffer[16384];
        for (ssize_t n; (n = read(mFd, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(at);
                out << QLatin1Char(e->mask & IN_CREATE ? '+' : '>') + QString::fromUtf8(e->name);
                at += sizeof(inotify_event) + e->len;
            }
        return out;
    }

private:
    int mFd;
};

TEST_F(SQLiteBackupTest, TheCopyIsWrittenIntoOneHiddenFileWithoutAJournal)
{
    write(show("Show.orv"), "previous");
    FolderWatch watch(shows());
    ASSERT_TRUE(watch.Active());
    ASSERT_TRUE(db->BackupTo(show("Show.orv")));
    const QStringList events = watch.Events();
    ASSERT_EQ(events.size(), 2) << events.join(' ').toStdString();
    EXPECT_TRUE(QRegularExpression("^\\+\\.Show\\.orv\\.part-[0-9a-f]{8}$").match(events[0]).hasMatch())
        << events[0].toStdString();
    EXPECT_EQ(events[1], ">Show.orv");
}

// The super-user is bound by a file-size limit as by a full disk: the write fails
// part-way whoever runs the tests.
TEST_F(SQLiteBackupTest, AWriteThatFailsPartWayKeepsTheOldFileAndLeavesNoTempOrJournal)
{
    growWorkingCopy();
    write(show("Show.orv"), "previous bytes");
    {
        FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(db->BackupTo(show("Show.orv")));
    }
    EXPECT_TRUE(db->Error());
    EXPECT_NE(db->FileErrorCode(), 0);
    EXPECT_FALSE(db->ErrorMessage().isEmpty());
    EXPECT_EQ(bytesOf(show("Show.orv")), "previous bytes");
    EXPECT_EQ(entries(shows()), QStringList{"Show.orv"});
    // The working copy took no harm: the next save goes through.
    EXPECT_TRUE(db->BackupTo(show("Show.orv")));
    EXPECT_EQ(valueIn(show("Show.orv")), "new");
}

TEST_F(SQLiteBackupTest, ATargetBelowARegularFileFailsAndLeavesNothing)
{
    write(show("notes.txt"), "not a folder");
    EXPECT_FALSE(db->BackupTo(show("notes.txt/Show.orv")));
    EXPECT_EQ(db->FileErrorCode(), SQLITE_CANTOPEN);
    EXPECT_EQ(bytesOf(show("notes.txt")), "not a folder");
    EXPECT_EQ(entries(shows()), QStringList{"notes.txt"});
}

TEST_F(SQLiteBackupTest, TempsThatInterruptedSavesLeftAreSweptAndOtherFilesStay)
{
    const QStringList stale{".Show.orv.part-1a2b3c4d", ".Show.orv.part-1a2b3c4d-journal", "Show.orv.part-00ABcdef",
                            "Show.orv.part-00abcdef-journal"};
    QStringList kept{".Other.orv.part-1a2b3c4d",    ".Show.orv.part-notes",
                     ".Show.orv.part-1a2b3c4d.txt", "Show.orv.bak",
                     "xShow.orv.part-1a2b3c4d",     "Show.orv"};
    for (const QString& name : stale + kept)
        write(show(name), "left");
    ASSERT_TRUE(db->BackupTo(show("Show.orv")));
    kept.sort();
    EXPECT_EQ(entries(shows()), kept);
    EXPECT_EQ(bytesOf(show(".Other.orv.part-1a2b3c4d")), "left");
}

TEST_F(SQLiteBackupTest, TheNewFileTakesTheOldFilesPermissionBits)
{
    for (const auto mode : {fs::perms(0600), fs::perms(0640), fs::perms(0444), fs::perms(0664)}) {
        const QString target = show("Show.orv");
        QFile::remove(target);
        write(target, "previous");
        fs::permissions(target.toStdString(), mode, fs::perm_options::replace);
        ASSERT_TRUE(db->BackupTo(target)) << db->ErrorMessage().toStdString();
        EXPECT_EQ(fs::status(target.toStdString()).permissions() & fs::perms::mask, mode) << std::oct << static_cast<int>(mode);
        EXPECT_EQ(valueIn(target), "new");
    }
}

struct LinkCase {
    const char* name;
    QStringList links;  // "link name -> link text", made in order inside the shows folder
    const char* saveTo; // in the shows folder
    const char* file;   // the real file the save replaces, relative to the shows folder
    bool fileExists;    // the real file is there before the save
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class SQLiteBackupLinkTest : public SQLiteBackupTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SQLiteBackupLinkTest, ALinkedTargetIsReplacedWhereItPointsAndTheLinkStays)
{
    const LinkCase& c = GetParam();
    ASSERT_TRUE(QDir().mkpath(show("real/inner")));
    if (c.fileExists)
        write(show(c.file), "previous");
    QStringList linkTexts;
    for (const QString& l : c.links) {
        const QStringList parts = l.split(" -> ");
        const QString text = parts[1].startsWith('/') ? dir.path() + parts[1] : parts[1];
        fs::create_symlink(text.toStdString(), show(parts[0]).toStdString());
        linkTexts << text;
    }
    ASSERT_TRUE(db->BackupTo(show(c.saveTo))) << db->ErrorMessage().toStdString();
    EXPECT_EQ(valueIn(show(c.file)), "new");
    for (int i = 0; i < c.links.size(); ++i) {
        const QString link = show(c.links[i].split(" -> ")[0]);
        ASSERT_TRUE(fs::is_symlink(fs::symlink_status(link.toStdString()))) << link.toStdString();
        EXPECT_EQ(QString::fromStdString(fs::read_symlink(link.toStdString()).string()), linkTexts[i]);
    }
    // No temporary file is left in any folder on the way.
    for (const QString& folder : {shows(), show("real"), show("real/inner")})
        EXPECT_TRUE(entries(folder).filter(QRegularExpression("^\\.")).isEmpty()) << folder.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Links, SQLiteBackupLinkTest,
    ::testing::Values(
        LinkCase{"Relative", {"Show.orv -> real/Gala.orv"}, "Show.orv", "real/Gala.orv", true},
        LinkCase{"Absolute", {"Show.orv -> /shows/real/Gala.orv"}, "Show.orv", "real/Gala.orv", true},
        LinkCase{"Chain", {"First.orv -> Second.orv", "Second.orv -> real/Gala.orv"}, "First.orv", "real/Gala.orv", true},
        // A relative link is read from its own folder, not the one it was reached through.
        LinkCase{"ThroughALinkedFolder",
                 {"real/inner/Gala.orv -> ../Gala.orv", "Via -> real/inner"},
                 "Via/Gala.orv",
                 "real/Gala.orv",
                 true},
        LinkCase{"Dangling", {"Show.orv -> real/Gala.orv"}, "Show.orv", "real/Gala.orv", false}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST_F(SQLiteBackupTest, ALinkLoopIsRefusedAndTheLinksStay)
{
    fs::create_symlink("B.orv", show("A.orv").toStdString());
    fs::create_symlink("A.orv", show("B.orv").toStdString());
    EXPECT_FALSE(db->BackupTo(show("A.orv")));
    EXPECT_EQ(db->FileErrorCode(), SQLITE_CANTOPEN);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(show("A.orv").toStdString())));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(show("B.orv").toStdString())));
    EXPECT_EQ(entries(shows()), (QStringList{"A.orv", "B.orv"}));
}

struct LongPathCase {
    const char* name;
    int pathBytes; // the whole path of the show
    int nameBytes; // of which its own name
};

void PrintTo(const LongPathCase& c, std::ostream* os) { *os << c.name; }

class SQLiteBackupLongPathTest : public SQLiteBackupTest, public ::testing::WithParamInterface<LongPathCase> {
protected:
    // A show path of exactly `pathBytes` bytes, in folders nested below the shows folder.
    QString deepShow(const LongPathCase& c)
    {
        QString folder = shows();
        int left = c.pathBytes - 1 - c.nameBytes - int(folder.size());
        EXPECT_NE(left, 1);
        while (left > 1) {
            int part = std::min(150, left - 1);
            if (left - part - 1 == 1)
                --part;
            folder += '/' + QString(part, QLatin1Char('d'));
            left -= part + 1;
        }
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString path = folder + '/' + QString(c.nameBytes - 4, QLatin1Char('S')) + ".orv";
        EXPECT_EQ(QFile::encodeName(path).size(), c.pathBytes);
        return path;
    }
    // What sqlite3 reads in the file at `path`, a copy of it taken to a short
    // path so that nothing of the code under test opens it: the row's value,
    // or "" unless the database is whole with one row.
    QString storedWhole(const QString& path)
    {
        const QString copy = dir.path() + "/check.orv";
        QFile::remove(copy);
        if (!QFile::copy(path, copy))
            return {};
        sqlite3* check = nullptr;
        QString value;
        if (sqlite3_open_v2(QFile::encodeName(copy).constData(), &check, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            const auto one = [&](const char* sql) {
                sqlite3_stmt* st = nullptr;
                QStringList rows;
                if (sqlite3_prepare_v2(check, sql, -1, &st, nullptr) == SQLITE_OK)
                    while (sqlite3_step(st) == SQLITE_ROW)
                        rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
                sqlite3_finalize(st);
                return rows;
            };
            const QStringList values = one("SELECT v FROM K");
            if (one("PRAGMA integrity_check") == QStringList{"ok"} && values.size() == 1)
                value = values[0];
        }
        sqlite3_close(check);
        return value;
    }
};

// Paths past SQLite's own limit (512 bytes), which the system opens: the first
// save, a save after a change with a temporary file an interrupted save left,
// and a save that fails part-way, each leave the show whole and nothing beside it.
TEST_P(SQLiteBackupLongPathTest, AShowOnALongPathIsSavedWholeAgainAndAgain)
{
    const QString target = deepShow(GetParam());
    const QString folder = QFileInfo(target).absolutePath();
    const QStringList alone{QFileInfo(target).fileName()};

    ASSERT_TRUE(db->BackupTo(target)) << db->ErrorMessage().toStdString();
    EXPECT_EQ(storedWhole(target), "new");
    EXPECT_EQ(entries(folder), alone);

    write(WholeFileWriter::TempNameBeside(target), "left by a save that was cut off");
    ASSERT_TRUE(db->SQLExecute("UPDATE K SET v = 'changed'"));
    ASSERT_TRUE(db->BackupTo(target)) << db->ErrorMessage().toStdString();
    EXPECT_EQ(storedWhole(target), "changed");
    EXPECT_EQ(entries(folder), alone);

    growWorkingCopy();
    ASSERT_TRUE(db->SQLExecute("UPDATE K SET v = 'never stored'"));
    {
        FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(db->BackupTo(target));
    }
    EXPECT_NE(db->FileErrorCode(), 0);
    EXPECT_EQ(storedWhole(target), "changed");
    EXPECT_EQ(entries(folder), alone);
}

// The copy a backup makes beside the show, under a name of its own; one that
// fails part-way leaves nothing.
TEST_P(SQLiteBackupLongPathTest, ANewCopyOnALongPathIsWrittenWholeOrNotAtAll)
{
    const QString target = deepShow(GetParam());
    const QString folder = QFileInfo(target).absolutePath();
    ASSERT_TRUE(db->CopyToNewFile(target)) << db->ErrorMessage().toStdString();
    EXPECT_EQ(storedWhole(target), "new");
    EXPECT_EQ(entries(folder), QStringList{QFileInfo(target).fileName()});

    ASSERT_TRUE(QFile::remove(target));
    growWorkingCopy();
    {
        FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(db->CopyToNewFile(target));
    }
    EXPECT_NE(db->FileErrorCode(), 0);
    EXPECT_EQ(entries(folder), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(LongPaths, SQLiteBackupLongPathTest,
                         ::testing::Values(LongPathCase{"Path400", 400, 60}, LongPathCase{"Path505", 505, 60},
                                           LongPathCase{"Path700", 700, 60}, LongPathCase{"Path700WithTheLongestName", 700, 255}),
                         [](const ::testing::TestParamInfo<LongPathCase>& info) { return std::string(info.param.name); });

TEST_F(SQLiteBackupTest, ResolvedTargetFollowsLinksToTheFile)
{
    ASSERT_TRUE(QDir().mkpath(show("real")));
    fs::create_symlink("real/Gala.orv", show("Show.orv").toStdString());
    const QString real = QFileInfo(shows()).canonicalFilePath() + "/real/Gala.orv";
    EXPECT_EQ(SQLiteBackup::ResolvedTarget(show("Show.orv")), real);
    EXPECT_EQ(SQLiteBackup::ResolvedTarget(show("real/../real/Gala.orv")), real);
}

} // namespace
