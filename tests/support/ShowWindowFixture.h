#pragma once

#include "mainwindow/windMain.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QPointer>
#include <gtest/gtest.h>

// A new show's window as start-up builds it, from preferences, dialogs and
// services at their defaults (the light theme), with scripted prompts; the
// window closes without asking at the end. A fixture that prepares libraries
// or links before the window opens calls the steps itself.
class ShowWindowTest : public ::testing::Test {
protected:
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    QPointer<windMain> window;

    void SetUp() override
    {
        ResetProgramState();
        openWindow();
    }
    void TearDown() override
    {
        closeWindow();
        ResetProgramState();
    }

    // Preferences, the main window's dialogs and services, the undo history.
    static void ResetProgramState();
    void openWindow();
    // Shows the window at a size that holds the page's controls and waits until
    // it is on screen, so that mouse and key events reach them.
    void showWindow(int width, int height);
    void closeWindow();

    // A click on the ribbon's tab of that name.
    void clickTab(const QString& name);
    // A click on a ribbon button of the current tab; false when it is not shown.
    bool clickRibbon(const QString& name);
};
