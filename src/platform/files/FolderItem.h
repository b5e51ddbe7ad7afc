#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>

// A reference to a file or folder, which need not exist. Each operation
// records its outcome in LastErrorCode, in the framework's codes: 0 success,
// 100 destination missing, 101 not found, 102 access denied, 103 out of
// memory, 104 in use, 105 invalid name, otherwise the system's errno.
class FolderItem {
public:
    enum ErrorCode : int {
        NoError = 0,
        DestDoesNotExistError = 100,
        FileNotFound = 101,
        AccessDenied = 102,
        NotEnoughMemory = 103,
        FileInUse = 104,
        InvalidName = 105,
    };

    FolderItem() = default;
    explicit FolderItem(const QString& path);

    // The framework's code for a system errno.
    static int ErrorCodeFromErrno(int err);

    bool IsValid() const { return !mPath.isEmpty(); }
    QString NativePath() const { return mPath; }
    QString Name() const;
    bool Exists() const;
    bool IsFolder() const;
    bool IsWriteable() const;
    int64_t Length() const;
    QDateTime ModificationDate() const;
    // Whether the disk holding this folder has room left for a new file: a
    // free block and a free file entry. A disk it cannot tell of counts as
    // having room.
    bool HasRoomForAFile() const;

    FolderItem Parent() const;
    // A child of this folder. A name that is empty, ".", "..", or holds a path
    // separator or control character gives an item whose every operation fails
    // with InvalidName, so a name taken from data can never leave the folder.
    FolderItem Child(const QString& name) const;
    // The existing entries of this folder, sorted by name; none when it is not a folder.
    QList<FolderItem> Children() const;

    // Each of these returns true on success and sets LastErrorCode.
    bool CreateFolder();
    // Copies (a folder with everything in it) into `destination` when that is an
    // existing folder, else to `destination` itself, whose folder must exist (100).
    // An existing target is not overwritten (EEXIST).
    bool CopyFileTo(const FolderItem& destination);
    // Moves like CopyFileTo; across file systems a copy followed by removal.
    // On success this item refers to the new place.
    bool MoveFileTo(const FolderItem& destination);
    // Removes a file or an empty folder.
    bool Remove();

    int LastErrorCode() const { return mLastError; }

private:
    bool fail(int code) const;
    bool succeed() const;
    FolderItem targetFor(const FolderItem& destination, int& error) const;

    QString mPath;
    bool mInvalidName = false;
    mutable int mLastError = NoError;
};
