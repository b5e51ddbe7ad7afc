#pragma once

#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "platform/ScriptedPrompts.h"
#include "records/ProfileCacheTools.h"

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
        ScriptedPrompts prompts;
        ScopedPrompts scoped(prompts);
        EXPECT_TRUE(ProfileDBTools::CreateProfileDatabase());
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
