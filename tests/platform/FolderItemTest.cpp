#include "platform/files/FolderItem.h"
#include "support/FilePermissions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

class FolderItemTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }

    FolderItem root() const { return FolderItem(mDir.path()); }

    FolderItem writeFile(const QString& name, const QByteArray& content) const
    {
        QFile f(mDir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return FolderItem(f.fileName());
    }

    static QByteArray read(const FolderItem& item)
    {
        QFile f(item.NativePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir mDir;
};

TEST(FolderItemCodes, ErrnoMapsToTheFrameworkCodes)
{
    EXPECT_EQ(FolderItem::ErrorCodeFromErrno(0), 0);
    EXPECT_EQ(FolderItem::ErrorCodeFromErrno(ENOENT), 101);
    EXPECT_EQ(FolderItem::ErrorCodeFromErrno(EACCES), 102);
    EXPECT_EQ(FolderItem::ErrorCodeFromErrno(EPERM), 102);
    EXPECT_EQ(FolderItem::ErrorCodeFromErrno(EROFS), 102);
    EXPECT_EQ(FolderItem::ErrorCodeFromErrno(ENOMEM), 103);
    EXPECT_EQ(FolderItem::ErrorCodeFromErrno(EBUSY), 104);
    EXPECT_EQ(FolderItem::ErrorCodeFromErrno(ENAMETOOLONG), 105);
    EXPECT_EQ(FolderItem::ErrorCodeFromErrno(ENOSPC), ENOSPC);
}

TEST_F(FolderItemTest, DescribesFilesAndFolders)
{
    const FolderItem file = writeFile(QStringLiteral("show.orv"), "12345");
    EXPECT_TRUE(file.Exists());
    EXPECT_FALSE(file.IsFolder());
    EXPECT_EQ(file.Name(), QStringLiteral("show.orv"));
    EXPECT_EQ(file.Length(), 5);
    EXPECT_EQ(file.Parent().NativePath(), root().NativePath());
    EXPECT_TRUE(root().IsFolder());
    EXPECT_FALSE(root().Child(QStringLiteral("missing")).Exists());
    ASSERT_EQ(root().Children().size(), 1);
    EXPECT_EQ(root().Children().first().Name(), QStringLiteral("show.orv"));
}

TEST_F(FolderItemTest, ChildNamesCannotLeaveTheFolder)
{
    for (const QString& bad : {QString(), QStringLiteral(".."), QStringLiteral("."), QStringLiteral("a/b"),
                               QStringLiteral("..\\x"), QStringLiteral("a\nb")}) {
        FolderItem child = root().Child(bad);
        EXPECT_EQ(child.LastErrorCode(), FolderItem::InvalidName) << bad.toStdString();
        EXPECT_FALSE(child.Exists());
        EXPECT_FALSE(child.CreateFolder());
        EXPECT_EQ(child.LastErrorCode(), FolderItem::InvalidName);
    }
    EXPECT_FALSE(QDir(mDir.path() + "/a").exists());
}

TEST_F(FolderItemTest, CreateFolderReportsMissingParentAndExisting)
{
    FolderItem sub = root().Child(QStringLiteral("sub"));
    EXPECT_TRUE(sub.CreateFolder());
    EXPECT_EQ(sub.LastErrorCode(), 0);
    EXPECT_FALSE(sub.CreateFolder());
    EXPECT_EQ(sub.LastErrorCode(), EEXIST);
    FolderItem deep = root().Child(QStringLiteral("none")).Child(QStringLiteral("deep"));
    EXPECT_FALSE(deep.CreateFolder());
    EXPECT_EQ(deep.LastErrorCode(), FolderItem::DestDoesNotExistError);
}

TEST_F(FolderItemTest, CopyIntoAFolderOrToANameNeverOverwrites)
{
    FolderItem source = writeFile(QStringLiteral("a.txt"), "data");
    FolderItem sub = root().Child(QStringLiteral("sub"));
    ASSERT_TRUE(sub.CreateFolder());

    EXPECT_TRUE(source.CopyFileTo(sub));
    EXPECT_EQ(read(sub.Child(QStringLiteral("a.txt"))), QByteArray("data"));
    EXPECT_TRUE(source.CopyFileTo(root().Child(QStringLiteral("b.txt"))));
    EXPECT_EQ(read(root().Child(QStringLiteral("b.txt"))), QByteArray("data"));
    EXPECT_TRUE(source.Exists());

    writeFile(QStringLiteral("c.txt"), "keep");
    EXPECT_FALSE(source.CopyFileTo(root().Child(QStringLiteral("c.txt"))));
    EXPECT_EQ(source.LastErrorCode(), EEXIST);
    EXPECT_EQ(read(root().Child(QStringLiteral("c.txt"))), QByteArray("keep"));

    EXPECT_FALSE(source.CopyFileTo(root().Child(QStringLiteral("nofolder")).Child(QStringLiteral("x"))));
    EXPECT_EQ(source.LastErrorCode(), FolderItem::DestDoesNotExistError);

    FolderItem missing = root().Child(QStringLiteral("missing.txt"));
    EXPECT_FALSE(missing.CopyFileTo(sub));
    EXPECT_EQ(missing.LastErrorCode(), FolderItem::FileNotFound);
}

TEST_F(FolderItemTest, CopiesWholeFoldersButNotIntoThemselves)
{
    FolderItem sub = root().Child(QStringLiteral("sub"));
    ASSERT_TRUE(sub.CreateFolder());
    writeFile(QStringLiteral("sub/a.txt"), "A");
    FolderItem copy = root().Child(QStringLiteral("copy"));
    EXPECT_TRUE(sub.CopyFileTo(copy));
    EXPECT_EQ(read(copy.Child(QStringLiteral("a.txt"))), QByteArray("A"));
    EXPECT_FALSE(sub.CopyFileTo(sub));
    EXPECT_EQ(sub.LastErrorCode(), FolderItem::InvalidName);
    EXPECT_FALSE(sub.Child(QStringLiteral("sub")).Exists());
}

TEST_F(FolderItemTest, MoveFollowsTheItem)
{
    FolderItem source = writeFile(QStringLiteral("a.txt"), "data");
    FolderItem sub = root().Child(QStringLiteral("sub"));
    ASSERT_TRUE(sub.CreateFolder());
    EXPECT_TRUE(source.MoveFileTo(sub));
    EXPECT_EQ(source.NativePath(), sub.Child(QStringLiteral("a.txt")).NativePath());
    EXPECT_FALSE(root().Child(QStringLiteral("a.txt")).Exists());
    EXPECT_EQ(read(source), QByteArray("data"));

    FolderItem gone = root().Child(QStringLiteral("gone.txt"));
    EXPECT_FALSE(gone.MoveFileTo(sub));
    EXPECT_EQ(gone.LastErrorCode(), FolderItem::FileNotFound);
}

TEST_F(FolderItemTest, RemoveFilesAndEmptyFoldersOnly)
{
    FolderItem sub = root().Child(QStringLiteral("sub"));
    ASSERT_TRUE(sub.CreateFolder());
    writeFile(QStringLiteral("sub/x"), "1");
    EXPECT_FALSE(sub.Remove());
    EXPECT_EQ(sub.LastErrorCode(), ENOTEMPTY);
    FolderItem x = sub.Child(QStringLiteral("x"));
    EXPECT_TRUE(x.Remove());
    EXPECT_TRUE(sub.Remove());
    EXPECT_FALSE(sub.Exists());
    EXPECT_FALSE(x.Remove());
    EXPECT_EQ(x.LastErrorCode(), FolderItem::FileNotFound);
}

TEST_F(FolderItemTest, AccessDeniedInAReadOnlyFolder)
{
    FolderItem locked = root().Child(QStringLiteral("locked"));
    ASSERT_TRUE(locked.CreateFolder());
    QFile::setPermissions(locked.NativePath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    FolderItem source = writeFile(QStringLiteral("a.txt"), "data");
    const QString seen = WithFilePermissionsBinding([&] {
        const bool copied = source.CopyFileTo(locked);
        return QStringLiteral("copied %1, error %2, writeable %3")
            .arg(int(copied))
            .arg(source.LastErrorCode())
            .arg(int(locked.IsWriteable()));
    });
    QFile::setPermissions(locked.NativePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(seen.toStdString(), QStringLiteral("copied 0, error %1, writeable 0").arg(FolderItem::AccessDenied).toStdString());
}

// A file's modification date is the file system's; a missing file or no path has none.
TEST_F(FolderItemTest, ModificationDateIsTheFilesOwn)
{
    FolderItem file = writeFile(QStringLiteral("dated.txt"), "x");
    const QDateTime stamp(QDate(2021, 3, 4), QTime(5, 6, 7));
    {
        QFile f(file.NativePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(file.ModificationDate(), stamp);
    EXPECT_FALSE(root().Child(QStringLiteral("missing.txt")).ModificationDate().isValid());
    EXPECT_FALSE(FolderItem().ModificationDate().isValid());
}

} // namespace
