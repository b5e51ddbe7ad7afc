#pragma once

#include "BenchShowFile.h"

#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "db/IShowDBProvider.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "commands/CDocumentPreferences.h"

#include <QTemporaryDir>
#include <cstdio>
#include <memory>

// How the bench show's file is made: as the program makes a new show, or
// with the indexes a saved show has.
enum class BenchSchema { NewShow, SavedShow };

// A show file opened as the current show, so that commands and views write
// into it; the undo history is emptied and the show closed at the end.
// Command errors are written to stderr, so a bench that measures a failing
// road says so.
struct BenchOpenShow : IShowDBProvider, IDocumentWindow {
    explicit BenchOpenShow(BenchSchema schema = BenchSchema::NewShow)
    {
        if (schema == BenchSchema::SavedShow) {
            db = CreateBenchShowFile(dir.filePath(QStringLiteral("show.db")), true);
            ShowDBTools::SetShowDBProvider(this);
        } else {
            db = SQLiteDatabase::create(dir.filePath(QStringLiteral("Bench")));
            ShowDBTools::SetShowDBProvider(this);
            ShowDBTools::CreateShowDatabaseFile();
        }
        IDocumentWindow::SetCurrent(this);
        CommandHistory::SetErrorPresenter([](const QString& t) { fprintf(stderr, "command error: %s\n", qPrintable(t)); });
        CommandHistory::SetMakeDocumentDirtyHandler([] {});
    }
    ~BenchOpenShow() override
    {
        CommandHistory::ClearCommandHistory();
        IDocumentWindow::SetCurrent(nullptr);
        ShowDBTools::SetShowDBProvider(nullptr);
        db->Close();
    }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return db; }
    CDocumentPreferencesPtr mDocumentPreferences() const override { return prefs; }
    void SetDocumentPreferences(const CDocumentPreferencesPtr& p) override { prefs = p; }
    void SaveShowPreferences() override {}
    IRigDataView* viewRigData() override { return nullptr; }
    IPresetDocumentationView* viewPresetDocumentation() override { return view; }

    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
    CDocumentPreferencesPtr prefs = std::make_shared<CDocumentPreferences>();
    IPresetDocumentationView* view = nullptr;
};
