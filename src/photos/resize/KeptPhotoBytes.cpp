/*
 * Keeps each photo's bytes either in memory or as a row of a temporary database shared by the
 * whole process. The constructor makes that choice once, and mId records it: 0 means memory, any
 * other value is the row to read and finally delete. Atomic counters and a locked store creation
 * let objects be made on several threads.
 */
#include "photos/resize/KeptPhotoBytes.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"

#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <mutex>

namespace {

std::atomic<int64_t> gLimit{256LL * 1024 * 1024};
std::atomic<int64_t> gInMemory{0};
// Starts at 1 because 0 marks bytes held in memory.
std::atomic<int64_t> gNextId{1};

// Members are destroyed in reverse order, so the store lets go of its connection before the
// directory is removed.
struct Store {
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
};

// Made on first use; null when the file cannot be made (bytes then stay in memory).
std::shared_ptr<SQLiteDatabase> store()
{
    static std::mutex mutex;
    static std::unique_ptr<Store> s;
    std::lock_guard g(mutex);
    // The store is set even when creation fails, so a failure is remembered and not tried again.
    if (!s) {
        s = std::make_unique<Store>();
        if (s->dir.isValid()) {
            s->db = SQLiteDatabase::create(s->dir.filePath(QStringLiteral("KeptPhotos")));
            const bool made = s->db->CreateDatabase()
                              && s->db->SQLExecute(QStringLiteral("CREATE TABLE Kept (id INTEGER PRIMARY KEY, bytes BLOB)"));
            if (!made)
                s->db.reset();
        }
    }
    return s->db;
}

} // namespace

KeptPhotoBytes::KeptPhotoBytes(const QByteArray& bytes) : mNull(bytes.isNull())
{
    const int64_t size = bytes.size();
    // With 200 MB held, a 60 MB photo goes to the file, yet a later 50 MB one still fits in
    // memory.
    if (size > 0 && gInMemory.load() + size > gLimit.load()) {
        if (auto db = store()) {
            const int64_t id = gNextId.fetch_add(1);
            auto stmt = db->Prepare(QStringLiteral("INSERT INTO Kept (id, bytes) VALUES (?, ?)"));
            if (stmt && stmt->Execute([&](SQLiteBinder& b) {
                    b.Integer(0, id);
                    b.Blob(1, bytes);
                })) {
                // Set only after the insert succeeded; otherwise the bytes fall through to memory,
                // even past the limit.
                mId = id;
                mDb = db;
                return;
            }
        }
    }
    mBytes = bytes;
    gInMemory += size;
}

KeptPhotoBytes::~KeptPhotoBytes()
{
    if (mId == 0) {
        gInMemory -= mBytes.size();
        return;
    }
    if (auto stmt = mDb->Prepare(QStringLiteral("DELETE FROM Kept WHERE id = ?")))
        stmt->SQLExecute({qint64(mId)});
}

std::optional<QByteArray> KeptPhotoBytes::Bytes() const
{
    if (mId == 0)
        return mNull ? QByteArray() : mBytes;
    auto stmt = mDb->Prepare(QStringLiteral("SELECT bytes FROM Kept WHERE id = ?"));
    auto rs = stmt ? stmt->SQLSelect({qint64(mId)}) : nullptr;
    if (!rs || rs->RecordCount() < 1)
        return std::nullopt;
    return rs->IdxField(1)->BlobValue();
}

// Applies to objects made afterwards; those already kept stay where they are.
void KeptPhotoBytes::SetMemoryLimit(int64_t bytes) { gLimit.store(bytes); }

int64_t KeptPhotoBytes::MemoryInUse() { return gInMemory.load(); }
