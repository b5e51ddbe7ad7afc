#pragma once

#include "common/ImportFieldMarker.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class CCueList_Cue;
class SQLiteDatabase;
class SQLitePreparedStatement;
struct CCueListImportOptions;

// The steps one line of a cue list text file goes through, each a pure
// function of the line, the options and the cue it works on, so the import
// thread only strings them together. Every step writes its notes through the
// log function it is given; none touches a window or writes to the show.
namespace modCueListTextImport {

using LogFn = std::function<void(const QString&)>;

using ::kUnusedField;
inline constexpr int kColumnCount = 50;

// One text per mappable CueList column, each the mapped field's text or the
// unused-field marker.
class RecordValues {
public:
    RecordValues() { Reset(); }
    // The 50 column names in the order a mapped name is tested.
    static const std::array<QString, kColumnCount>& ColumnNames();
    // Index of a column name, letter case ignored, no trimming; -1 when none.
    static int ColumnIndex(const QString& name);

    void Reset() { mValues.fill(kUnusedField); }
    // A column of the table; an unknown name raises out-of-bounds.
    QString& operator[](const QString& column);
    const QString& operator[](const QString& column) const;
    // The column at an index of ColumnNames.
    QString& At(int index) { return mValues[size_t(index)]; }
    bool Supplies(const QString& column) const { return (*this)[column] != kUnusedField; }

private:
    std::array<QString, kColumnCount> mValues;
};

// Splits a line (typographic quotes already replaced) at the separator into
// the record values through the field mapping (entry 0 unused, entry k the
// column of field k). An empty line has no fields; an empty separator leaves
// the line one field. False when the line has no fields.
bool SplitRecord(const QString& line, const QString& separator, const QStringList& fieldsArray, RecordValues& values,
                 const LogFn& log);

// Settles CueNumber, SequenceID and Name from the options and the running
// generated cue number; false (with its log line) when the record lacks
// either and is ignored.
bool SettleCueAndSequence(RecordValues& values, const CCueListImportOptions& options, double generatedCueNumber,
                          const LogFn& log);
// The running generated number after a line; a skipped heading does not count.
double AdvanceGeneratedCueNumber(double current, const CCueListImportOptions& options, bool lineWasSkippedHeading);

// The Link column as stored: without "-" its number's plain text, "0" empty.
QString PrepareLink(const QString& value);

// Looks cues up by exact CueNumber and SequenceID with one statement prepared
// for the whole run; of several parts of a cue the lowest rowID is the one.
class CueLookup {
public:
    enum class Result { NotFound, Found, Failed };
    // Raises a database exception when the statement cannot be prepared.
    explicit CueLookup(std::shared_ptr<SQLiteDatabase> db);
    ~CueLookup();
    // Reads every stored cue's key once, so that Find answers from memory
    // what the statement would answer of the table as it was read: CueList
    // has no index on the two columns, and a select per record scans a big
    // show's whole table. For a run whose show nobody writes meanwhile. False
    // when the read failed; Find then goes on selecting record by record.
    bool LoadAll();
    // The UUID of the cue, or the database's message when the select failed;
    // `rowID`, when given, its row's id when the table was read whole
    // (LoadAll), else -1.
    Result Find(const QString& cueNumber, const QString& sequenceID, QString& uuidOrError, int64_t* rowID = nullptr);
    // The stored cue of `uuid` as its UUID's own load gives it. By the row id
    // Find gave, when that row still holds the UUID: a load by the UUID alone
    // reads the whole table (CueList has no index on it), and the record then
    // keeps the row id, so its later loads and saves find the row by it too.
    std::shared_ptr<CCueList_Cue> LoadCue(const QString& uuid, int64_t rowID) const;

private:
    struct Stored {
        QByteArray uuid; // its stored bytes
        int64_t rowID = -1;
    };
    // The UTF-8 bytes of CueNumber and SequenceID in one key (the first one's
    // length in front), compared as the statement's "=" compares two texts.
    static QByteArray key(const char* cueNumber, qsizetype cueBytes, const char* sequenceID, qsizetype sequenceBytes);
    std::shared_ptr<SQLiteDatabase> mDb;
    std::shared_ptr<SQLitePreparedStatement> mStatement;
    bool mLoaded = false;
    // The lowest row of each key.
    QHash<QByteArray, Stored> mFirstByKey;
};

// Brings a stored cue up to date with the record: one log line per differing
// column, set with change kind 2. True when a column changed.
bool UpdateCue(RecordValues& values, CCueList_Cue& cue, const LogFn& log);

// Fills a new cue from the record with change kind 2. True when its cue
// number is greater than 0 and it is to be added.
bool FillNewCue(RecordValues& values, CCueList_Cue& cue);

} // namespace modCueListTextImport
