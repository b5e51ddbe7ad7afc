/*
 * Runs one compiled statement with values bound for that run. SQLExecute and SQLSelect wrap their
 * list in a binder and pass it to Execute and Select, which lock the weak database pointer and
 * hand the shared entry to runEntry. Types set by BindType stay for later runs.
 */
#include "db/SQLitePreparedStatement.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteStatementEntry.h"

SQLitePreparedStatement::SQLitePreparedStatement(std::weak_ptr<SQLiteDatabase> db, std::shared_ptr<SQLiteStatementEntry> entry)
    : mDb(std::move(db)), mEntry(std::move(entry))
{}

void SQLitePreparedStatement::BindType(int index, Type type)
{
    if (index < 0)
        return;
    // The gap below a new index stays Unset: a first call with index 2 makes three slots, 0 and 1
    // undeclared.
    if (size_t(index) >= mTypes.size())
        mTypes.resize(size_t(index) + 1, Type::Unset);
    mTypes[size_t(index)] = type;
}

SQLitePreparedStatement::BindFn SQLitePreparedStatement::variantBinder(const QVariantList& values) const
{
    // Holds this and the list by reference, so the binder must not outlive the call that made it.
    return [this, &values](SQLiteBinder& b) {
        for (int i = 0; i < values.size(); ++i)
            b.Variant(i, values[i], size_t(i) < mTypes.size() ? mTypes[size_t(i)] : Type::Unset);
    };
}

bool SQLitePreparedStatement::SQLExecute(const QVariantList& values) { return Execute(variantBinder(values)); }

std::shared_ptr<RecordSet> SQLitePreparedStatement::SQLSelect(const QVariantList& values)
{
    return Select(variantBinder(values));
}

bool SQLitePreparedStatement::Execute(const BindFn& bind)
{
    auto db = mDb.lock();
    if (!db)
        return false;
    return db->runEntry(*mEntry, &bind, nullptr);
}

std::shared_ptr<RecordSet> SQLitePreparedStatement::Select(const BindFn& bind)
{
    auto db = mDb.lock();
    if (!db)
        return nullptr;
    auto rs = std::shared_ptr<RecordSet>(new RecordSet(db));
    if (!db->runEntry(*mEntry, &bind, rs.get()))
        return nullptr;
    return rs;
}
