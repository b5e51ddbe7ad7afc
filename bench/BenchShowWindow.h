#pragma once

// A show document without a main window for the benchmarks: an in-memory show
// database with the full schema, installed as the current document and show
// connection while the object lives. A bench adds its rows and, where it
// needs one, its rig data view.

#include "commands/IDocumentWindow.h"
#include "common/preferences/OpenShowPreferences.h"
#include "db/IShowDBProvider.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"

#include <memory>
#include <optional>

struct BenchShowWindow : IDocumentWindow, IShowDBProvider {
    std::shared_ptr<SQLiteDatabase> db = SQLiteDatabase::create();
    CDocumentPreferencesPtr prefs = std::make_shared<CDocumentPreferences>();
    IRigDataView* rigView = nullptr;

    BenchShowWindow()
    {
        ShowDBTools::SetShowDBProvider(this);
        IDocumentWindow::SetCurrent(this);
        OpenShowPreferences::SetProvider([] { return std::optional<OpenShowPreferences>(OpenShowPreferences{}); });
        ShowDBTools::CreateShowDatabaseFile();
    }
    ~BenchShowWindow() override
    {
        IDocumentWindow::SetCurrent(nullptr);
        ShowDBTools::SetShowDBProvider(nullptr);
    }
    BenchShowWindow(const BenchShowWindow&) = delete;
    BenchShowWindow& operator=(const BenchShowWindow&) = delete;

    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return db; }
    CDocumentPreferencesPtr mDocumentPreferences() const override { return prefs; }
    void SetDocumentPreferences(const CDocumentPreferencesPtr& p) override { prefs = p; }
    void SaveShowPreferences() override {}
    IRigDataView* viewRigData() override { return rigView; }
    IPresetDocumentationView* viewPresetDocumentation() override { return nullptr; }
};
