#pragma once

#include "RecordingViews.h"

#include "app/App.h"
#include "common/progress/windImportLog.h"
#include "mainwindow/windMain.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

// A test with a new show's window open (recording views, scripted prompts);
// the window closes without asking at the end.
class NewShowWindowTest : public ::testing::Test {
protected:
    MainWindowTestScope scope;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    QPointer<windMain> window;

    void SetUp() override
    {
        window = App::instance().CreateNewDocument();
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        if (window) {
            window->SetContentsChanged(false);
            window->close();
        }
        // The shared import log window outlives a test that showed it; the next test expects none open.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* log = qobject_cast<windImportLog*>(w))
                log->close();
    }
};
