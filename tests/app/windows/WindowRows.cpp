/*
 * Builds closures that the window tables keep and run later: the Prepare steps act on a window
 * they are handed, and the factory makes a new one at every call.
 */
#include "app/windows/WindowRows.h"

#include "app/App.h"
#include "mainwindow/windMain.h"
#include "support/UserInput.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

Prepare ShowsPage(const char* tabPanel, int page)
{
    // Only the pointer to the panel's name is captured, so the text must outlive the step, as a
    // string literal does.
    return [tabPanel, page](QWidget& window) {
        auto* panel = window.findChild<QTabWidget*>(QString::fromLatin1(tabPanel));
        ASSERT_TRUE(panel) << tabPanel;
        QTabBar* tabs = panel->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        ASSERT_EQ(panel->currentIndex(), page) << tabPanel;
    };
}

Prepare Ticks(std::vector<const char*> boxes)
{
    return [boxes](QWidget& window) {
        for (const char* box : boxes)
            Tick(&window, box);
    };
}

Prepare MainWindowActions(std::vector<const char*> actions)
{
    return [actions](QWidget& window) {
        auto* main = dynamic_cast<windMain*>(&window);
        ASSERT_TRUE(main);
        for (const char* action : actions)
            main->UserActionDispatch(QString::fromLatin1(action), QString());
    };
}

Factory ShowWindow()
{
    return [] {
        windMain* window = App::instance().CreateNewDocument();
        if (window)
            window->SetContentsChanged(false);
        // A null window is passed on as an empty pointer, for the test that called the factory to
        // catch.
        return std::unique_ptr<QWidget>(window);
    };
}
