/*
 * Makes real changes in a temporary folder, one after another, and counts how often the watcher
 * calls back for each. The steps share one folder and run in table order, since later ones rename
 * and delete what earlier ones made. Waiting goes through QTest::qWait, which keeps the event loop
 * running meanwhile.
 */
#include "platform/files/FolderWatcher.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Append keeps the old content, while the default mode empties an existing file. A failed open
// returns from this helper only, not from the calling test.
void writeFile(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    ASSERT_TRUE(file.open(mode)) << path.toStdString();
    file.write(bytes);
}

TEST(FolderWatcher, ReportsChangesOfFileNamesOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir folder(dir.path());
    int reports = 0;
    FolderWatcher watcher(dir.path(), [&] { ++reports; });

    // Each change in turn, and whether the watcher reports it.
    const struct {
        const char* change;
        std::function<void()> make;
        bool reported;
    } steps[] = {
        {"a new subfolder", [&] { ASSERT_TRUE(folder.mkdir("sub")); }, false},
        {"a file inside the subfolder", [&] { writeFile(folder.filePath("sub/inner.jpg"), "x"); }, false},
        {"a new file", [&] { writeFile(folder.filePath("a.txt"), "x"); }, true},
        {"a file written into", [&] { writeFile(folder.filePath("a.txt"), "more", QIODevice::Append); }, false},
        {"a subfolder renamed", [&] { ASSERT_TRUE(folder.rename("sub", "other")); }, false},
        {"a file renamed", [&] { ASSERT_TRUE(folder.rename("a.txt", "b.jpg")); }, true},
        {"a subfolder removed", [&] { ASSERT_TRUE(QDir(folder.filePath("other")).removeRecursively()); }, false},
        {"a file deleted", [&] { ASSERT_TRUE(folder.remove("b.jpg")); }, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.change);
        reports = 0;
        s.make();
        // An expected report ends the wait early, within two seconds; silence can only be shown by
        // waiting out a fixed 300 ms.
        if (s.reported) {
            QDeadlineTimer deadline(2000);
            while (reports == 0 && !deadline.hasExpired())
                QTest::qWait(20);
        } else {
            QTest::qWait(300);
        }
        EXPECT_EQ(reports, s.reported ? 1 : 0);
    }

    // Let go of: nothing more is reported.
    watcher.Detach();
    reports = 0;
    writeFile(folder.filePath("c.jpg"), "x");
    QTest::qWait(300);
    EXPECT_EQ(reports, 0);
}

} // namespace
