#include "db/ShowDBToolsUpgrade.h"

#include "common/modAppGlobals.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QHash>

namespace ShowDBTools {

namespace {

QHash<int64_t, UpgradeStep>& steps()
{
    static QHash<int64_t, UpgradeStep> s;
    return s;
}

constexpr int64_t kCurrentShowVersion = 13;

// The open sequence gives a show a page cache of hundreds of megabytes. A chain
// that rewrites every photo row in one transaction would fill it with changed
// pages, so the chain works with a smaller one and the show gets its own back.
class ChainPageCache {
public:
    explicit ChainPageCache(std::shared_ptr<SQLiteDatabase> db) : mDb(std::move(db))
    {
        auto rs = mDb->SQLSelect(QStringLiteral("PRAGMA cache_size"));
        if (!rs || rs->RecordCount() < 1)
            return;
        mBefore = rs->IdxField(1)->IntegerValue();
        // Negative: KiB; positive: pages (of 4 KiB at most, for this estimate).
        const int64_t kib = mBefore < 0 ? -mBefore : mBefore * 4;
        if (kib > kChainCacheKiB && mDb->SQLExecute(QStringLiteral("PRAGMA cache_size = -%1").arg(kChainCacheKiB)))
            mChanged = true;
    }
    ~ChainPageCache()
    {
        if (mChanged)
            mDb->SQLExecute(QStringLiteral("PRAGMA cache_size = %1").arg(mBefore));
    }
    ChainPageCache(const ChainPageCache&) = delete;
    ChainPageCache& operator=(const ChainPageCache&) = delete;

private:
    static constexpr int64_t kChainCacheKiB = 65536;
    std::shared_ptr<SQLiteDatabase> mDb;
    int64_t mBefore = 0;
    bool mChanged = false;
};

} // namespace

void SetUpgradeStep(int64_t fromVersion, UpgradeStep step)
{
    if (step)
        steps().insert(fromVersion, std::move(step));
    else
        steps().remove(fromVersion);
}

bool UpdateShowDatabaseSchema()
{
    try {
        Prompts::instance().MsgBox(QStringLiteral("Show Document created with an earlier software version.") + fw::EndOfLine()
                                   + QStringLiteral("Document will be updated."));
        // The whole chain is one transaction on the working copy: a show either
        // reaches the current version or stays exactly as it was read.
        const auto db = ShowDBQuery::RequireShowDB();
        ChainPageCache cache(db);
        SQLiteTransaction chain(db);
        bool ok = chain.Began();
        int64_t version = ok ? GetShowDatabaseVersion() : 0;
        const int64_t start = version;
        // The version the steps that logged their COMPLETE line reached.
        int64_t reached = start;
        while (ok && version < kCurrentShowVersion) {
            const auto step = steps().value(version);
            // A version without a step (below 1 included) cannot be brought up to
            // date; stopping here also keeps the loop from running forever.
            const bool completed = step && step();
            ok = completed && chain.IsOpen();
            const int64_t next = GetShowDatabaseVersion();
            if (ok && next <= version)
                ok = false;
            if (completed && next > reached)
                reached = next;
            version = next;
        }
        // A commit that another program's read of the file holds back shows the
        // database's message before the failure box.
        if (ok && !CommitShowDBTransaction(chain, *db, true))
            ok = false;
        if (!ok) {
            chain.Rollback();
            // The steps' lines already logged say done what the rollback undoes.
            if (reached > start)
                modAppGlobals::WriteDebugLog(QStringLiteral("ShowDB - Update version ") + QString::number(start)
                                                 + QStringLiteral(" to version ") + QString::number(reached)
                                                 + QStringLiteral(" NOT STORED, the document stays at version ")
                                                 + QString::number(start),
                                             true);
        }
        Prompts::instance().MsgBox(ok ? QStringLiteral("Show document updated to v1.2")
                                      : QStringLiteral("An error occured while attempting to upgrade the document."));
        return ok;
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("ShowDBTools.UpdateShowDatabaseSchema"));
        throw;
    }
}

} // namespace ShowDBTools
