/*
 * Runs the watch folder window against a real temporary directory and checks which files it hands
 * on and what its labels show. The WatchFolder fixture creates the single window with a callback
 * that records each hand-over, answers the folder prompt from a script and shortens the retry
 * interval. Tests choose a folder, write files and let the event loop run, since the window
 * notices changes from there. An absence is checked by waiting for a fixed time and then looking
 * at the record. The window instance and the retry interval are shared between tests, so the
 * fixture puts both back.
 */
#include "photos/intake/floatWatchFolder.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/CaptionFit.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns a complete encoded picture in memory, so that tests can write it whole, cut it in half
// or append bytes to it.
QByteArray jpeg()
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

struct WatchFolder : ::testing::Test {
    WatchFolder()
    {
        // The interval is static and has to be put back by the destructor, or the shorter value
        // would carry over into later tests.
        floatWatchFolder::SetRetryInterval(100);
        // The callback writes to handed through this. The destructor body deletes the window
        // before the members go, so no late call can reach a destroyed list.
        window = floatWatchFolder::ImplicitInstance([this](const QString& action, const QVariant& value) {
            handed << action + " " + QFileInfo(value.toString()).fileName();
        });
        window->show();
    }
    ~WatchFolder() override
    {
        // A test may have closed the window already, so the current instance is asked for instead
        // of trusting the window pointer.
        if (floatWatchFolder::Instance())
            delete floatWatchFolder::Instance();
        floatWatchFolder::SetRetryInterval(300);
    }
    // The file is closed on return, so the bytes are on disk before the event loop runs again. A
    // failed ASSERT leaves this helper only, not the calling test.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Runs the event loop until `done` holds or `ms` pass; true when it held.
    template <class F>
    bool waitFor(F done, int ms = 2000)
    {
        QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired())
            QTest::qWait(20);
        // Asks once more after the deadline, so a condition that came true during the last 20 ms
        // wait still counts.
        return done();
    }
    QString text(const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    void choose()
    {
        // The answer has to be queued before the click, because the click opens the prompt that
        // takes it.
        prompts.answerFile(dir.path());
        window->findChild<QPushButton*>("bevlChoose")->click();
    }

    // Declared before scoped, which is built from it, so the prompts outlive their registration.
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    QTemporaryDir dir;
    floatWatchFolder* window = nullptr;
    QStringList handed;
};

TEST_F(WatchFolder, OnlyPicturesArrivingAfterTheChoiceAreHandedOnOnce)
{
    EXPECT_EQ(window->windowTitle(), "Image Watch Folder");
    EXPECT_EQ(text("textFolder"), "No Folder specified.");
    EXPECT_EQ(text("textNumFiles"), "?");
    EXPECT_EQ(text("textLatestFile"), "?");
    EXPECT_TRUE(CaptionsFit(window));
    // A second call returns the existing window, and its empty callback does not replace the
    // first: the hand-over of b.jpg below still reaches handed.
    EXPECT_EQ(floatWatchFolder::ImplicitInstance({}), window);
    // Present before the choice, so a.jpg belongs to the starting contents: it counts towards the
    // later "2" but is never handed on.
    write("a.jpg", jpeg());
    choose();
    ASSERT_EQ(prompts.foldersAsked().size(), 1);
    EXPECT_EQ(prompts.foldersAsked()[0].title, "Select a folder to watch");
    EXPECT_EQ(prompts.foldersAsked()[0].actionCaption, "Select");
    EXPECT_EQ(text("textFolder"), QDir(dir.path()).dirName());
    EXPECT_EQ(text("textLatestFile"), "-");
    QTest::qWait(300);
    EXPECT_TRUE(handed.isEmpty());

    write("b.jpg", jpeg());
    ASSERT_TRUE(waitFor([&] { return !handed.isEmpty(); }));
    // Four retry intervals of 100 ms, long enough for a second hand-over of the same file to show
    // up.
    QTest::qWait(400);
    EXPECT_EQ(handed, QStringList{"WATCH_FOLDER_FILE_ADDED b.jpg"});
    EXPECT_EQ(text("textNumFiles"), "2");
    EXPECT_EQ(text("textLatestFile"), "b.jpg");
    EXPECT_EQ(text("lablFileType"), "image/jpeg");

    // A file that is no picture still moves the latest file label, which gives the wait below
    // something to watch for; the number of hand-overs stays at 1.
    write("notes.txt", "hello");
    ASSERT_TRUE(waitFor([&] { return text("textLatestFile") == "notes.txt"; }));
    QTest::qWait(300);
    EXPECT_EQ(handed.size(), 1);
}

