/*
 * Keeps a path as text and carries out file operations on it, turning system errors into the
 * framework's codes. Child marks an item whose name it refuses, and the queries and changing
 * operations test that mark before they touch the disk. Copying and moving both settle their final
 * place in targetFor first, and the changing operations end in fail or succeed, which record the
 * code and give the return value.
 */
#include "platform/files/FolderItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <sys/statvfs.h>

namespace fs = std::filesystem;

namespace {

fs::path toPath(const QString& p) { return fs::path(p.toStdU16String()); }

// The backslash is refused too, although Unix file systems allow it in a name. "." and ".." are
// refused because they would lead to the folder itself or out of it.
bool validChildName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

} // namespace

FolderItem::FolderItem(const QString& path)
{
    // Cleaning gives one spelling per path ("/a//b/../c/" becomes "/a/c"), which the text
    // comparison in targetFor relies on.
    if (!path.isEmpty())
        mPath = QDir::cleanPath(path);
}

int FolderItem::ErrorCodeFromErrno(int err)
{
    switch (err) {
    case 0: return NoError;
    case ENOENT: return FileNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return AccessDenied;
    case ENOMEM: return NotEnoughMemory;
    case EBUSY:
    case ETXTBSY: return FileInUse;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return InvalidName;
    // Codes without a counterpart, such as EEXIST or ENOSPC, pass through unchanged.
    default: return err;
    }
}

bool FolderItem::fail(int code) const
{
    // mLastError is mutable, so const methods can record an outcome too.
    mLastError = code;
    return false;
}

bool FolderItem::succeed() const
{
    mLastError = NoError;
    return true;
}

QString FolderItem::Name() const { return QFileInfo(mPath).fileName(); }

bool FolderItem::Exists() const
{
    if (mInvalidName || mPath.isEmpty())
        return false;
    // The error_code form does not throw on a system error: a path that cannot be examined counts
    // as not existing.
    std::error_code ec;
    return fs::exists(toPath(mPath), ec);
}

bool FolderItem::IsFolder() const
{
    if (mInvalidName || mPath.isEmpty())
        return false;
    std::error_code ec;
    return fs::is_directory(toPath(mPath), ec);
}

bool FolderItem::IsWriteable() const
{
    if (mInvalidName || mPath.isEmpty())
        return false;
    return QFileInfo(mPath).isWritable();
}

int64_t FolderItem::Length() const
{
    if (mInvalidName || mPath.isEmpty())
        return 0;
    return QFileInfo(mPath).size();
}

QDateTime FolderItem::ModificationDate() const
{
    if (mInvalidName || mPath.isEmpty())
        return {};
    return QFileInfo(mPath).lastModified();
}

FolderItem FolderItem::Parent() const
{
    if (mPath.isEmpty() || mPath == QLatin1String("/"))
        return {};
    FolderItem p(QFileInfo(mPath).path());
    // The mark is handed on, so going up from a refused child does not give a usable item.
    p.mInvalidName = mInvalidName;
    return p;
}

FolderItem FolderItem::Child(const QString& name) const
{
    FolderItem c;
    if (mInvalidName || mPath.isEmpty() || !validChildName(name)) {
        // The refused item keeps the joined text, so NativePath can still show what was asked for.
        c.mPath = mPath.isEmpty() ? name : mPath + QLatin1Char('/') + name;
        c.mInvalidName = true;
        c.mLastError = InvalidName;
        return c;
    }
    // The root already ends in a slash: "/" and "tmp" give "/tmp", not "//tmp".
    c.mPath = mPath == QLatin1String("/") ? mPath + name : mPath + QLatin1Char('/') + name;
    return c;
}

