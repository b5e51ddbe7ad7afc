#pragma once

#include "db/SQLiteDatabase.h"
#include "db/ShowDBSchema.h"

#include <QString>
#include <memory>

// A new show database file with the whole schema and its version row; with
// `indexes`, also the schema's indexes, as a saved show has them.
inline std::shared_ptr<SQLiteDatabase> CreateBenchShowFile(const QString& path, bool indexes = false)
{
    auto db = SQLiteDatabase::create(path);
    db->CreateDatabase();
    for (const ShowDBSchema::Table& table : ShowDBSchema::Tables())
        db->SQLExecute(ShowDBSchema::CreateTableSQL(table));
    if (indexes)
        for (const ShowDBSchema::Index& index : ShowDBSchema::Indexes())
            db->SQLExecute(ShowDBSchema::CreateIndexSQL(index));
    db->SQLExecute(ShowDBSchema::VersionRowInsertSQL());
    return db;
}
