#include "platform/files/WholeFileWriter.h"

#include "platform/files/FolderItem.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kBufferSize = 64 * 1024;
// Names tried before a folder full of our temporary files counts as refusing.
constexpr int kTempAttempts = 16;
constexpr qsizetype kMaxNameBytes = NAME_MAX;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The file a rename over `target` has to replace for a link to stay a link.
QString replacedFile(const QString& target)
{
    const QFileInfo info(target);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString resolved = info.canonicalFilePath();
    // A link that leads nowhere yet is replaced where it points.
    return resolved.isEmpty() ? info.symLinkTarget() : resolved;
}

void syncFolder(const QString& file)
{
    // Only the rename's survival of a power cut depends on it: the new file
    // is already in place, so a folder that cannot be synced fails nothing.
    const int fd = ::open(native(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString WholeFileWriter::TempNameBeside(const QString& file)
{
    const QFileInfo info(file);
    const QString tag = QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, QLatin1Char('0'));
    const QString suffix = QStringLiteral(".part-") + tag;
    // A target whose name is as long as a name may be still gets a
    // temporary file: its name is shortened to fit.
    QString name = QLatin1Char('.') + info.fileName();
    while (name.size() > 1 && QFile::encodeName(name + suffix).size() > kMaxNameBytes) {
        name.chop(1);
        if (name.back().isHighSurrogate())
            name.chop(1);
    }
    return info.absolutePath() + QLatin1Char('/') + name + suffix;
}

int WholeFileWriter::Outcome::ReplaceRefusedCode() const
{
    const bool refused = replacing && (failedStep == Step::Create || failedStep == Step::Replace);
    return refused ? FolderItem::ErrorCodeFromErrno(errorNumber) : int(FolderItem::NoError);
}

WholeFileWriter::WholeFileWriter(const QString& target, Sync sync) : mTarget(target), mSync(sync) {}

WholeFileWriter::~WholeFileWriter()
{
    if (!mCommitted)
        discard();
}

WholeFileWriter::Outcome WholeFileWriter::Write(const QString& target, const QByteArray& bytes, OpenMode mode)
{
    WholeFileWriter file(target);
    if (file.open(mode))
        file.write(bytes);
    file.Commit();
    return file.Result();
}

WholeFileWriter::Outcome WholeFileWriter::WriteImage(const QString& target, const QImage& image, const char* format, int quality)
{
    WholeFileWriter file(target);
    if (!file.open(QIODevice::WriteOnly))
        return file.Result();
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (!writer.write(image) && file.Result().Ok()) {
        file.Cancel();
        file.mOutcome.errorText = writer.errorString();
        return file.Result();
    }
    file.Commit();
    return file.Result();
}

bool WholeFileWriter::open(OpenMode mode)
{
    if (isOpen() || mCommitted || !mOutcome.Ok())
        return false;
    // Only a whole new content: appending or reading would need the old file.
    if ((mode & (ReadOnly | Append)) || !(mode & WriteOnly))
        return fail(Step::Create, EINVAL);
    if (mode & NewOnly)
        return openNew();
    mReplaced = replacedFile(mTarget);
    struct stat old {};
    mOutcome.replacing = ::stat(native(mReplaced).constData(), &old) == 0;
    for (int attempt = 0; attempt < kTempAttempts && mFd < 0; ++attempt) {
        mTemp = TempNameBeside(mReplaced);
        mFd = ::open(native(mTemp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (mFd < 0 && errno != EEXIST) {
            const int err = errno;
            mTemp.clear();
            return fail(Step::Create, err);
        }
    }
    if (mFd < 0) {
        mTemp.clear();
        return fail(Step::Create, EEXIST);
    }
    if (mOutcome.replacing && S_ISREG(old.st_mode) && ::fchmod(mFd, old.st_mode & 07777) != 0)
        return fail(Step::Create, errno);
    return QIODevice::open(WriteOnly | Unbuffered);
}

bool WholeFileWriter::openNew()
{
    // Made under its own name, which no one else can take meanwhile; until
    // the commit it is this writer's to remove.
    mTemp = QFileInfo(mTarget).absoluteFilePath();
    mFd = ::open(native(mTemp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (mFd < 0) {
        const int err = errno;
        mTemp.clear();
        return fail(Step::Create, err);
    }
    mInPlace = true;
    return QIODevice::open(WriteOnly | Unbuffered);
}

bool WholeFileWriter::Commit()
{
    if (mCommitted)
        return true;
    if (!isOpen() && mOutcome.Ok())
        fail(Step::Write, EBADF);
    if (mOutcome.Ok())
        finish();
    if (!mOutcome.Ok()) {
        discard();
        return false;
    }
    mCommitted = true;
    mTemp.clear();
    QIODevice::close();
    if (mSync == Sync::ToDisk)
        syncFolder(mInPlace ? mTarget : mReplaced);
    return true;
}

bool WholeFileWriter::finish()
{
    if (!flushBuffer())
        return false;
    if (mSync == Sync::ToDisk && ::fsync(mFd) != 0)
        return fail(Step::Write, errno);
    const int fd = mFd;
    mFd = -1;
    // Some file systems tell a write they could not keep only here.
    if (::close(fd) != 0)
        return fail(Step::Write, errno);
    if (!mInPlace && ::rename(native(mTemp).constData(), native(mReplaced).constData()) != 0)
        return fail(Step::Replace, errno);
    return true;
}

void WholeFileWriter::Cancel()
{
    if (mCommitted)
        return;
    if (mOutcome.Ok())
        fail(Step::Write, ECANCELED);
    discard();
}

qint64 WholeFileWriter::readData(char*, qint64) { return -1; }

qint64 WholeFileWriter::writeData(const char* data, qint64 size)
{
    if (!mOutcome.Ok() || mFd < 0)
        return -1;
    mBuffer.append(data, size);
    if (mBuffer.size() >= kBufferSize && !flushBuffer())
        return -1;
    return size;
}

bool WholeFileWriter::flushBuffer()
{
    qsizetype done = 0;
    while (done < mBuffer.size()) {
        const ssize_t n = ::write(mFd, mBuffer.constData() + done, size_t(mBuffer.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(Step::Write, n < 0 ? errno : ENOSPC);
        done += n;
    }
    mBuffer.clear();
    return true;
}

bool WholeFileWriter::fail(Step step, int err)
{
    if (mOutcome.Ok()) {
        mOutcome.failedStep = step;
        mOutcome.errorNumber = err;
        mOutcome.errorText = qt_error_string(err);
        setErrorString(mOutcome.errorText);
    }
    // The device stays open, so a writer that goes on writing is refused
    // quietly; only the temporary file goes at once.
    dropTemp();
    return false;
}

void WholeFileWriter::discard()
{
    dropTemp();
    if (isOpen())
        QIODevice::close();
}

void WholeFileWriter::dropTemp()
{
    if (mFd >= 0) {
        ::close(mFd);
        mFd = -1;
    }
    if (!mTemp.isEmpty()) {
        ::unlink(native(mTemp).constData());
        mTemp.clear();
    }
    mBuffer.clear();
}
