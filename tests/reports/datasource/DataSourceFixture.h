#pragma once

#include "db/SQLiteDatabase.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/IDesignerLink.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintField.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dstest {

// Writes an SQLite file from the statements and closes it again.
inline QString MakeDatabase(const QTemporaryDir& dir, const QString& name, const QStringList& statements)
{
    const QString path = dir.filePath(name);
    auto db = SQLiteDatabase::create(path);
    EXPECT_TRUE(db->CreateDatabase());
    for (const QString& sql : statements)
        EXPECT_TRUE(db->SQLExecute(sql)) << sql.toStdString() << ": " << db->ErrorMessage().toStdString();
    db->Close();
    return path;
}

// A data connection of the kind "sqlite" connected to the file.
inline std::shared_ptr<PAF_DatabaseKit::DBWrapper> Connect(const QString& path)
{
    auto wrapper = std::make_shared<PAF_DatabaseKit::DBWrapper>(QStringLiteral("sqlite"));
    wrapper->SQLiteDatabaseFile(FolderItem(path));
    EXPECT_TRUE(wrapper->Connect()) << wrapper->ErrorMessage().toStdString();
    return wrapper;
}

// The designer side of a schema load: records the progress texts and refuses
// the tables it is told to.
struct RecordingDesigner : PAF_DatabaseKit::IDesignerLink {
    QStringList statuses;
    QStringList refusedTables;
    QStringList asked;
    bool TableViewAddIsOkay(const QString& name) override
    {
        asked << name;
        return refusedTables.contains(name);
    }
    bool FieldAddIsOkay(const QString& table, const QString& field) override
    {
        asked << table + "." + field;
        return false;
    }
    void UpdateLoadStatus(const QString& text) override { statuses << text; }
};

inline std::shared_ptr<PAF_PrintKit::PrintField> Field(const QString& name)
{
    auto field = std::make_shared<PAF_PrintKit::PrintField>();
    field->FieldName = name;
    return field;
}

inline std::shared_ptr<PAF_PrintKit::PrintBand> Band(const QString& type, const QStringList& fields)
{
    auto band = std::make_shared<PAF_PrintKit::PrintBand>();
    band->BandType = type;
    for (const QString& name : fields)
        band->Items()->push_back(Field(name));
    return band;
}

// Every test starts with prompts scripted and the field-name sorting on.
class DataSourceTest : public ::testing::Test {
protected:
    void SetUp() override { PreferencesModule::SetPref("DontSortFieldnames", "boolean", false); }
    void TearDown() override { PreferencesModule::SetPref("DontSortFieldnames", "boolean", false); }

    QTemporaryDir mDir;
    ScriptedPrompts mPrompts;
    ScopedPrompts mScoped{mPrompts};
};

} // namespace dstest
