/*
 * Builds a winReportDesigner for each test and takes it down again, with scripted prompts and an
 * in-memory credential store in place of the real ones. The dialog table is reset and the
 * preferences are loaded before the window is constructed, so no test inherits dialogs from
 * another. Tests that need unsaved work call Connect and then ResizeBand, which leave the window
 * with a database connection and one undo entry.
 */
#pragma once

#include "../ReportKitFolders.h"
#include "../datasource/DataSourceFixture.h"
#include "platform/desktop/MemoryCredentialStore.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/designer/DesignerCC.h"
#include "reports/kit/designer/winReportDesigner.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace designwintest {

// A designer window over a fresh per-user data folder, with scripted
// prompts, a credential double and the kit's dialog table reset.
class DesignerWindowFixture : public ReportKitFolders {
protected:
    void SetUp() override
    {
        ReportKitFolders::SetUp();
        PreferencesModule::SetAppName(QStringLiteral("orvane"));
        ReportKitDialogs::ResetAll();
        PreferencesModule::LoadPrefs();
        window = std::make_unique<winReportDesigner>();
    }
    void TearDown() override
    {
        // Goes before the resets below, so the window is destroyed while the dialog table it
        // worked with is still in place.
        window.reset();
        winReportDesigner::SetWindowFactory(nullptr);
        ReportKitDialogs::ResetAll();
        ReportKitFolders::TearDown();
    }

    DesignerCC& Designer() { return *window->ctlDesigner(); }
    PAF_PrintKit::DesignCanvas& Canvas() { return *Designer().GetDesigner(); }

    // A SQLite file with a table Fixtures(Channel, Position).
    QString MakeShowData()
    {
        return dstest::MakeDatabase(dir, "show.sqlite",
                                    {"CREATE TABLE Fixtures (Channel INTEGER, Position TEXT)",
                                     "INSERT INTO Fixtures VALUES (1, 'Truss 1')", "INSERT INTO Fixtures VALUES (2, 'Truss 2')"});
    }
    void Connect() { Designer().NewConnection(dstest::Connect(MakeShowData())); }
    // One recorded edit, as resizing a band makes it.
    void ResizeBand()
    {
        // The third band must exist, so this works only on a template with at least three bands.
        Canvas().UndoAdd(QStringLiteral("Resize Band"));
        Canvas().aroBands[2]->Height += 10;
        window->UpdateToolbar();
    }
    bool Enabled(const char* item) { return window->MenuItemNamed(QString::fromLatin1(item))->Enabled; }
    QString Text(const char* item) { return window->MenuItemNamed(QString::fromLatin1(item))->Text; }

    // Members are destroyed bottom up: each scoped guard ends before the double it was given, and
    // the folder outlives them.
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScopedPrompts scopedPrompts{prompts};
    MemoryCredentialStore credentials;
    ScopedCredentialStore scopedCredentials{credentials};
    std::unique_ptr<winReportDesigner> window;
};

} // namespace designwintest
