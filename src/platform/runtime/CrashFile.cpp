/*
 * Keeps a crash file open ahead of time so that a signal handler can write to it, and finds and
 * parses such files afterwards. Open publishes the descriptor through an atomic, which is all the
 * shared state Write looks at; the path is kept apart, for the main-thread functions alone. Read
 * reverses the layout that Write produces.
 */
#include "platform/runtime/CrashFile.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace CrashFile {
namespace {

// A lock-free atomic: read in a signal handler.
std::atomic<int> gFd{-1};

QString& openPath()
{
    static QString path;
    return path;
}

// A write may take only part of the text, so the loop goes on from where it stopped. An
// interrupted call is retried; any other failure drops the rest.
void writeAll(int fd, const char* text, size_t length) noexcept
{
    while (length > 0) {
        const ssize_t n = ::write(fd, text, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        length -= size_t(n);
    }
}

size_t textLength(const char* text) noexcept
{
    size_t n = 0;
    while (text[n] != '\0')
        ++n;
    return n;
}

void closeOpen()
{
    // The descriptor is withdrawn before it is closed, so a Write that starts later sees -1 and
    // does nothing.
    const int fd = gFd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

} // namespace

bool Open(const QString& path)
{
    // Must come before the open: with the same path again, a later Discard would delete the new
    // file.
    Discard();
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The first backtrace loads the unwinder, which may allocate: never let
    // that happen first inside a signal handler.
    void* frame[1];
    backtrace(frame, 1);
    openPath() = path;
    gFd.store(fd);
    return true;
}

QString Path() { return openPath(); }

void Discard()
{
    closeOpen();
    if (!openPath().isEmpty())
        QFile::remove(openPath());
    openPath().clear();
}

void Write(const char* name) noexcept
{
    const int fd = gFd.load();
    if (fd < 0)
        return;
    writeAll(fd, name, textLength(name));
    writeAll(fd, "\n", 1);
    void* frames[64];
    const int count = backtrace(frames, 64);
    // Writes straight to the descriptor, whereas backtrace_symbols would allocate its result.
    backtrace_symbols_fd(frames, count, fd);
    fsync(fd);
}

QStringList Find(const QString& folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("crash-*.txt")}, QDir::Files, QDir::Name))
        paths.append(dir.filePath(name));
    return paths;
}

std::optional<Record> Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    Record record;
    for (const QString& line : lines) {
        // Write ends its lines with a line end, so the split leaves an empty last piece: "A\nf1\n"
        // gives "A", "f1" and "", read as name "A" with one frame.
        if (line.isEmpty())
            continue;
        if (record.name.isEmpty())
            record.name = line;
        else
            record.lines.append(line);
    }
    if (record.name.isEmpty())
        return std::nullopt;
    return record;
}

} // namespace CrashFile
