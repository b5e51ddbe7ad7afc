#pragma once

#include "common/preferences/OpenShowPreferences.h"
#include "rig/textfiles/CmdGrpRigTextImport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class SQLiteDatabase;

// What a rig text import needs of the show it imports into, built on the main
// thread by the show window: the connection, the names of DMX systems 1 to 10
// (index = system number), a copy of the show's patch-point text format, and
// where its log lines and line count go.
struct RigImportContext {
    std::shared_ptr<SQLiteDatabase> db;
    QStringList systemNames;
    OpenShowPreferences addressFormat;
    std::function<void(const QString& line)> log;
    std::function<void(int64_t lineCount)> progress;
    // The log's lines wait in the group until the history has run it
    // (CmdGrpRigTextImport): a change is logged only once the show holds it.
    bool logOnceStored = false;
};

// Reads a delimited rig text file and turns every record into the change it
// makes to the show: fixtures matched by Lightwright ID, External ID, internal
// ID (UUID) or channel have each supplied field that differs logged and set;
// a record that matches nothing becomes a new fixture, unless it is a further
// part of the unit before it, which it is then folded into. Nothing reaches
// the show here: the answer is one "Text Import" group, not yet executed, that
// holds one add command per new fixture and one modify command per changed
// fixture (full refresh on). A row the show refuses when the group runs is
// that command's error; the other commands still run.
//
// Main thread or one worker at a time; it reads the show through the
// context's connection only. Database and record failures raise; bad input
// never does: it is logged and the record goes on as the field rules say.
class RigTextImporter {
public:
    struct Options {
        QString delimiter;
        bool ignoreFirstRecord = false;
        bool lightwrightMode = false;
    };

    explicit RigTextImporter(RigImportContext context);

    // `fieldNames` is the import field list: entry 0 unused, entry k the field
    // name of position k of every record.
    std::shared_ptr<CmdGrpRigTextImport> Run(const QByteArray& bytes, const QStringList& fieldNames, const Options& options);

    // A file with a UTF-8 byte-order mark, or that is valid UTF-8, is UTF-8;
    // any other is Mac Roman, one character a byte.
    static QString DecodeText(const QByteArray& bytes);
    // The lines of a text: cut at CR LF, CR or LF; a last line end adds no
    // empty line, and the empty text is one empty line.
    static QStringList Lines(const QString& text);
    // The number of a coordinate text: read with a point first, then in the
    // user's locale with its digit grouping, then the number the text begins
    // with in the user's decimal form; 0 when none reads a finite number.
    static double ReadCoordinate(const QString& text);

private:
    struct Pass;
    RigImportContext mContext;
};
