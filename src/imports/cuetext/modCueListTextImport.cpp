/*
 * Turns one line of a cue list text into changes to a cue. SplitRecord fills a RecordValues from
 * the line, SettleCueAndSequence then fixes the cue's identity, and CueLookup tells by that
 * identity whether the cue is stored. UpdateCue brings a stored cue up to date, FillNewCue fills
 * one that is not. The steps share the RecordValues and change it in place, so they must run in
 * this order. A column the file did not supply holds kUnusedField, and the two cue steps leave
 * such a cue field alone.
 */
#include "imports/cuetext/modCueListTextImport.h"

#include "common/text/modTextTimeUtils.h"
#include "cues/CCueList_Cue.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "imports/CCueListImportOptions.h"
#include "imports/cuetext/CInqScribeComment.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <QVariant>
#include <vector>

namespace modCueListTextImport {

namespace {

constexpr int64_t kChangeKind = 2;

// A column an update handles, with its index among the record's values.
struct UpdateColumn {
    QString name;
    int index;
};

// The columns an update handles, in the order of its log lines. Loop is
// mapped but has no cue field.
const std::vector<UpdateColumn>& updateColumns()
{
    // Built once and sorted by name without regard to letter case. The index goes along because
    // the sorted position differs from the position in ColumnNames, which is what At() expects:
    // Curve comes before CueNumber there but after it here.
    static const std::vector<UpdateColumn> columns = [] {
        std::vector<UpdateColumn> list;
        for (const QString& column : RecordValues::ColumnNames())
            if (column != QLatin1String("Loop"))
                list.push_back({column, RecordValues::ColumnIndex(column)});
        std::sort(list.begin(), list.end(),
                  [](const UpdateColumn& a, const UpdateColumn& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
        return list;
    }();
    return columns;
}

// A new cue takes every updated column but these three.
bool newCueSkips(const QString& column)
{
    return column == QLatin1String("Macro") || column == QLatin1String("Snapshot") || column == QLatin1String("TimecodeRaw");
}

// A value that differs only in letter case counts as unchanged, so "go" does not replace a stored
// "Go".
bool sameText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

QString plainNumberText(double value)
{
    // Non-finite numbers have no cue or link meaning here.
    return modTextTimeUtils::DefaultNumberText(std::isfinite(value) ? value : 0.0);
}

double numberOf(const QString& text)
{
    // An infinite or undefined result becomes 0, which FillNewCue refuses as a cue number and
    // PrepareLink turns into an empty link.
    const double value = fw::Val(text);
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

// A name's position here is its index in every RecordValues. The number of names has to equal
// kColumnCount: with fewer, the array would end in empty strings, and ColumnIndex would accept an
// empty name as a column.
const std::array<QString, kColumnCount>& RecordValues::ColumnNames()
{
    // In the order the import dialog lists them.
    static const std::array<QString, kColumnCount> names = {"AE",
                                                            "AllFade",
                                                            "Assert",
                                                            "BeamDelay",
                                                            "BeamTime",
                                                            "Block",
                                                            "ColourDelay",
                                                            "ColourTime",
                                                            "Curve",
                                                            "CueNumber",
                                                            "DelayTime",
                                                            "DimPath",
                                                            "DownTime",
                                                            "Duration",
                                                            "Effects",
                                                            "ExternalLinks",
                                                            "FadeTime",
                                                            "FocusDelay",
                                                            "FocusTime",
                                                            "Follow",
                                                            "IndependentDelay",
                                                            "IndependentFade",
                                                            "InfoText",
                                                            "Link",
                                                            "LinkDelay",
                                                            "Loop",
                                                            "LoopCount",
                                                            "LoopDelay",
                                                            "LoopTime",
                                                            "Macro",
                                                            "MIB",
                                                            "Mode",
                                                            "MovePath",
                                                            "Name",
                                                            "OutdelayTime",
                                                            "OutfadeTime",
                                                            "Part",
                                                            "Path",
                                                            "Preheat",
                                                            "Rate",
                                                            "SequenceID",
                                                            "Snap",
                                                            "Snapshot",
                                                            "Trigger",
                                                            "TriggerTime",
                                                            "Timecode",
                                                            "TimecodeRaw",
                                                            "UpDelayTime",
                                                            "UpTime",
                                                            "Wait"};
    return names;
}

int RecordValues::ColumnIndex(const QString& name)
{
    // The steps name their columns as written, several times a record: that
    // spelling is found without a lower-case copy of the name.
    static const QHash<QString, int> exact = [] {
        QHash<QString, int> h;
        for (int i = 0; i < kColumnCount; ++i)
            h.insert(ColumnNames()[size_t(i)], i);
        return h;
    }();
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < kColumnCount; ++i)
            h.insert(ColumnNames()[size_t(i)].toLower(), i);
        return h;
    }();
    // A name such as "cuenumber" misses the first table and is found by its lower-case form at
    // index 9, the same as "CueNumber"; "Cue Number" with a space gives -1.
    const auto found = exact.constFind(name);
    if (found != exact.cend())
        return found.value();
    return index.value(name.toLower(), -1);
}

QString& RecordValues::operator[](const QString& column)
{
    const int i = ColumnIndex(column);
    if (i < 0)
        throw OutOfBoundsException(QStringLiteral("No cue list column ") + column);
    return mValues[size_t(i)];
}

const QString& RecordValues::operator[](const QString& column) const { return const_cast<RecordValues&>(*this)[column]; }

// Fields are split at each separator with no regard to quotes, and land in the column their
// mapping entry names. With the mapping {"", "CueNumber", "Name"} the line "12,Go,fast" gives
// CueNumber "12" and Name "Go"; the third field has no entry and is dropped with a log line. An
// entry naming no known column is passed over silently, and when two entries name the same column
// the later field wins.
bool SplitRecord(const QString& line, const QString& separator, const QStringList& fieldsArray, RecordValues& values,
                 const LogFn& log)
{
    // Comes before the empty-line test so that no value of the previous line survives in a reused
    // record.
    values.Reset();
    if (line.isEmpty())
        return false;
    const QStringList fields = separator.isEmpty() ? QStringList{line} : line.split(separator);
    const qsizetype lastIndex = fieldsArray.size() - 1;
    for (qsizetype i = 1; i <= fields.size(); ++i) {
        if (i > lastIndex) {
            log(QStringLiteral("Fields probably contain comma characters. This will cause an incorrect import."));
            continue;
        }
        const int column = RecordValues::ColumnIndex(fieldsArray.at(i));
        if (column >= 0)
            values.At(column) = fields.at(i - 1);
    }
    return true;
}

// The sources of the cue number are applied in a fixed order and a later one overwrites an
// earlier: the mapped field, the split stack, the number in the name, the generated number. Each
// works on references into the record, so the settled texts are what the later steps see.
bool SettleCueAndSequence(RecordValues& values, const CCueListImportOptions& options, double generatedCueNumber, const LogFn& log)
{
    QString& sequence = values[QStringLiteral("SequenceID")];
    QString& cueNumber = values[QStringLiteral("CueNumber")];
    QString& name = values[QStringLiteral("Name")];
    if (!options.SequenceID.isEmpty() && sequence == kUnusedField)
        sequence = options.SequenceID;
    // A cue number "3-12" becomes sequence "3" and cue "12", which replaces a sequence taken from
    // the file or the option.
    if (options.SplitVx76Stacks && cueNumber != kUnusedField && cueNumber.contains(QLatin1Char('-'))) {
        const QStringList parts = cueNumber.split(QLatin1Char('-'));
        sequence = parts.at(0);
        cueNumber = parts.at(1);
    }
    if (options.InqScribeTranscriptCueNumber && !name.isEmpty()) {
        const CInqScribeComment comment(name, options.InqScribeCueNumberPrefix);
        cueNumber = comment.GetCueString();
        name = comment.GetCommentString();
    }
    if (options.GenerateCueNumber)
        cueNumber = plainNumberText(generatedCueNumber);
    // The marker is kept out of the cleaning, which could alter it and hide the missing number
    // from the test below.
    if (cueNumber != kUnusedField)
        cueNumber = modTextTimeUtils::CleanNumericText(cueNumber);
    if (cueNumber == kUnusedField || sequence == kUnusedField) {
        log(QStringLiteral("Record with no Cue Number or Sequence ID encountered. Record ignored."));
        return false;
    }
    return true;
}

double AdvanceGeneratedCueNumber(double current, const CCueListImportOptions& options, bool lineWasSkippedHeading)
{
    // With an increment of 5 a current number of 10 becomes 15; when numbers are not generated it
    // stays 10.
    if (!options.GenerateCueNumber || lineWasSkippedHeading)
        return current;
    return current + options.CueIncrement;
}

QString PrepareLink(const QString& value)
{
    // A value with a dash, such as "3-12", is returned untouched, because read as a number it
    // would not keep both parts.
    if (value.contains(QLatin1Char('-')))
        return value;
    const QString text = plainNumberText(numberOf(value));
    return text == QLatin1String("0") ? QString() : text;
}

CueLookup::CueLookup(std::shared_ptr<SQLiteDatabase> db) : mDb(std::move(db))
{
    if (!mDb)
        throw NilObjectException(QStringLiteral("CueLookup - no show database"));
    // Ordering by rowID makes the choice among several rows with the same cue number and sequence
    // repeatable, and LoadAll keeps the same row.
    mStatement
        = mDb->Prepare(QStringLiteral("SELECT UUID FROM CueList WHERE CueNumber = ? AND SequenceID = ? ORDER BY rowID LIMIT 1"));
    if (!mStatement)
        throw DatabaseException(QStringLiteral("CueLookup - ") + mDb->ErrorMessage());
    // Bound as text to match stored texts; the key LoadAll builds follows the same comparison,
    // under which "1" and "1.0" are different cue numbers.
    mStatement->BindType(0, SQLitePreparedStatement::Type::Text);
    mStatement->BindType(1, SQLitePreparedStatement::Type::Text);
}

CueLookup::~CueLookup() = default;

QByteArray CueLookup::key(const char* cueNumber, qsizetype cueBytes, const char* sequenceID, qsizetype sequenceBytes)
{
    // Without the length, cue "1" in sequence "23" and cue "12" in sequence "3" would both give
    // the key "123".
    const auto length = quint32(cueBytes);
    QByteArray k;
    k.reserve(qsizetype(sizeof length) + cueBytes + sequenceBytes);
    k.append(reinterpret_cast<const char*>(&length), qsizetype(sizeof length));
    k.append(cueNumber, cueBytes);
    k.append(sequenceID, sequenceBytes);
    return k;
}

bool CueLookup::LoadAll()
{
    // Only texts can equal the texts the statement binds (the columns hold no
    // collation, so "=" compares the bytes); NULLs and blobs never match.
    const RecordSetPtr rs
        = mDb->SQLSelect(QStringLiteral("SELECT UUID, CAST(CueNumber AS BLOB), CAST(SequenceID AS BLOB), rowID FROM CueList "
                                        "WHERE typeof(CueNumber) = 'text' AND typeof(SequenceID) = 'text' ORDER BY rowID"));
    if (!rs)
        return false;
    mFirstByKey.clear();
    mFirstByKey.reserve(qsizetype(rs->RecordCount()));
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        // IdxField counts from 1: the UUID is 1, the two casts are 2 and 3, the rowID is 4.
        // Reading the casts as blobs keeps the stored bytes for the key.
        const QByteArray cue = rs->IdxField(2)->BlobValue();
        const QByteArray sequence = rs->IdxField(3)->BlobValue();
        QByteArray k = key(cue.constData(), cue.size(), sequence.constData(), sequence.size());
        if (!mFirstByKey.contains(k)) // the lowest rowID of the key stays
            mFirstByKey.insert(std::move(k), Stored{rs->IdxField(1)->BlobValue(), rs->IdxField(4)->IntegerValue()});
    }
    // Set only once the table is complete, as from here on Find no longer asks the database; cues
    // added later are not found unless LoadAll runs again.
    mLoaded = true;
    return true;
}

CueLookup::Result CueLookup::Find(const QString& cueNumber, const QString& sequenceID, QString& uuidOrError, int64_t* rowID)
{
    // Set before any return, so a miss, a failure and the statement path give -1, on which LoadCue
    // falls back to the UUID.
    if (rowID)
        *rowID = -1;
    if (mLoaded) {
        const QByteArray cue = cueNumber.toUtf8();
        const QByteArray sequence = sequenceID.toUtf8();
        const auto found = mFirstByKey.constFind(key(cue.constData(), cue.size(), sequence.constData(), sequence.size()));
        if (found == mFirstByKey.cend())
            return Result::NotFound;
        // As the statement's row gives a stored UUID: its text, empty for NULL.
        uuidOrError = QString::fromUtf8(found->uuid);
        if (rowID)
            *rowID = found->rowID;
        return Result::Found;
    }
    const RecordSetPtr rs = mStatement->SQLSelect({cueNumber, sequenceID});
    if (!rs) {
        uuidOrError = mDb->ErrorMessage();
        return Result::Failed;
    }
    if (rs->RecordCount() < 1)
        return Result::NotFound;
    uuidOrError = rs->FieldText(QStringLiteral("UUID"));
    return Result::Found;
}

std::shared_ptr<CCueList_Cue> CueLookup::LoadCue(const QString& uuid, int64_t rowID) const
{
    // The row is asked for by both its id and its UUID, so a row that has since gone or now holds
    // another cue is not taken for this one. Whenever this way yields no row, also when the
    // statement cannot be prepared, the load by UUID below takes over. An empty UUID goes there
    // directly.
    if (rowID >= 0 && !uuid.isEmpty()) {
        auto stmt = mDb->Prepare(QStringLiteral("SELECT * FROM CueList WHERE rowID = ? AND \"UUID\" = ?"));
        auto rs = stmt ? stmt->Select([&](SQLiteBinder& b) {
            b.Integer(0, rowID);
            b.Text(1, uuid);
        })
                       : nullptr;
        if (rs && rs->RecordCount() > 0) {
            auto cue = std::make_shared<CCueList_Cue>(mDb, QStringLiteral("CueList"));
            cue->LoadFromRecordSet(rs.get());
            cue->SetRowID(rowID);
            return cue;
        }
    }
    return std::make_shared<CCueList_Cue>(uuid, mDb, QStringLiteral("CueList"));
}

// Each supplied column is compared with the cue and set only when it differs, so a record that
// matches the cue gives no log lines and returns false.
bool UpdateCue(RecordValues& values, CCueList_Cue& cue, const LogFn& log)
{
    bool modified = false;
    auto logChange = [&](const QString& column, const QString& from, const QString& to) {
        log(QStringLiteral("Sequence : ") + values[QStringLiteral("SequenceID")] + QStringLiteral(" Cue : ")
            + values[QStringLiteral("CueNumber")] + QStringLiteral(" - Modifiying '") + column + QStringLiteral("' From : '")
            + from + QStringLiteral("' To : '") + to + QStringLiteral("'"));
    };
    for (const UpdateColumn& c : updateColumns()) {
        const QString& column = c.name;
        QString& v = values.At(c.index);
        if (v == kUnusedField)
            continue;
        // Compared as a whole number rather than as text, so another spelling of the same number
        // is no change.
        if (column == QLatin1String("TimecodeRaw")) {
            const int64_t to = modTextTimeUtils::WholePart(fw::Val(v));
            if (to == cue.TimecodeRaw)
                continue;
            logChange(column, QString::number(cue.TimecodeRaw), QString::number(to));
            cue.SetField(column, QVariant::fromValue<qlonglong>(to), kChangeKind);
            modified = true;
            continue;
        }
        // Normalised before the comparison; otherwise "012" would count as a change against a
        // stored "12".
        if (column == QLatin1String("CueNumber"))
            v = plainNumberText(numberOf(v));
        else if (column == QLatin1String("Link"))
            v = PrepareLink(v);
        const QString current = cue.GetFieldValue(column).toString();
        if (sameText(v, current))
            continue;
        logChange(column, current, v);
        cue.SetField(column, v, kChangeKind);
        // The numeric copy of the cue number has to follow the text, or the two would disagree.
        if (column == QLatin1String("CueNumber"))
            cue.SetField(QStringLiteral("CueNumberAsNumeric"), numberOf(v), kChangeKind);
        modified = true;
    }
    return modified;
}

// Sets the supplied columns without comparing or logging, since a new cue has nothing to compare
// with. The cue is filled before its number is judged, so a caller that gets false holds a filled
// cue it must not add.
bool FillNewCue(RecordValues& values, CCueList_Cue& cue)
{
    for (const UpdateColumn& c : updateColumns()) {
        const QString& column = c.name;
        if (newCueSkips(column))
            continue;
        QString& v = values.At(c.index);
        if (v == kUnusedField)
            continue;
        if (column == QLatin1String("CueNumber"))
            v = plainNumberText(numberOf(modTextTimeUtils::CleanNumericText(v)));
        else if (column == QLatin1String("Link"))
            v = PrepareLink(v);
        cue.SetField(column, v, kChangeKind);
        if (column == QLatin1String("CueNumber"))
            cue.SetField(QStringLiteral("CueNumberAsNumeric"), numberOf(v), kChangeKind);
    }
    // A cue number of 0 or below adds nothing, and says nothing.
    return numberOf(values[QStringLiteral("CueNumber")]) > 0;
}

} // namespace modCueListTextImport
