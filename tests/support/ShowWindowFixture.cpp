#include "support/ShowWindowFixture.h"

#include "app/App.h"
#include "commands/CommandHistory.h"
#include "common/preferences/modPreferences.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"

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
        window->SetContentsChanged(false);
        window->close();
    }
}
