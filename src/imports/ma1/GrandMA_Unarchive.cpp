#include "imports/ma1/GrandMA_Unarchive.h"

#include "common/modAppGlobals.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <zlib.h>

namespace {

constexpr int kBlock = 512;

// An octal header field: leading blanks skipped, read up to the first byte
// that is not an octal digit.
int64_t octal(const unsigned char* field, int length)
{
    int i = 0;
    while (i < length && field[i] == ' ')
        ++i;
    int64_t value = 0;
    for (; i < length && field[i] >= '0' && field[i] <= '7'; ++i)
        value = value * 8 + (field[i] - '0');
    return value;
}

bool allZero(const unsigned char* block, int length)
{
    for (int i = 0; i < length; ++i)
        if (block[i] != 0)
            return false;
    return true;
}

int64_t headerSum(const unsigned char* block)
{
    int64_t sum = 0;
    for (int i = 0; i < kBlock; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : block[i];
    return sum;
}

// The parts of an entry's name that may become a path inside the
// extraction folder: no leading "./" or "/", no control characters, no
// empty or "." parts. Empty when the name has a ".." part.
QStringList safeParts(QString name, bool& refused)
{
    refused = false;
    QString cleaned;
    for (const QChar c : name)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            cleaned += c;
    QStringList parts;
    for (const QString& part : cleaned.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            refused = true;
            return {};
        }
        parts << part;
    }
    return parts;
}

// Whether `path`, links resolved, is `folder` or lies inside it.
bool insideFolder(const QString& path, const QString& folder)
{
    const QString inner = QFileInfo(path).canonicalFilePath();
    const QString outer = QFileInfo(folder).canonicalFilePath();
    return !outer.isEmpty() && (inner == outer || inner.startsWith(outer + QLatin1Char('/')));
}

struct GzFile {
    gzFile file = nullptr;
    explicit GzFile(const QString& path) : file(gzopen(QFile::encodeName(path).constData(), "rb")) {}
    ~GzFile()
    {
        if (file)
            gzclose(file);
    }
    GzFile(const GzFile&) = delete;
    GzFile& operator=(const GzFile&) = delete;
    // Up to `length` bytes; fewer only at the end. Raises on a read error or
    // a compressed stream that ends too early.
    int read(unsigned char* into, int length) const
    {
        int got = 0;
        while (got < length) {
            const int n = gzread(file, into + got, unsigned(length - got));
            if (n < 0 || (n == 0 && !gzeof(file)))
                throw IOException(errorText());
            if (n == 0)
                break;
            got += n;
        }
        int code = Z_OK;
        gzerror(file, &code);
        if (code != Z_OK && code != Z_STREAM_END)
            throw IOException(errorText());
        return got;
    }
    QString errorText() const
    {
        int code = Z_OK;
        const char* text = gzerror(file, &code);
        return QString::fromUtf8(text && *text ? text : "read error");
    }
};

} // namespace

GrandMA_Unarchive::GrandMA_Unarchive() = default;

GrandMA_Unarchive::~GrandMA_Unarchive()
{
    StopAndWait();
    if (mProgressTimer)
        mProgressTimer->disconnect();
}

QStringList GrandMA_Unarchive::SkippedNames() const
{
    std::lock_guard guard(mMutex);
    return mSkippedNames;
}

void GrandMA_Unarchive::UnarchiveFailed(const QString& message) { Prompts::instance().MsgBox(message); }

bool GrandMA_Unarchive::OpenFileToUnarchive()
{
    const QList<Prompts::FileFilter> filters{{QStringLiteral("gzip"), {QStringLiteral("*.gz")}},
                                             {QStringLiteral("text"), {QStringLiteral("*.txt")}}};
    const QString path = Prompts::instance().OpenFile(QStringLiteral("Select a GrandMA export archive"), QString(), filters);
    return UnarchiveFile(path);
}

bool GrandMA_Unarchive::UnarchiveFile(const QString& path)
{
    try {
        if (path.isEmpty() || GetState() != State::NotStarted)
            return true;
        {
            GzFile probe(path);
            if (!probe.file) {
                Prompts::instance().MsgBox(QStringLiteral("Unarchive Error : ") + QString::number(errno));
                return true;
            }
        }
        const QString orv = QDir::tempPath() + QStringLiteral("/ORV");
        if (!QDir().mkpath(orv)) {
            Prompts::instance().MsgBox(QStringLiteral("Could not create temporary folder for Archive extraction."));
            Prompts::instance().MsgBox(QStringLiteral("Unable to create temp folder."));
            return true;
        }
        RemoveTempFiles();
        // A private folder per run: no other run, and no other user, writes there.
        QTemporaryDir folder(orv + QStringLiteral("/ExtractTempFiles-XXXXXX"));
        if (!folder.isValid()) {
            Prompts::instance().MsgBox(QStringLiteral("Unable to create temp folder."));
            return true;
        }
        folder.setAutoRemove(false);
        mTempFilesFolder = folder.path();
        const QString displayName = QFileInfo(path).fileName();
        SetProgressText(QStringLiteral("Unarchiving file : ") + displayName);
        mArchiveName = fw::Replace(displayName, QStringLiteral(".tar.gz"), QString());
        mFileName = displayName;
        mArchivePath = path;
        mProgressTimer = std::make_unique<QTimer>();
        mProgressTimer->setInterval(500);
        QObject::connect(mProgressTimer.get(), &QTimer::timeout, [this] { Handler_ProgressTimer(); });
        mProgressTimer->start();
        Start();
        return false;
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("GrandMA_Unarchive.OpenFileToUnarchive"));
        throw;
    }
}

