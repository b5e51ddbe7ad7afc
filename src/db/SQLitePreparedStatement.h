#pragma once

#include "db/SQLiteBinder.h"

#include <QList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class SQLiteDatabase;
class SQLiteStatementEntry;
class RecordSet;

// A statement prepared from SQL text with "?" placeholders. Cheap to hold and safe
// to share: values are bound only while the statement runs under the connection's
// mutex, and every run sets the calling thread's error state on the connection.
class SQLitePreparedStatement {
public:
    using Type = SQLiteBinder::Type;
    using BindFn = std::function<void(SQLiteBinder&)>;

    SQLitePreparedStatement(std::weak_ptr<SQLiteDatabase> db, std::shared_ptr<SQLiteStatementEntry> entry);

    // Declares the type of parameter `index` (from 0); undeclared ones bind by the value's own type.
    void BindType(int index, Type type);
    // Runs with values in parameter order.
    bool SQLExecute(const QVariantList& values = {});
    std::shared_ptr<RecordSet> SQLSelect(const QVariantList& values = {});
    // Runs with values bound by the caller (fast path for wide rows).
    bool Execute(const BindFn& bind);
    std::shared_ptr<RecordSet> Select(const BindFn& bind);

private:
    BindFn variantBinder(const QVariantList& values) const;

    std::weak_ptr<SQLiteDatabase> mDb;
    std::shared_ptr<SQLiteStatementEntry> mEntry;
    std::vector<Type> mTypes;
};
