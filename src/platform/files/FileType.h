#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// A kind of file the program's dialogs, drop targets and file tests deal with.
// Converting a type to text (toString) gives its name and, the first time,
// registers it program-wide so file names can be matched to a type name.
class FileType {
public:
    QString Name;
    QString Extensions; // each with its leading ".", joined by ";"
    QString MacType;
    QString MacCreator;
    QString MimeType;
    QString UTI;
    QString ConformsTo;
    bool Imported = true;

    bool IsRegistered() const { return mRegistered; }
    QString toString();
    QStringList ExtensionList() const;

    // Name of the first registered type (in registration order) that claims
    // the file's extension, ignoring letter case; empty when none does.
    static QString TypeNameOfFile(const QString& fileName);
    // The local file that a drag carries as its first item, when that file's
    // type is one of typeNames; empty text otherwise (the rest of the drag is
    // never looked at).
    static QString FirstDroppedFile(const class QMimeData* data, const QStringList& typeNames);
    // Dialog filter patterns ("*.csv", ...) of the registered types named in a
    // ";"-separated list of type names.
    static QStringList PatternsForFilter(const QString& typeNames);

private:
    bool mRegistered = false;
};

using FileTypePtr = std::shared_ptr<FileType>;
