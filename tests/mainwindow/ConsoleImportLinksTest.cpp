#include "NewShowWindowTest.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/ConsoleImportLinks.h"
#include "mainwindow/MainWindowDialogs.h"
#include "platform/FolderItem.h"
#include "platform/OrvException.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class ConsoleImportLinksTest : public NewShowWindowTest {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        ConsoleImportLinks::Install();
        sql("INSERT INTO Hog2UserNums (Channel, TypeChanNum, FixtureType) VALUES (20, 4, 'Wash A')");
    }
    void sql(const char* text) { ASSERT_TRUE(window->showDB->SQLExecute(QString::fromLatin1(text))) << text; }
    QString first(const char* query)
    {
        auto rs = window->showDB->SQLSelect(QString::fromLatin1(query));
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->StringValue() : QStringLiteral("<no row>");
    }
    QString file(const char* name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
};

const QByteArray kShow = ",,,1,2,3,4\n,,,a,b,c,d\n,,,0,0,0,0\nWash A\n,4,Intensity,100,,0,\n,,Pan,10,20,30,\n";

TEST_F(ConsoleImportLinksTest, AStoredImportRecordsTheFileLogsAndMarksTheShowChanged)
{
    window->SetContentsChanged(false);
    window->mLogText = QStringLiteral("before\n");
    window->ImportHog2CueList(FolderItem(file("Show.txt", kShow)));
    EXPECT_EQ(first("SELECT COUNT(*) FROM CueData WHERE Channel = 20"), QStringLiteral("3"));
    EXPECT_EQ(first("SELECT ProductionImportFileName FROM ProductionInfo"), QStringLiteral("Show.txt"));
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_TRUE(window->mLogText.startsWith(QStringLiteral("before\n----------------------------------\n")));
    EXPECT_TRUE(window->mLogText.endsWith(QStringLiteral("Channel : 4(20) Type: Wash A - Cues : 3 Parameters : 2\n"
                                                         "Cue List has : 4 - Cues\n")))
        << window->mLogText.toStdString();
}

TEST_F(ConsoleImportLinksTest, AFailedImportKeepsItsLogAndLeavesTheShowUnchanged)
{
    window->SetContentsChanged(false);
    window->mLogText.clear();
    try {
        window->ImportHog2CueList(FolderItem(dir.filePath(QStringLiteral("gone.txt"))));
        ADD_FAILURE() << "no failure raised";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("windMain.ImportHog2CueList"));
    }
    EXPECT_FALSE(window->ContentsChanged());
    EXPECT_TRUE(window->mLogText.contains(QStringLiteral("Importing Hog 2 Cue List file - gone.txt")));
    EXPECT_NE(first("SELECT ProductionImportFileName FROM ProductionInfo"), QStringLiteral("gone.txt"));
}

TEST_F(ConsoleImportLinksTest, AnAbortedImportAnswersNothing)
{
    sql("ALTER TABLE CueData RENAME TO CueDataAway");
    prompts.answerDialog(Prompts::Button::Cancel);
    EXPECT_FALSE(
        MainWindowDialogs::Open(QStringLiteral("ImportHog2CueList"), *window, {file("Show.txt", kShow), false}).isValid());
    EXPECT_FALSE(window->ContentsChanged());
    EXPECT_EQ(first("SELECT COUNT(*) FROM CueList"), QStringLiteral("0"));
}

} // namespace
