#pragma once

#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "records/profiles/ProfileCacheTools.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A profile library in a temporary folder holding the one profile given,
// installed as the program's library and cached while the object lives.
class OneProfileLibrary {
public:
    explicit OneProfileLibrary(const DatabaseRecord& profile)
    {
        db = SQLiteDatabase::create(dir.filePath("FixtureProfiles.plib"));
        ProfileDBTools::SetProfileDB(db);
        // Quiet while the library is made, then the test's own prompts again
        // (a ScopedPrompts here would leave the real ones installed).
        Prompts& previous = Prompts::instance();
        ScriptedPrompts prompts;
        Prompts::setInstance(&prompts);
        EXPECT_TRUE(ProfileDBTools::CreateProfileDatabase());
        Prompts::setInstance(&previous);
        EXPECT_TRUE(db->InsertRecord("FixtureProfiles", profile)) << db->ErrorMessage().toStdString();
        ProfileCacheTools::CreateProfileCache();
    }
    ~OneProfileLibrary()
    {
        ProfileCacheTools::ClearProfileCache();
        ProfileDBTools::SetProfileDB(nullptr);
        db->Close();
    }
    OneProfileLibrary(const OneProfileLibrary&) = delete;
    OneProfileLibrary& operator=(const OneProfileLibrary&) = delete;

    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
};
