#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <optional>

class SQLiteDatabase;

// Photo bytes an undo step keeps (old and new states of resized photos). They
// stay in memory until all the bytes kept this way pass a limit (256 MB), and
// are then written to a private temporary database file instead, so a resize
// of a whole show does not hold every photo twice in memory. The row goes
// with the object (when the history drops the step, or the show closes and
// clears the history); the file goes with the program. A write that fails
// keeps the bytes in memory: undo data is never dropped. Any thread.
class KeptPhotoBytes {
public:
    explicit KeptPhotoBytes(const QByteArray& bytes);
    ~KeptPhotoBytes();
    KeptPhotoBytes(const KeptPhotoBytes&) = delete;
    KeptPhotoBytes& operator=(const KeptPhotoBytes&) = delete;

    // The bytes as kept (a null array for no photo); nothing when the file
    // could not be read back.
    std::optional<QByteArray> Bytes() const;
    bool OnDisk() const { return mId != 0; }

    // The memory limit (tests lower it) and the bytes now held in memory.
    static void SetMemoryLimit(int64_t bytes);
    static int64_t MemoryInUse();

private:
    QByteArray mBytes;
    // The file's connection, held so a step dropped late (at program exit)
    // still finds it.
    std::shared_ptr<SQLiteDatabase> mDb;
    int64_t mId = 0;
    bool mNull = false;
};
