/*
 * Opens a real main window for a test and turns the names of ribbon tabs and buttons into mouse
 * clicks at the centre of their rectangles. The window comes from the application object and is
 * watched through a QPointer, which turns null if it is deleted, so closeWindow can run after a
 * test has closed it.
 */
#include "support/ShowWindowFixture.h"

#include "app/App.h"
#include "commands/CommandHistory.h"
#include "common/preferences/modPreferences.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "platform/widgets/RibbonCanvas.h"

#include <QTest>

void ShowWindowTest::ResetProgramState()
{
    modPreferences::ResetToDefaults();
    MainWindowDialogs::ResetAll();
    MainWindowServices::Reset();
    MainWindowServices::Current().IsDarkMode = [] { return false; };
    CommandHistory::ClearCommandHistory();
}

void ShowWindowTest::openWindow()
{
    window = App::instance().CreateNewDocument();
    ASSERT_TRUE(window);
}

void ShowWindowTest::showWindow(int width, int height)
{
    ASSERT_TRUE(window);
    window->resize(width, height);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void ShowWindowTest::closeWindow()
{
    if (window) {
        // Clearing the changed mark has to come before close, which could otherwise ask about
        // saving.
        window->SetContentsChanged(false);
        window->close();
    }
}

void ShowWindowTest::clickTab(const QString& name)
{
    RibbonCanvas* ribbon = window->ribbMain();
    for (size_t i = 0; i < ribbon->Tabs.size(); ++i)
        if (ribbon->Tabs[i]->Name == name) {
            QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->TabRect(int(i)).center());
            return;
        }
    ADD_FAILURE() << "no tab " << name.toStdString();
}

bool ShowWindowTest::clickRibbon(const QString& name)
{
    RibbonCanvas* ribbon = window->ribbMain();
    const QRect r = ribbon->ButtonRect(name);
    // An empty rectangle is an answer here, not a failure, unlike an unknown tab in clickTab.
    if (r.isEmpty())
        return false;
    QTest::mouseClick(ribbon, Qt::LeftButton, {}, r.center());
    return true;
}
