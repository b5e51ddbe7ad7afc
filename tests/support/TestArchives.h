#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One entry of a test archive: a file with its bytes, or a folder.
struct ArchiveEntry {
    QString name;
    QByteArray data;
    bool folder = false;
};

// Writes a .tar.gz with an independent tar writer (Python's tarfile), so an
// unpacker is tested against archives it did not make. Fails the running
// test when the archive cannot be written.
void WriteTarGz(const QString& path, const QList<ArchiveEntry>& entries);
