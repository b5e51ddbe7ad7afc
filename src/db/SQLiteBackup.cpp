#include "db/SQLiteBackup.h"

#include "platform/files/WholeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sqlite3.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace SQLiteBackup {
namespace {

namespace fs = std::filesystem;

// Links followed before a chain counts as a loop (the kernel's own limit).
constexpr int kMaxLinkHops = 40;
constexpr qsizetype kTempTagLength = 8;

fs::path toPath(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

QString fromPath(const fs::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.native())); }

// The folder's links resolved (the folder need not exist), the name kept as it is.
fs::path withResolvedFolder(const fs::path& path)
{
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(path.parent_path(), ec);
    return ec ? path.lexically_normal() : folder / path.filename();
}

fs::path resolve(const QString& destination)
{
    fs::path p = withResolvedFolder(toPath(QFileInfo(destination).absoluteFilePath()));
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            break;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec)
            break;
        // A relative link is read from the folder the link lives in.
        p = withResolvedFolder(next.is_absolute() ? next : p.parent_path() / next);
    }
    return p;
}

void removeTemp(const QString& temp)
{
    QFile::remove(temp);
    // Nothing journals the temporary file, but a journal must never outlive it.
    QFile::remove(temp + QStringLiteral("-journal"));
}

// fsync of a file or folder; folders on some file systems cannot be synced and say so.
bool syncPath(const QString& path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0 || (folder && (errno == EINVAL || errno == ENOTSUP));
    ::close(fd);
    return ok;
}

Outcome failed(int code, const QString& message) { return Outcome{code, message}; }

// SQLite's own file system reads every link in a name it is given and refuses
// the result once it reaches 512 bytes, where the system opens paths eight
// times that long. A copy is therefore opened through a short name of its
// folder, an open descriptor's ("/proc/self/fd/N/<name>", under 300 bytes
// even for the longest name a folder takes), on a file system that is the
// default one except that it keeps such a name as given: read through, its
// link gives the long path back.
int keepFullName(sqlite3_vfs*, const char* name, int room, char* out)
{
    const size_t length = std::strlen(name);
    if (name[0] != '/' || length >= size_t(room))
        return SQLITE_CANTOPEN;
    std::memcpy(out, name, length + 1);
    return SQLITE_OK;
}

const char* shortNameVfs()
{
    static const char* const name = [] {
        static sqlite3_vfs vfs;
        const sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        if (!system)
            return static_cast<const char*>(nullptr);
        vfs = *system;
        vfs.pNext = nullptr;
        vfs.zName = "orvane-folder-descriptor";
        vfs.xFullPathname = keepFullName;
        return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK ? vfs.zName : nullptr;
    }();
    return name;
}

// The folder of a file SQLite is to open, held open while it is, and the
// name it is opened by.
class FolderName {
public:
    explicit FolderName(const QString& file) : mName(QFile::encodeName(file))
    {
        const fs::path path = toPath(file);
        mFd = ::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (mFd < 0 || !shortNameVfs())
            return;
        // Without /proc (or with another file system mounted there) the long
        // name is used as it is, which SQLite opens while it is short enough.
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(mFd);
        struct stat viaLink {};
        struct stat held {};
        if (::stat(link.constData(), &viaLink) != 0 || ::fstat(mFd, &held) != 0 || viaLink.st_dev != held.st_dev
            || viaLink.st_ino != held.st_ino)
            return;
        mName = link + '/' + QByteArray::fromStdString(path.filename().native());
        mVfs = shortNameVfs();
    }
    ~FolderName()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    FolderName(const FolderName&) = delete;
    FolderName& operator=(const FolderName&) = delete;

    const char* Name() const { return mName.constData(); }
    const char* Vfs() const { return mVfs; }

private:
    QByteArray mName;
    const char* mVfs = nullptr;
    int mFd = -1;
};

