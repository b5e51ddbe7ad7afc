#pragma once

#include "common/preferences/OpenShowPreferences.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QIODevice;
class SQLiteDatabase;

// What a rig text export reads of the show, built by the show window: the
// connection, a copy of the patch-point format (the export never changes the
// show's own), the names of DMX systems 1 to 10 (index = number), the field
// catalogue and the profile values of the three computed fields.
struct RigTextExportSource {
    std::shared_ptr<SQLiteDatabase> db;
    OpenShowPreferences addressFormat;
    QStringList systemNames;
    std::function<QString(const QString& fieldName)> fieldKey;
    std::function<QString(const QString& fixtureType)> fixturePower;
    std::function<QString(const QString& fixtureType, const QString& lamp)> lampPower;
    std::function<QString(const QString& fixtureType)> weight;
};

struct RigTextExportOptions {
    QString separator;
    QString fieldList; // field names joined by ","
    bool includeFieldNames = false;
    bool lightwrightFormatting = false;
    bool windowsLineEndings = false;
};

// Writes the rig (every row of Fixtures, in channel order) as delimited
// UTF-8 text: an optional header line of the field names ended by CR LF,
// then one line per fixture with one field per name of the field list. No
// quoting: the other programs that read these files know none. A value never
// breaks its line: its CR and LF are written as a blank. Lightwright
// formatting writes systems as letters and patch points as "universe/address".
namespace RigTextExportWriter {

// Raises IOException when the device refuses a write; writes nothing for an
// empty field list.
void write(QIODevice& out, const RigTextExportSource& source, const RigTextExportOptions& options);

// Writes the export to `path`, replacing a file there only once the new one
// is whole. Answers the framework's error code (FolderItem's) when the folder
// refuses to replace an existing file, else 0. A file that cannot be created
// or written, or a failure of write(), raises on; an old file stays as it was
// and nothing half-written is left.
int WriteFile(const QString& path, const RigTextExportSource& source, const RigTextExportOptions& options);

// The file name the save dialog suggests: the window title without its first
// ".orv", then ".csv" for the separator "," and ".txt" for any other.
QString SuggestedFileName(const QString& windowTitle, const QString& separator);

} // namespace RigTextExportWriter
