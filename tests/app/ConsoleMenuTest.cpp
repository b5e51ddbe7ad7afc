// The Console menu of a show window as the program's start builds it, chosen
// with the mouse as a user does.

#include "AppTestFixture.h"
#include "MenuRoads.h"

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

TEST_F(ConsoleMenu, Vx76OpensThePushWindowAndAConfirmedPushFindsNoApplication)
{
    QMenu* console = openMenu(QStringLiteral("Console"));
    ASSERT_TRUE(console);
    QAction* vx76 = entry(console, QStringLiteral("Vx76..."));
    ASSERT_TRUE(vx76);
    EXPECT_TRUE(vx76->isEnabled());
    EXPECT_EQ(vx76->isEnabled(), entry(console, QStringLiteral("grandMA 2..."))->isEnabled());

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
    QTest::mouseClick(console, Qt::LeftButton, {}, console->actionGeometry(vx76).center());
    EXPECT_EQ(shown, QStringLiteral("dlogVx76 Vx76"));
    EXPECT_EQ(popups.join(' ').toStdString(), "Location:off,on,off Tag:off,on,off Note:off,on,off");
    // This desktop has no application-scripting events, so no Vx76 application is ever found.
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Vx76 Application is not running.")});
}

} // namespace
