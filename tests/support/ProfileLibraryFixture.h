/*
 * Gives each test its own library: SetUp creates the database file and installs it, addProfile
 * fills it row by row, and TearDown takes it out of the program before closing it. Creating the
 * library must raise no prompt, or SetUp fails.
 */
#pragma once

#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

// A new, empty profile library in a temporary folder, installed as the
// program's library for the length of a test.
class ProfileLibraryFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = SQLiteDatabase::create(dir.filePath("FixtureProfiles.plib"));
        ProfileDBTools::SetProfileDB(db);
        // In force only until SetUp returns; a test that expects prompts installs `prompts` again
        // itself.
        ScopedPrompts scoped(prompts);
        ASSERT_TRUE(ProfileDBTools::CreateProfileDatabase());
        ASSERT_TRUE(prompts.shown().isEmpty());
    }
    void TearDown() override
    {
        ProfileDBTools::SetProfileDB(nullptr);
        db->Close();
    }

    void addProfile(const QString& name, const QString& manufacturer, const QList<std::pair<QString, QVariant>>& values = {})
    {
        DatabaseRecord r;
        r.Column("Name", name);
        r.Column("Manufacturer", manufacturer);
        // Derived from the name, so "A" gets "A-uuid" and two profiles of one name share a UUID.
        r.Column("UUID", name + "-uuid");
        // The variant's type picks the column call: true goes in as a boolean, 5 as an integer,
        // and the rest, such as 1.5, as text.
        for (const auto& [column, value] : values) {
            if (value.typeId() == QMetaType::Bool)
                r.BooleanColumn(column, value.toBool());
            else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
                r.IntegerColumn(column, value.toLongLong());
            else
                r.Column(column, value.toString());
        }
        ASSERT_TRUE(db->InsertRecord("FixtureProfiles", r)) << db->ErrorMessage().toStdString();
    }

    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
    ScriptedPrompts prompts;
};