QList<FolderItem> FolderItem::Children() const
{
    QList<FolderItem> out;
    if (!IsFolder())
        return out;
    const QStringList names
        = QDir(mPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // An entry whose name Child refuses, such as one with a backslash, is still listed, but as an
    // item marked invalid.
    for (const QString& n : names)
        out << Child(n);
    return out;
}

bool FolderItem::CreateFolder()
{
    if (mInvalidName || mPath.isEmpty())
        return fail(InvalidName);
    if (!Parent().IsFolder())
        return fail(DestDoesNotExistError);
    std::error_code ec;
    // A folder that already exists makes create_directory return false with no error set, hence
    // the separate EEXIST below. Missing parents are not created.
    if (!fs::create_directory(toPath(mPath), ec)) {
        if (ec)
            return fail(ErrorCodeFromErrno(ec.value()));
        return fail(EEXIST);
    }
    return succeed();
}

// Works out where a copy or move ends up and tests it before anything is changed: "/a/x.txt" sent
// to the existing folder "/b" gives "/b/x.txt". On failure `error` is set and the returned item is
// empty.
FolderItem FolderItem::targetFor(const FolderItem& destination, int& error) const
{
    error = NoError;
    if (mInvalidName || mPath.isEmpty() || destination.mInvalidName || destination.mPath.isEmpty()) {
        error = InvalidName;
        return {};
    }
    if (!Exists()) {
        error = FileNotFound;
        return {};
    }
    FolderItem target = destination.IsFolder() ? destination.Child(Name()) : destination;
    if (!target.Parent().IsFolder()) {
        error = DestDoesNotExistError;
        return {};
    }
    if (target.Exists()) {
        error = EEXIST;
        return {};
    }
    // The added slash keeps neighbours apart: "/a" may go to "/ab/a" but not to "/a/b".
    if (IsFolder() && target.mPath.startsWith(mPath + QLatin1Char('/'))) {
        error = InvalidName; // a folder cannot go inside itself
        return {};
    }
    return target;
}

bool FolderItem::CopyFileTo(const FolderItem& destination)
{
    int error = NoError;
    const FolderItem target = targetFor(destination, error);
    if (error != NoError)
        return fail(error);
    std::error_code ec;
    fs::copy(toPath(mPath), toPath(target.mPath), fs::copy_options::recursive, ec);
    if (ec) {
        // Leave no half-copied target behind, but never remove what someone
        // else created there in the meantime.
        if (ec != std::errc::file_exists) {
            std::error_code ignored;
            fs::remove_all(toPath(target.mPath), ignored);
        }
        return fail(ErrorCodeFromErrno(ec.value()));
    }
    return succeed();
}

bool FolderItem::MoveFileTo(const FolderItem& destination)
{
    int error = NoError;
    const FolderItem target = targetFor(destination, error);
    if (error != NoError)
        return fail(error);
    std::error_code ec;
    // A rename would silently replace an existing file, so targetFor has to refuse existing
    // targets first.
    fs::rename(toPath(mPath), toPath(target.mPath), ec);
    if (!ec) {
        mPath = target.mPath;
        return succeed();
    }
    // EXDEV means the two places lie on different file systems, which a rename cannot cross; only
    // then is the slower copy tried.
    if (ec.value() != EXDEV)
        return fail(ErrorCodeFromErrno(ec.value()));
    FolderItem source = *this;
    if (!source.CopyFileTo(target))
        return fail(source.mLastError);
    // The source goes only after a complete copy. If removing it fails, the copy stays and this
    // item still refers to the old place.
    fs::remove_all(toPath(mPath), ec);
    if (ec)
        return fail(ErrorCodeFromErrno(ec.value()));
    mPath = target.mPath;
    return succeed();
}

bool FolderItem::HasRoomForAFile() const
{
    struct statvfs disk {};
    if (mPath.isEmpty() || ::statvfs(QFile::encodeName(mPath).constData(), &disk) != 0)
        return true;
    // A file system that keeps no count of its file entries reports none at all.
    return disk.f_bavail > 0 && (disk.f_files == 0 || disk.f_favail > 0);
}

bool FolderItem::Remove()
{
    if (mInvalidName || mPath.isEmpty())
        return fail(InvalidName);
    std::error_code ec;
    // A false result without an error means that nothing was there.
    if (!fs::remove(toPath(mPath), ec)) {
        if (ec)
            return fail(ErrorCodeFromErrno(ec.value()));
        return fail(FileNotFound);
    }
    return succeed();
}
