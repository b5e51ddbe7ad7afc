#pragma once

#include "app/App.h"
#include "app/windLaunch.h"
#include "common/FileTypes.h"
#include "common/WorkingFolder.h"
#include "common/preferences/modPreferences.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/windMain.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "production/BugReporter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

// The program's object started in a private home: XDG folders, a program
// folder and a shows folder under one temporary folder, scripted prompts,
// quits and exit codes counted instead of carried out.
class AppTestFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
        QDir().mkpath(home.path() + "/program");
        QDir().mkpath(home.path() + "/shows");
        WorkingFolder::ResetForTests();
        MenuBar1::ResetForTests();
        modPreferences::ResetToDefaults();
        FileTypes::CreateAll();
        app.Install();
        app.ResetForTests();
        app.SetLibraryFolder(libraryFolder());
        app.SetProgramFolder(home.path() + "/program");
        app.SetQuitHandler([this] { ++quits; });
        BugReporter::SetExitHandler([this](int code) { exitCodes << code; });
        // A report window is cancelled at once.
        BugReporter::SetModalHook([this](BugReporter& report) {
            ++reportsShown;
            report.CancelButton()->click();
        });
    }

    void TearDown() override
    {
        app.ResetForTests();
        app.SetQuitHandler({});
        app.SetLibraryFolder({});
        app.SetProgramFolder({});
        BugReporter::SetExitHandler({});
        BugReporter::SetModalHook({});
        BugReporter::Close();
        WorkingFolder::ResetForTests();
        modPreferences::ResetToDefaults();
        // Windows a test closed are deleted later; a later test must not find them
        // (a dialog still counting as the active modal one).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clearQuitRequest();
    }

    // A fatal exception whose recorded exit returned asks the application to
    // quit, after which every later dialog's exec() returns at once. The
    // application's own loop, run for one turn, clears that request; its
    // aboutToQuit would close the program object, so it is held back.
    static void clearQuitRequest()
    {
        const QSignalBlocker quiet(QCoreApplication::instance());
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    QString libraryFolder() const { return home.path() + "/Library Files"; }
    QString workingFolder() const { return WorkingFolder::instance().Path(); }
    QString showPath(const QString& name) const { return home.path() + "/shows/" + name; }

    // A start with the agreement already accepted.
    void start()
    {
        modPreferences::pEULAVersion = 4;
        modPreferences::SavePreferences();
        modPreferences::ResetToDefaults();
        app.Event_Open();
    }

    // A saved show in the user's folder (made through New Show and Save As).
    QString makeSavedShow(const QString& name)
    {
        windMain* w = app.CreateNewDocument();
        EXPECT_NE(w, nullptr);
        prompts.answerFile(showPath(name));
        EXPECT_TRUE(w->DoFileSaveAs());
        w->close();
        return showPath(name);
    }

    // The working copies (and working folders of other instances) by name.
    QStringList workingCopies(QDir::Filters kinds = QDir::Files) const
    {
        return QDir(workingFolder()).entryList({QStringLiteral("*.orv")}, kinds);
    }

    // The launch window on screen, or null.
    static windLaunch* launchWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<windLaunch*>(w); l && l->isVisible())
                return l;
        return nullptr;
    }

    QTemporaryDir home;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    App& app = App::instance();
    int quits = 0;
    QList<int> exitCodes;
    int reportsShown = 0;
};

// The started program with a new show's window; the window closes without
// asking at the end.
class AppShowWindowFixture : public AppTestFixture {
protected:
    void SetUp() override
    {
        AppTestFixture::SetUp();
        start();
        window = app.CreateNewDocument();
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        closeShowWindow();
        AppTestFixture::TearDown();
    }

    // New Show on the launch window, which closes it: the launch window is
    // modal and would still count as the active modal window.
    void openFromLaunchWindow()
    {
        ASSERT_NE(launchWindow(), nullptr);
        launchWindow()->pushNew()->click();
        window = app.mDocument;
        ASSERT_TRUE(window);
    }
    void closeShowWindow()
    {
        if (window) {
            window->SetContentsChanged(false);
            window->close();
        }
    }

    QPointer<windMain> window;
};
