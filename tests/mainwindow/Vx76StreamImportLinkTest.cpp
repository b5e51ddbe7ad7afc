#include "NewShowWindowTest.h"

#include "common/progress/dlogGenericProgress.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "imports/vx76/stream/dlogVx76ImportOptions.h"
#include "mainwindow/ConsoleImportLinks.h"
#include "platform/widgets/FwListBox.h"
#include "platform/widgets/RibbonCanvas.h"
#include "support/Vx76Options.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class Vx76StreamImportLinkTest : public NewShowWindowTest {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        ConsoleImportLinks::Install();
    }
    QString first(const char* query)
    {
        auto rs = window->ShowDB()->SQLSelect(QString::fromLatin1(query));
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->StringValue() : QStringLiteral("<no row>");
    }
    QString writeExport(const QByteArray& controlType)
    {
        QFile f(dir.filePath(QStringLiteral("export.xml")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?>\n<vx76 control_type=\"" + controlType
                + "\"><patch><devices><device channel=\"7\" name=\"Spot\"/></devices></patch>"
                  "<stacks><stack num=\"1\" label1=\"Main list\"><cue num=\"1\"><cue_data><fixture chan=\"7\">"
                  "<int val=\"50\"/></fixture></cue_data></cue></stack></stacks></vx76>");
        return f.fileName();
    }
};

TEST_F(Vx76StreamImportLinkTest, TheStreamingCommandImportsTheFileIntoTheWindowsShow)
{
    window->SetContentsChanged(false);
    prompts.answerFile(writeExport("Tracking"));
    ConfirmVx76OptionsWithEveryStack();
    window->Menu_ImportConsoleDataVx76XML(true);
    EXPECT_EQ(first("SELECT Type FROM Patch WHERE Channel = 7"), QStringLiteral("Spot"));
    EXPECT_EQ(first("SELECT FixtureType FROM CueData WHERE Channel = 7"), QStringLiteral("Spot"));
    EXPECT_EQ(window->GetConsoleDataFormat(), 6);
    EXPECT_EQ(window->GetConsoleControlType(), QStringLiteral("tracking"));
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_EQ(first("SELECT ProductionImportFileName FROM ProductionInfo"), QStringLiteral("export.xml"));
    EXPECT_TRUE(window->ImportLogText().contains(QStringLiteral("Cues imported : 1"))) << window->ImportLogText().toStdString();
}

TEST_F(Vx76StreamImportLinkTest, AFileThatIsNoVx76ExportIsRefusedBeforeAnyOption)
{
    QFile f(dir.filePath(QStringLiteral("other.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?>\n<show/>");
    f.close();
    prompts.answerFile(f.fileName());
    // Nothing imported, yet the views are brought up to date under their progress window.
    QStringList progress;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&progress] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<dlogGenericProgress*>(w); d && d->isVisible() && !progress.contains(d->windowTitle()))
                progress << d->windowTitle();
    });
    poll.start(5);
    window->Menu_ImportConsoleDataVx76XML(true);
    poll.stop();
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("The file does not appear to be a Vx76 XML file. It may also be an incomplete file.")});
    EXPECT_EQ(window->GetConsoleDataFormat(), 0);
    EXPECT_EQ(first("SELECT COUNT(*) FROM Patch"), QStringLiteral("0"));
    EXPECT_EQ(progress, QStringList{QStringLiteral("UpdatingViews...")});
    EXPECT_EQ(window->CurrentPage(), 11);
    EXPECT_EQ(window->ribbMain()->Value(), 4);
}

} // namespace
