#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The file into which the last-resort failure hooks (fatal signals, a
// terminate off the main thread) write what they caught. It is made and
// opened beforehand, at start-up, because a signal handler may only make
// async-signal-safe calls: Write uses nothing else. The next start reads it
// (Read), reports it and removes it. A record is one line naming the failure
// and then one line per frame of the call stack.
//
// Open, Path, Discard, Find and Read: main thread. Write: any thread, also in
// a signal handler.
namespace CrashFile {

struct Record {
    QString name;
    QStringList lines;
};

// Creates (or empties) the file and keeps it open for Write; the file opened
// before is closed and removed. False when the file cannot be made.
bool Open(const QString& path);
// The open file's path; empty when none is open.
QString Path();
// Closes and removes the open file: the program ends cleanly, or what it
// would have recorded has been reported already.
void Discard();

// Appends `name`, a line end and the current call stack, one frame per line,
// to the open file. Nothing without an open file.
void Write(const char* name) noexcept;

// The crash files of a folder ("crash-*.txt"), full paths sorted by name.
QStringList Find(const QString& folder);
// The record in a crash file; none when the file is empty or unreadable.
std::optional<Record> Read(const QString& path);

} // namespace CrashFile