// Backs `source` up into the new file `temp`; the file is closed on return.
Outcome copyInto(sqlite3* source, const QString& temp)
{
    const FolderName opened(temp);
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(opened.Name(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, opened.Vfs());
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(target, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        if (!backup) {
            rc = sqlite3_errcode(target);
        } else {
            rc = sqlite3_backup_step(backup, -1);
            const int finish = sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? finish : rc;
        }
    }
    const QString message = rc == SQLITE_OK ? QString()
                            : target        ? QString::fromUtf8(sqlite3_errmsg(target))
                                            : QString::fromUtf8(sqlite3_errstr(rc));
    if (target)
        sqlite3_close_v2(target);
    return failed(rc, message);
}

} // namespace

QString ResolvedTarget(const QString& destination) { return fromPath(resolve(destination)); }

int SweepStaleTemps(const QString& target)
{
    const fs::path t = toPath(target);
    // A name as long as a folder takes has its temporary files named after
    // its shortened self.
    const QString sample = QFileInfo(WholeFileWriter::TempNameBeside(target)).fileName();
    const QString hidden = sample.left(sample.size() - kTempTagLength);
    // Hidden names, and the visible ones earlier versions left.
    const QRegularExpression stale(QStringLiteral("^(") + QRegularExpression::escape(hidden) + QStringLiteral("|\\.?")
                                   + QRegularExpression::escape(fromPath(t.filename()))
                                   + QStringLiteral("\\.part-)[0-9a-fA-F]{%1}(-journal)?$").arg(kTempTagLength));
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(t.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sec;
        if (!it->is_regular_file(sec) || it->is_symlink(sec))
            continue;
        if (!stale.match(fromPath(it->path().filename())).hasMatch())
            continue;
        if (fs::remove(it->path(), sec))
            ++removed;
    }
    return removed;
}

Outcome WriteCopy(sqlite3* source, const QString& destination)
{
    const fs::path target = resolve(destination);
    std::error_code ec;
    const fs::file_status old = fs::symlink_status(target, ec);
    if (fs::is_symlink(old))
        return failed(SQLITE_CANTOPEN, QStringLiteral("Too many symbolic links lead to ") + destination);
    const QString targetName = fromPath(target);
    SweepStaleTemps(targetName);

    const QString temp = WholeFileWriter::TempNameBeside(targetName);
    Outcome out = copyInto(source, temp);
    if (!out.Ok()) {
        removeTemp(temp);
        return out;
    }
    if (!syncPath(temp, false)) {
        removeTemp(temp);
        return failed(SQLITE_IOERR_FSYNC, QStringLiteral("The copy could not be written to disk for ") + destination);
    }
    if (fs::exists(old)) {
        fs::permissions(toPath(temp), old.permissions() & fs::perms::mask, fs::perm_options::replace, ec);
        if (ec) {
            removeTemp(temp);
            return failed(SQLITE_PERM, QStringLiteral("The copy could not take the permissions of ") + destination);
        }
    }
    fs::rename(toPath(temp), target, ec);
    if (ec) {
        removeTemp(temp);
        return failed(SQLITE_CANTOPEN, QStringLiteral("The copy could not be moved to ") + destination);
    }
    // Until the folder is synced the rename itself may be lost with the power.
    if (!syncPath(fromPath(target.parent_path()), true))
        return failed(SQLITE_IOERR_DIR_FSYNC,
                      QStringLiteral("The folder of ") + destination + QStringLiteral(" could not be written to disk"));
    return {};
}

Outcome WriteNewCopy(sqlite3* source, const QString& destination)
{
    std::error_code ec;
    if (fs::exists(fs::symlink_status(toPath(destination), ec)))
        return failed(SQLITE_CANTOPEN, QStringLiteral("A file is already there: ") + destination);
    Outcome out = copyInto(source, destination);
    if (!out.Ok())
        removeTemp(destination);
    return out;
}

} // namespace SQLiteBackup
