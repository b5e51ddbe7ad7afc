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
        floatWatchFolder::SetRetryInterval(100);
        window = floatWatchFolder::ImplicitInstance([this](const QString& action, const QVariant& value) {
            handed << action + " " + QFileInfo(value.toString()).fileName();
        });
        window->show();
    }
    ~WatchFolder() override
    {
        if (floatWatchFolder::Instance())
            delete floatWatchFolder::Instance();
        floatWatchFolder::SetRetryInterval(300);
    }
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
        return done();
    }
    QString text(const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    void choose()
    {
        prompts.answerFile(dir.path());
        window->findChild<QPushButton*>("bevlChoose")->click();
    }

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
    EXPECT_EQ(floatWatchFolder::ImplicitInstance({}), window);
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
    QTest::qWait(400);
    EXPECT_EQ(handed, QStringList{"WATCH_FOLDER_FILE_ADDED b.jpg"});
    EXPECT_EQ(text("textNumFiles"), "2");
    EXPECT_EQ(text("textLatestFile"), "b.jpg");
    EXPECT_EQ(text("lablFileType"), "image/jpeg");

    write("notes.txt", "hello");
    ASSERT_TRUE(waitFor([&] { return text("textLatestFile") == "notes.txt"; }));
    QTest::qWait(300);
    EXPECT_EQ(handed.size(), 1);
}

TEST_F(WatchFolder, RenamedHalfWrittenAndSimultaneousArrivalsEachComeOnceWhole)
{
    choose();
    write(".c.tmp", jpeg());
    QTest::qWait(200);
    ASSERT_TRUE(QFile::rename(dir.filePath(".c.tmp"), dir.filePath("c.jpg")));
    ASSERT_TRUE(waitFor([&] { return handed.contains("WATCH_FOLDER_FILE_ADDED c.jpg"); }));

    const QByteArray whole = jpeg();
    write("d.jpg", whole.left(whole.size() / 2));
    QTest::qWait(1000);
    EXPECT_FALSE(handed.contains("WATCH_FOLDER_FILE_ADDED d.jpg"));
    {
        QFile file(dir.filePath("d.jpg"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(whole.mid(whole.size() / 2));
    }
    ASSERT_TRUE(waitFor([&] { return handed.contains("WATCH_FOLDER_FILE_ADDED d.jpg"); }));
    EXPECT_EQ(QFileInfo(dir.filePath("d.jpg")).size(), whole.size());

    write("e.jpg", jpeg());
    write("f.png", jpeg());
    ASSERT_TRUE(waitFor([&] { return handed.contains("WATCH_FOLDER_FILE_ADDED f.png"); }));
    EXPECT_TRUE(handed.contains("WATCH_FOLDER_FILE_ADDED e.jpg"));
    QTest::qWait(300);
    EXPECT_EQ(handed.size(), 4) << handed.join("|").toStdString();
}

TEST_F(WatchFolder, ANewSubfolderStartsNoScanAndIsNeverHandedOn)
{
    write("a.jpg", jpeg());
    choose();
    const QString count = text("textNumFiles");
    ASSERT_TRUE(QDir(dir.path()).mkdir("shots.jpg"));
    QTest::qWait(400);
    EXPECT_EQ(text("textLatestFile"), "-");
    EXPECT_EQ(text("textNumFiles"), count);

    // The next scan meets the subfolder as a new entry and hands on only the picture.
    write("z.jpg", jpeg());
    ASSERT_TRUE(waitFor([&] { return !handed.isEmpty(); }));
    QTest::qWait(400);
    EXPECT_EQ(handed, QStringList{"WATCH_FOLDER_FILE_ADDED z.jpg"});
    EXPECT_EQ(text("textNumFiles"), "3");
}

TEST_F(WatchFolder, ClosingEndsTheWatchAndACancelledChoiceKeepsTheOldOne)
{
    choose();
    window->findChild<QPushButton*>("bevlChoose")->click();
    EXPECT_TRUE(window->Watching());
    EXPECT_EQ(window->WatchFolder(), QDir(dir.path()).absolutePath());
    window->close();
    QTest::qWait(50);
    EXPECT_EQ(floatWatchFolder::Instance(), nullptr);
    write("z.jpg", jpeg());
    QTest::qWait(500);
    EXPECT_TRUE(handed.isEmpty());
    window = nullptr;
}

} // namespace
