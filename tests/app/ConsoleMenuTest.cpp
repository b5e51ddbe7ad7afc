// The Console menu of a show window as the program's start builds it, chosen
// with the mouse as a user does.

#include "AppTestFixture.h"
#include "MenuRoads.h"

#include "common/listsheet/ListSheet.h"
#include "common/text/modVx76Commands.h"
#include "db/SQLiteDatabase.h"
#include "platform/network/Vx76Link.h"
#include "rig/view/cntRigData.h"
#include "support/ListCells.h"
#include "support/ModalWindows.h"
#include "support/UserInput.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class ConsoleMenu : public AppShowWindowFixture {
protected:
    QMenu* openMenu(const QString& caption) { return MenuRoads::Open(window, caption); }
    static QAction* entry(QMenu* menu, const QString& caption) { return MenuRoads::Entry(menu, caption); }
};

// The menu bar's enabling never turns Vx76... on: the entry is there, greyed,
// and a click on it opens nothing.
TEST_F(ConsoleMenu, Vx76IsShownOffAndAClickOnItOpensNothing)
{
    QMenu* console = openMenu(QStringLiteral("Console"));
    ASSERT_TRUE(console);
    QAction* vx76 = entry(console, QStringLiteral("Vx76..."));
    ASSERT_TRUE(vx76);
    EXPECT_FALSE(vx76->isEnabled());
    EXPECT_TRUE(entry(console, QStringLiteral("grandMA 2..."))->isEnabled());

    // A push window that came up would be closed again here, and noted.
    bool pushWindowShown = false;
    QTimer::singleShot(0, [&pushWindowShown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("dlogVx76") && w->isVisible()) {
                pushWindowShown = true;
                w->close();
            }
    });
    QTest::mouseClick(console, Qt::LeftButton, {}, console->actionGeometry(vx76).center());
    QTest::qWait(50);
    EXPECT_FALSE(pushWindowShown);
    EXPECT_TRUE(prompts.messages().isEmpty());
    // A click on a greyed entry leaves its menu open.
    EXPECT_TRUE(console->isVisible());
    console->close();
}

// The item's own command, which no menu road reaches, still opens the push
// window; a confirmed push finds no application on this desktop.
TEST_F(ConsoleMenu, Vx76CommandOpensThePushWindowAndAConfirmedPushFindsNoApplication)
{
    QString shown;
    QStringList popups;
    QTimer::singleShot(0, [&shown, &popups] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = modal->objectName() + QStringLiteral(" ") + modal->windowTitle();
            // Each patch text choice is open while its box is ticked.
            for (const char* kind : {"Location", "Tag", "Note"}) {
                auto* box = modal->findChild<QCheckBox*>(QStringLiteral("ckbx%1Text").arg(QLatin1String(kind)));
                auto* popup = modal->findChild<QComboBox*>(QStringLiteral("popm%1Text").arg(QLatin1String(kind)));
                if (!box || !popup)
                    continue;
                QString states = QLatin1String(kind) + QLatin1Char(':') + (popup->isEnabled() ? "on" : "off");
                for (int i = 0; i < 2; ++i) {
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
                    states += popup->isEnabled() == box->isChecked() ? (box->isChecked() ? ",on" : ",off") : ",wrong";
                }
                popups << states;
            }
            if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("pushOK")))
                ok->click();
        }
    });
    EXPECT_TRUE(window->_ConsoleVx76_Action());
    EXPECT_EQ(shown, QStringLiteral("dlogVx76 Vx76"));
    EXPECT_EQ(popups.join(' ').toStdString(), "Location:off,on,off Tag:off,on,off Note:off,on,off");
    // This desktop has no application-scripting events, so no Vx76 application is ever found.
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Vx76 Application is not running.")});
}

// The Vx76 application running beside the program: it takes the command
// texts the push hands over.
struct RunningVx76 : Vx76Link {
    QStringList received;
    bool isApplicationRunning() override { return true; }
    void send(const QString& text) override { received << text; }
};

TEST_F(ConsoleMenu, Vx76PushesThePatchOfTheFixturesTheUserSelected)
{
    const modVx76Commands::PushSettings saved = modVx76Commands::Settings();
    RunningVx76 vx76;
    ScopedVx76Link link(vx76);
    window->resize(1400, 900);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const char* row : {"('F1', 101, 1, 1)", "('F2', 102, 1, 21)", "('F3', 103, 2, 5)"})
        ASSERT_TRUE(window->ShowDB()->SQLExecute(
            QStringLiteral("INSERT INTO Fixtures (UUID, Channel, DMXUniverse, DMXAddress) VALUES ") + QLatin1String(row)));
    cntRigData& rig = *window->RigDataView();
    rig.UpdateFixtureList();
    ListSheet& grid = *rig.listFixture();
    ASSERT_EQ(grid.Rows(), 3);
    // The user picks 102, then adds 103 with Control held.
    for (const auto& [row, keys] :
         {std::pair{1, Qt::KeyboardModifiers()}, std::pair{2, Qt::KeyboardModifiers(Qt::ControlModifier)}})
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, keys, CellPoint(grid, row, 1));

    struct Case {
        const char* what;
        bool onlySelected;
        QStringList sent;
        QStringList messages;
    };
    const Case cases[] = {
        {"only the selected fixtures",
         true,
         {"Set Patch Channel 102 At Universe 0 Address 21", "Set Patch Channel 103 At Universe 1 Address 5"},
         {}},
        {"the whole rig",
         false,
         {"Set Patch Channel 101 At Universe 0 Address 1", "Set Patch Channel 102 At Universe 0 Address 21",
          "Set Patch Channel 103 At Universe 1 Address 5"},
         {}},
    };
    for (const Case& c : cases) {
        modVx76Commands::Settings() = modVx76Commands::PushSettings();
        vx76.received.clear();
        prompts.clear();
        {
            WindowCloser closer;
            closer.answer(QStringLiteral("Vx76"), [&c](QWidget* dialog) {
                if (c.onlySelected)
                    Tick(dialog, "ckbxOnlySelected");
                Tick(dialog, "ckbxSetControlAddress");
                ClickButton(dialog, "pushOK");
            });
            closer.waitFor(QStringLiteral("Vx76 Progress"));
            ASSERT_TRUE(window->_ConsoleVx76_Action()) << c.what;
        }
        EXPECT_EQ(vx76.received.join('\n').toStdString(), c.sent.join('\n').toStdString()) << c.what;
        EXPECT_EQ(prompts.messages(), c.messages) << c.what;
    }
    modVx76Commands::Settings() = saved;
}

} // namespace
