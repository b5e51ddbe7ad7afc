#pragma once

#include "db/IShowDBProvider.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A show document for tests: a connection on a file in a private folder, registered
// as the open show while the object lives. With `create` the file gets the complete
// schema of a new show.
class TestShowDocument : public IShowDBProvider {
public:
    explicit TestShowDocument(bool create = true, const QString& fileName = QStringLiteral("Untitled"))
    {
        path = dir.filePath(fileName);
        db = SQLiteDatabase::create(path);
        ShowDBTools::SetShowDBProvider(this);
        if (create) {
            ScriptedPrompts prompts;
            ScopedPrompts scoped(prompts);
            created = ShowDBTools::CreateShowDatabaseFile() == ShowDBTools::Creation::Made;
            EXPECT_TRUE(created);
            EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.messages().join("|").toStdString();
        }
    }
    ~TestShowDocument() override
    {
        ShowDBTools::SetShowDBProvider(nullptr);
        if (db)
            db->Close();
    }
    TestShowDocument(const TestShowDocument&) = delete;
    TestShowDocument& operator=(const TestShowDocument&) = delete;

    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return db; }

    // Runs statements that must work (test set-up).
    void exec(const QString& sql) const
    {
        ASSERT_TRUE(db->SQLExecute(sql)) << sql.toStdString() << ": " << db->ErrorMessage().toStdString();
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<SQLiteDatabase> db;
    bool created = false;
};

// No show open while it lives (restores nothing: tests set up their own document).
struct NoShowOpen {
    NoShowOpen() { ShowDBTools::SetShowDBProvider(nullptr); }
};