void GrandMA_Unarchive::RemoveTempFiles()
{
    if (mTempFilesFolder.isEmpty())
        return;
    // QDir removes a link itself, never what it points to.
    QDir(mTempFilesFolder).removeRecursively();
}

void GrandMA_Unarchive::Handler_ProgressTimer()
{
    SetProgressBarMaximum(mProgressMaxCount.load());
    ProgressBarUpdate(mProgressCount.load());
    if (!IsDone())
        return;
    mProgressTimer->stop();
    if (GetState() == State::Finished)
        UnarchiveComplete(mTempFilesFolder);
    else if (GetState() == State::EndedWithError)
        UnarchiveFailed(QStringLiteral("Unarchive Error : ") + ErrorMessage());
}

void GrandMA_Unarchive::Run()
{
    GzFile archive(mArchivePath);
    if (!archive.file)
        throw IOException(QStringLiteral("Unable to open ") + mFileName);
    unsigned char block[kBlock];
    // The counting pass gives the progress bar its maximum.
    int64_t blocks = 0;
    for (int n; (n = archive.read(block, kBlock)) > 0;) {
        ++blocks;
        if (ShouldStop())
            return;
    }
    mProgressMaxCount.store(blocks);
    if (gzrewind(archive.file) != 0)
        throw IOException(archive.errorText());

    const QString extraction = mTempFilesFolder;
    QString root = extraction;
    QStringList firstFolder; // the first directory entry's name, which the root stands for
    bool rootIsArchiveFolder = false;
    int64_t remaining = 0;
    std::unique_ptr<QFile> output;
    bool inEntry = false;
    bool ended = false;
    int64_t counter = 0;
    for (int n; (n = archive.read(block, kBlock)) > 0; ++counter) {
        if (ShouldStop())
            return;
        mProgressCount.store(counter);
        if (ended)
            continue;
        if (inEntry) {
            const int64_t take = std::min<int64_t>(remaining, n);
            if (output && output->write(reinterpret_cast<const char*>(block), take) != take)
                throw IOException(QStringLiteral("Unable to write ") + output->fileName() + QStringLiteral(": ")
                                  + output->errorString());
            remaining -= take;
            if (remaining == 0) {
                inEntry = false;
                output.reset();
            }
            continue;
        }
        if (n < kBlock)
            throw IOException(QStringLiteral("the archive is truncated"));
        if (allZero(block, kBlock)) {
            // The end of the archive: the rest is padding.
            ended = true;
            continue;
        }
        if (octal(block + 148, 8) != headerSum(block))
            throw IOException(QStringLiteral("damaged header in block ") + QString::number(counter));
        const int64_t size = octal(block + 124, 12);
        const unsigned char type = block[156];
        const int typeValue = type >= '1' && type <= '9' ? type - '0' : 0;
        const QByteArray rawName(reinterpret_cast<const char*>(block), int(qstrnlen(reinterpret_cast<const char*>(block), 100)));
        const QString name = QString::fromUtf8(rawName);
        bool refused = false;
        QStringList parts = safeParts(name, refused);
        if (refused) {
            modAppGlobals::WriteDebugLog(QStringLiteral("GrandMA_Unarchive - entry skipped : ") + name, true);
            std::lock_guard guard(mMutex);
            mSkippedNames << name;
        }
        if (typeValue == 5 && size == 0) {
            if (!rootIsArchiveFolder) {
                root = extraction + QLatin1Char('/') + mArchiveName;
                firstFolder = parts;
                rootIsArchiveFolder = true;
            }
            if (!QDir().mkpath(root))
                throw IOException(QStringLiteral("Unable to create ") + root);
            continue;
        }
        if (size == 0)
            continue;
        inEntry = true;
        remaining = size;
        if (typeValue != 0 || parts.isEmpty())
            continue; // its data are read and dropped
        // Inside the archive's folder, the folder it names in its first entry is that folder.
        if (rootIsArchiveFolder && !firstFolder.isEmpty() && parts.size() > firstFolder.size()
            && parts.mid(0, firstFolder.size()) == firstFolder)
            parts = parts.mid(firstFolder.size());
        const QString target = root + QLatin1Char('/') + parts.join(QLatin1Char('/'));
        const QString folder = QFileInfo(target).path();
        if (!QDir().mkpath(folder) || !insideFolder(folder, extraction))
            throw IOException(QStringLiteral("Unable to create ") + folder);
        output = std::make_unique<QFile>(target);
        if (!output->open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw IOException(QStringLiteral("Unable to write ") + target + QStringLiteral(": ") + output->errorString());
        mEntryCount.fetch_add(1);
    }
    if (inEntry)
        throw IOException(QStringLiteral("the archive is truncated"));
}