TEST_F(WatchFolder, AHalfWrittenPictureComesOnceWhole)
{
    choose();
    const QByteArray whole = jpeg();
    write("d.jpg", whole.left(whole.size() / 2));
    // Ten retry intervals pass with half a picture on disk, so the size holding still for that
    // long is not enough to have it handed on.
    QTest::qWait(1000);
    EXPECT_FALSE(handed.contains("WATCH_FOLDER_FILE_ADDED d.jpg"));
    {
        // The inner scope closes the file, which flushes the second half before the wait begins.
        QFile file(dir.filePath("d.jpg"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(whole.mid(whole.size() / 2));
    }
    ASSERT_TRUE(waitFor([&] { return handed.contains("WATCH_FOLDER_FILE_ADDED d.jpg"); }));
    EXPECT_EQ(QFileInfo(dir.filePath("d.jpg")).size(), whole.size());
    QTest::qWait(300);
    EXPECT_EQ(handed, QStringList{"WATCH_FOLDER_FILE_ADDED d.jpg"});
}

// A JPEG that does not end in its end marker (data written after it, or a
// file cut short by the camera) waits, then comes as it stands once its size
// has held for a while, instead of waiting for good.
TEST_F(WatchFolder, AJpegWithoutItsEndMarkerComesOnceItsSizeHasHeld)
{
    // Shortens the hold so the test ends soon. The 300 ms below are fifteen intervals without a
    // hand-over, and the wait after them allows up to 2000 ms more.
    floatWatchFolder::SetRetryInterval(20);
    choose();
    write("e.jpg", jpeg() + QByteArray("trailing data after the picture"));
    QTest::qWait(300);
    EXPECT_TRUE(handed.isEmpty());
    // The label names the file while it is still waiting, so the labels run ahead of the
    // hand-over.
    EXPECT_EQ(text("textLatestFile"), "e.jpg");
    ASSERT_TRUE(waitFor([&] { return !handed.isEmpty(); }));
    QTest::qWait(200);
    EXPECT_EQ(handed, QStringList{"WATCH_FOLDER_FILE_ADDED e.jpg"});
}

// Changes made together reach one scan. A scan looks for a new picture only
// when the folder holds more entries than before, takes the first one in
// listing order and makes every other new name known; the labels stop at it.
// A name that comes while another goes (a rename) leaves the count as it was:
// it is found at the next scan of a grown folder.
TEST_F(WatchFolder, AScanTakesOnlyTheFirstNewPictureOfAGrownFolder)
{
    struct Case {
        const char* name;
        std::function<void(const QDir&)> change;
        QStringList handed;
        QString latest, type;
        // After "zz.jpg" is added by itself.
        QString next;
    };
    const auto put = [](const QDir& folder, const QString& name) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Names other than .txt get JPEG bytes, even c.png and b.gif. The expected image/png and
        // image/gif therefore show that the type label follows the file name and not the contents.
        file.write(name.endsWith(".txt") ? QByteArray("notes") : jpeg());
    };
    const auto adding = [&](const QStringList& names) {
        // names is copied because the returned function runs long after the argument list is gone;
        // put may be held by reference since it lives as long as the test.
        return [&put, names](const QDir& folder) {
            for (const QString& name : names)
                put(folder, name);
        };
    };
    const QList<Case> cases{
        {"two pictures", adding({"c.jpg", "b.jpg"}), {"b.jpg"}, "b.jpg", "image/jpeg", "zz.jpg"},
        {"a text file before a picture", adding({"b.txt", "c.png"}), {"c.png"}, "c.png", "image/png", "zz.jpg"},
        {"a text file after a picture", adding({"b.gif", "c.txt"}), {"b.gif"}, "b.gif", "image/gif", "zz.jpg"},
        {"one deleted, one added",
         [&](const QDir& folder) {
             // Removing a.jpg and adding m.jpg leaves one entry, as before, so m.jpg is not looked
             // for. Adding zz.jpg makes two, and that scan takes m.jpg, the first new name, and
             // marks zz.jpg as known without handing it on.
             EXPECT_TRUE(QFile::remove(folder.filePath("a.jpg")));
             put(folder, "m.jpg");
         },
         {},
         "-",
         "",
         "m.jpg"},
        {"renamed",
         [](const QDir& folder) { EXPECT_TRUE(QFile::rename(folder.filePath("a.jpg"), folder.filePath("m.jpg"))); },
         {},
         "-",
         "",
         "m.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temporary;
        const QDir folder(temporary.path());
        put(folder, "a.jpg");
        handed.clear();
        // The choice and the change follow each other without the event loop running in between,
        // so all of a case's changes are on disk before the window can scan.
        window->ChooseFolder(folder.path());
        c.change(folder);
        QStringList expected;
        for (const QString& name : c.handed)
            expected << "WATCH_FOLDER_FILE_ADDED " + name;
        // When nothing is expected the condition cannot hold, so the whole 1500 ms pass before the
        // record is checked for being empty.
        waitFor([&] { return handed == expected && !expected.isEmpty(); }, 1500);
        QTest::qWait(300);
        EXPECT_EQ(handed, expected);
        EXPECT_EQ(text("textLatestFile"), c.latest);
        // An empty type is left unchecked: those cases take no file, and the one window serves all
        // the cases.
        if (!c.type.isEmpty()) {
            EXPECT_EQ(text("lablFileType"), c.type);
        }

        // Cleared so that the next check sees the second scan alone. In the first case c.jpg
        // became known during the first scan, so zz.jpg is what comes now.
        handed.clear();
        put(folder, "zz.jpg");
        ASSERT_TRUE(waitFor([&] { return !handed.isEmpty(); }));
        QTest::qWait(300);
        EXPECT_EQ(handed, QStringList{"WATCH_FOLDER_FILE_ADDED " + c.next});
    }
}

TEST_F(WatchFolder, ANewSubfolderStartsNoScanAndIsNeverHandedOn)
{
    write("a.jpg", jpeg());
    choose();
    const QString count = text("textNumFiles");
    ASSERT_TRUE(QDir(dir.path()).mkdir("shots"));
    QTest::qWait(400);
    EXPECT_EQ(text("textLatestFile"), "-");
    EXPECT_EQ(text("textNumFiles"), count);

    // The next scan meets the subfolder as a new entry and hands on only the picture.
    write("z.jpg", jpeg());
    ASSERT_TRUE(waitFor([&] { return !handed.isEmpty(); }));
    QTest::qWait(400);
    EXPECT_EQ(handed, QStringList{"WATCH_FOLDER_FILE_ADDED z.jpg"});
    // The three entries are a.jpg, the subfolder shots and z.jpg: a subfolder is counted although
    // its arrival did not refresh the label.
    EXPECT_EQ(text("textNumFiles"), "3");
}

TEST_F(WatchFolder, ClosingEndsTheWatchAndACancelledChoiceKeepsTheOldOne)
{
    choose();
    // No answer is queued for this second prompt, which makes it a cancelled choice.
    window->findChild<QPushButton*>("bevlChoose")->click();
    EXPECT_TRUE(window->Watching());
    EXPECT_EQ(window->WatchFolder(), QDir(dir.path()).absolutePath());
    window->close();
    // Lets the event loop finish the close; the static instance is expected to be cleared by then.
    QTest::qWait(50);
    EXPECT_EQ(floatWatchFolder::Instance(), nullptr);
    write("z.jpg", jpeg());
    QTest::qWait(500);
    EXPECT_TRUE(handed.isEmpty());
    window = nullptr;
}

} // namespace
