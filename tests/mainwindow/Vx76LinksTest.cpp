#include "NewShowWindowTest.h"
#include "platform/desktop/KeyboardState.h"

#include "common/text/modVx76Commands.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "mainwindow/ConsoleImportLinks.h"
#include "platform/network/Vx76Link.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

struct RecordingLink : Vx76Link {
    bool running = false;
    QStringList sent;
    bool isApplicationRunning() override { return running; }
    void send(const QString& text) override { sent << text; }
};

// Presses OK of the next modal window that opens.
void pressOKOfNextWindow()
{
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("pushOK")))
                ok->click();
    });
}

class Vx76LinksTest : public NewShowWindowTest {
protected:
    QTemporaryDir dir;
    modVx76Commands::PushSettings saved = modVx76Commands::Settings();
    Vx76DocumentImportOptions savedOptions = modVx76DocumentImport::Options();
    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        ConsoleImportLinks::Install();
    }
    void TearDown() override
    {
        modVx76Commands::Settings() = saved;
        modVx76DocumentImport::Options() = savedOptions;
        KeyboardState::SetEventKeys(std::nullopt);
        NewShowWindowTest::TearDown();
    }
    QString first(const QString& query)
    {
        auto rs = window->ShowDB()->SQLSelect(query);
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->StringValue() : QStringLiteral("<no row>");
    }
};

} // namespace

TEST_F(Vx76LinksTest, AConfirmedPushWithoutTheApplicationSaysSoAndSendsNothing)
{
    RecordingLink link;
    ScopedVx76Link scope(link);
    modVx76Commands::Settings().SetControlAddress = true;
    pressOKOfNextWindow();
    EXPECT_TRUE(window->_ConsoleVx76_Action());
    EXPECT_EQ(prompts.messages(), QStringList{"Vx76 Application is not running."});
    EXPECT_TRUE(link.sent.isEmpty());
}

TEST_F(Vx76LinksTest, TheImportItemWithAltRunsTheWholeDocumentImport)
{
    const QString path = dir.filePath("Show.xml");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(<vx76 control_type="tracking"><patch><devices><device channel="4" name="Spot"/></devices></patch></vx76>)");
    f.close();
    KeyboardState::SetEventKeys(Qt::AltModifier);
    prompts.answerFile(path);
    pressOKOfNextWindow();
    EXPECT_TRUE(window->_ImportConsoleDataVx76_Action());
    EXPECT_EQ(first("SELECT Type FROM Patch WHERE Channel = 4"), "Spot");
    EXPECT_EQ(window->GetConsoleDataFormat(), 6);
    EXPECT_EQ(first("SELECT ConsoleDataControlType FROM VersionInfo"), "tracking");
    EXPECT_TRUE(window->ImportLogText().contains("Processing Patch."));
}

// A whole-document run that writes nothing to the show (its options
// cancelled, no file to import, a file it refuses) leaves the show's console
// as it was, so an empty show is still open to another console's import; a
// run that writes makes the show a Vx76 show.
TEST_F(Vx76LinksTest, OnlyARunThatWritesToTheShowMakesItAVx76Show)
{
    KeyboardState::SetEventKeys(Qt::AltModifier);
    prompts.answerFile(dir.filePath("gone.xml"));
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            if (auto* cancel = modal->findChild<QPushButton*>(QStringLiteral("pushCancel")))
                cancel->click();
    });
    window->_ImportConsoleDataVx76_Action();
    EXPECT_EQ(window->GetConsoleDataFormat(), 0);

    prompts.answerFile(dir.filePath("gone.xml"));
    pressOKOfNextWindow();
    window->_ImportConsoleDataVx76_Action();
    EXPECT_EQ(window->GetConsoleDataFormat(), 0);

    const QString notVx76 = dir.filePath("other.xml");
    QFile f(notVx76);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<show/>");
    f.close();
    prompts.answerFile(notVx76);
    pressOKOfNextWindow();
    window->_ImportConsoleDataVx76_Action();
    EXPECT_EQ(window->GetConsoleDataFormat(), 0);
    EXPECT_EQ(first("SELECT ifnull(ConsoleDataFormat, 0) FROM VersionInfo"), "0");
}
