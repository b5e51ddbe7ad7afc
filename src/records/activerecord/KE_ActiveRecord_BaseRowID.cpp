#include "records/activerecord/KE_ActiveRecord_BaseRowID.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"

KE_ActiveRecord_BaseRowID::KE_ActiveRecord_BaseRowID() = default;

KE_ActiveRecord_BaseRowID::KE_ActiveRecord_BaseRowID(std::shared_ptr<SQLiteDatabase> database, const QString& table)
    : KE_ActiveRecord(std::move(database), table)
{}

KE_ActiveRecord_BaseRowID::KE_ActiveRecord_BaseRowID(int64_t rowID, std::shared_ptr<SQLiteDatabase> database,
                                                     const QString& table, DeferLoad)
    : KE_ActiveRecord(rowID, std::move(database), table, DeferLoad{})
{}

KE_ActiveRecord_BaseRowID::~KE_ActiveRecord_BaseRowID() = default;

std::unique_ptr<KE_ActiveRecord_BaseRowID> KE_ActiveRecord_BaseRowID::Clone() const
{
    return cloneAs<KE_ActiveRecord_BaseRowID>();
}

void KE_ActiveRecord_BaseRowID::DeleteUsingUUID(const QString& uuid)
{
    renamed("Delete", [&] {
        if (!hasStoredKey())
            return;
        auto stmt = mBaseDatabase->Prepare(QStringLiteral("SELECT * FROM ") + SQLiteDatabase::QuoteIdentifier(mBaseDatabaseTable)
                                           + QStringLiteral(" WHERE \"UUID\" = ?"));
        auto rs = stmt ? stmt->Select([&uuid](SQLiteBinder& b) { b.Text(0, uuid); }) : nullptr;
        if (rs && rs->RecordCount() > 0)
            deleteFirstRow(*rs);
        copyErrorState();
    });
}
