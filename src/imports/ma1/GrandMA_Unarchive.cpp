#include "imports/ma1/GrandMA_Unarchive.h"

#include "common/modAppGlobals.h"
#include "imports/ImportLogSink.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QHash>
#include <QTimer>
#include <cstring>
#include <limits>
#include <zlib.h>

namespace {

constexpr int kBlock = 512;

// A numeric header field: octal digits (leading blanks skipped) up to the
// first byte that is not one, or GNU's base-256 form, marked by the high bit
// of its first byte. A negative base-256 value reads as -1, one past the
// 64-bit range as the largest value.
int64_t numeric(const unsigned char* field, int length)
{
    if (field[0] & 0x80) {
        if (field[0] & 0x40)
            return -1;
        uint64_t value = field[0] & 0x3f;
        for (int i = 1; i < length; ++i) {
            if (value > (std::numeric_limits<uint64_t>::max() >> 8))
                return std::numeric_limits<int64_t>::max();
            value = (value << 8) | field[i];
        }
        return value > uint64_t(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max() : int64_t(value);
    }
    int i = 0;
    while (i < length && field[i] == ' ')
        ++i;
    int64_t value = 0;
    for (; i < length && field[i] >= '0' && field[i] <= '7'; ++i) {
        if (value > (std::numeric_limits<int64_t>::max() >> 3))
            return std::numeric_limits<int64_t>::max();
        value = value * 8 + (field[i] - '0');
    }
    return value;
}

// The bytes of a text field up to its first NUL.
QByteArray textField(const unsigned char* block, int offset, int length)
{
    const char* field = reinterpret_cast<const char*>(block) + offset;
    return QByteArray(field, int(qstrnlen(field, size_t(length))));
}

// The records of a pax extended header ("<length> <key>=<value>\n", the
// length counting the whole record); false when they are damaged.
bool paxRecords(const QByteArray& data, QHash<QByteArray, QByteArray>& records)
{
    qsizetype at = 0;
    while (at < data.size()) {
        if (data.at(at) == '\0')
            break; // padding after the last record
        const qsizetype space = data.indexOf(' ', at);
        if (space <= at)
            return false;
        bool ok = false;
        const qint64 length = data.mid(at, space - at).toLongLong(&ok);
        if (!ok || length <= space - at + 1 || length > data.size() - at || data.at(at + length - 1) != '\n')
            return false;
        const QByteArray record = data.mid(space + 1, at + length - 1 - space - 1);
        const qsizetype equals = record.indexOf('=');
        if (equals <= 0)
            return false;
        records.insert(record.left(equals), record.mid(equals + 1));
        at += length;
    }
    return true;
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
// extraction folder: no leading "./", no control characters, no empty or "."
// parts. Empty when the name is absolute or has a ".." part.
QStringList safeParts(QString name, bool& refused)
{
    refused = false;
    QString cleaned;
    for (const QChar c : name)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            cleaned += c;
    if (cleaned.startsWith(QLatin1Char('/'))) {
        refused = true;
        return {};
    }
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
        // A private folder per run: no other run, and no other user, writes
        // there. The extraction folder inside it has the fixed name, which an
        // export unpacked without a folder of its own is imported under (the
        // show's last imported file).
        QTemporaryDir folder(orv + QStringLiteral("/ExtractTempFiles-XXXXXX"));
        if (!folder.isValid() || !QDir(folder.path()).mkdir(QStringLiteral("ExtractTempFiles"))) {
            Prompts::instance().MsgBox(QStringLiteral("Unable to create temp folder."));
            return true;
        }
        folder.setAutoRemove(false);
        mPrivateFolder = folder.path();
        mTempFilesFolder = QDir(mPrivateFolder).filePath(QStringLiteral("ExtractTempFiles"));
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
    if (mPrivateFolder.isEmpty())
        return;
    // The private folder goes with the extraction folder in it. QDir removes
    // a link itself, never what it points to.
    QDir(mPrivateFolder).removeRecursively();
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

void GrandMA_Unarchive::CleanUp(State endState)
{
    (void)endState;
    RemoveTempFiles();
}

void GrandMA_Unarchive::refuseName(const QString& name)
{
    modAppGlobals::WriteDebugLog(QStringLiteral("GrandMA_Unarchive - entry skipped : ") + name, true);
    if (mImportLog)
        mImportLog->LogText(QStringLiteral("ERROR - Archive entry skipped, its path leads out of the archive folder : ") + name,
                            true);
    std::lock_guard guard(mMutex);
    mSkippedNames << name;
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
    std::unique_ptr<WholeFileWriter> output;
    // What an extension header's data are for: a GNU long name ('L'), a pax
    // header ('x', or 'g' for every later entry), or nothing to keep.
    char collecting = 0;
    QByteArray collected;
    QByteArray longName;
    QHash<QByteArray, QByteArray> pax; // of the next entry only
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
                throw IOException(QStringLiteral("Unable to write ") + output->Target() + QStringLiteral(": ")
                                  + output->ErrorText());
            if (collecting)
                collected.append(reinterpret_cast<const char*>(block), int(take));
            remaining -= take;
            if (remaining == 0) {
                inEntry = false;
                // The entry's last bytes reach the disk here: a full disk
                // must not leave a shortened file to be imported as whole.
                if (output && !output->Commit())
                    throw IOException(QStringLiteral("Unable to write ") + output->Target() + QStringLiteral(": ")
                                      + output->ErrorText());
                output.reset();
                if (collecting == 'L') {
                    longName = collected.left(int(qstrnlen(collected.constData(), size_t(collected.size()))));
                } else if (collecting == 'x' || collecting == 'g') {
                    QHash<QByteArray, QByteArray> records;
                    if (!paxRecords(collected, records))
                        throw IOException(QStringLiteral("damaged extended header before block ") + QString::number(counter));
                    // A global header's path or size would fit no later entry: it is only checked.
                    if (collecting == 'x')
                        pax = records;
                }
                collecting = 0;
                collected.clear();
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
        if (numeric(block + 148, 8) != headerSum(block))
            throw IOException(QStringLiteral("damaged header in block ") + QString::number(counter));
        const unsigned char type = block[156];
        int64_t size = numeric(block + 124, 12);
        if (size < 0)
            throw IOException(QStringLiteral("damaged header in block ") + QString::number(counter));

        const bool extension = (type >= 'A' && type <= 'Z') || (type >= 'a' && type <= 'z');
        if (extension) {
            // Names and pax records are short, and are held whole until their
            // entry; anything else of the kind is skipped unread.
            constexpr int64_t kMaxExtensionBytes = int64_t(1) << 20;
            const bool read = type == 'L' || type == 'x' || type == 'g';
            if (read && size > kMaxExtensionBytes)
                throw IOException(QStringLiteral("damaged header in block ") + QString::number(counter));
            if (size > 0) {
                inEntry = true;
                remaining = size;
                collecting = read ? char(type) : 0;
            }
            continue;
        }

        // An entry: its name and size, as the extension headers before it gave them.
        QByteArray rawName = textField(block, 0, 100);
        const bool ustar = memcmp(block + 257, "ustar", 6) == 0; // POSIX: "ustar" and a NUL
        const QByteArray prefix = ustar ? textField(block, 345, 155) : QByteArray();
        if (!prefix.isEmpty())
            rawName = prefix + '/' + rawName;
        if (!longName.isEmpty())
            rawName = longName;
        if (pax.contains(QByteArrayLiteral("path")))
            rawName = pax.value(QByteArrayLiteral("path"));
        if (pax.contains(QByteArrayLiteral("size"))) {
            bool ok = false;
            size = pax.value(QByteArrayLiteral("size")).toLongLong(&ok);
            if (!ok || size < 0)
                throw IOException(QStringLiteral("damaged extended header before block ") + QString::number(counter));
        }
        longName.clear();
        pax.clear();
        const QString name = QString::fromUtf8(rawName);

        const int typeValue = type >= '1' && type <= '9' ? type - '0' : 0;
        bool refused = false;
        QStringList parts = safeParts(name, refused);
        if (refused)
            refuseName(name);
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
        // A private copy for this run only: nothing needs it after a power cut.
        output = std::make_unique<WholeFileWriter>(target, WholeFileWriter::Sync::None);
        if (!output->open(QIODevice::WriteOnly))
            throw IOException(QStringLiteral("Unable to write ") + target + QStringLiteral(": ") + output->ErrorText());
        mEntryCount.fetch_add(1);
    }
    if (inEntry)
        throw IOException(QStringLiteral("the archive is truncated"));
}
