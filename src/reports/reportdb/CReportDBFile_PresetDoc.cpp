/*
 * Fills the report database with two linked tables: the show's presets in use, and the channel
 * entries that belong to them. Preparation lists the preset ids, then reads one preset with its
 * channels at a time into RowWriter objects, which collect column names and binders and start a
 * task for each stored photo. Presets already read wait in a queue that is written from the front,
 * so rows keep preset order while later photos are still being drawn. A preset must be written
 * before its channels, because they carry the row id it receives. A failed insert is logged and
 * the run goes on, whereas a failed drawing raises.
 */
#include "reports/reportdb/CReportDBFile_PresetDoc.h"

#include "common/text/modTextTimeUtils.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "reports/reportdb/ReportDBPictures.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace ORV_ReportDB {

namespace {

// rowID is an integer primary key, so it equals SQLite's own row id; that lets writeFirst take it
// from LastRowID and store it as fk_Preset_ID. The RowWriter calls name these columns as text, so
// a renamed column must change in both places or the INSERT cannot be prepared.
const char* const kCreatePreset
    = "CREATE TABLE PresetDoc_Preset ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, PresetID TEXT,PresetIDAsNumeric "
      "DOUBLE,PresetType TEXT,PresetName TEXT,Notes TEXT,Scenery TEXT,Cue TEXT,CueAsNumeric DOUBLE,SequenceID "
      "TEXT,IsFocused BOOLEAN,PresetOrder INTEGER,PresetRowID Integer,PresetUUID varchar,Priority TEXT,PriorityAsNumeric "
      "INTEGER,UseImage1 BOOLEAN,Image1 PICTURE,Image1WithAnnotations PICTURE,Image1Caption TEXT,Image1FileName "
      "TEXT,UseImage2 BOOLEAN,Image2 PICTURE,Image2WithAnnotations PICTURE,Image2Caption TEXT,Image2FileName "
      "TEXT,UseImage3 BOOLEAN,Image3 PICTURE,Image3WithAnnotations PICTURE,Image3Caption TEXT,Image3FileName "
      "TEXT,UseImage4 BOOLEAN,Image4 PICTURE,Image4WithAnnotations PICTURE,Image4Caption TEXT,Image4FileName "
      "TEXT,ChannelsUsePreset Boolean,ChannelFixtureList TEXT,UUID varchar)";

// The photo columns have the same names as in the preset table, so RowWriter::photos can serve
// both.
const char* const kCreateChannel
    = "CREATE TABLE PresetDoc_Channel ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, ChannelNumber "
      "INTEGER,FixtureNumber INTEGER,FixtureType TEXT,PresetID TEXT,PresetIDAsNumeric DOUBLE,PresetType TEXT,PresetName "
      "TEXT,Notes TEXT,Scenery TEXT,Cue TEXT,CueAsNumeric DOUBLE,CueIsChannelSpecific BOOLEAN,SequenceID TEXT,IsFocused "
      "BOOLEAN,PresetOrder INTEGER,PresetUnused BOOLEAN,PresetRowID Integer,PresetUUID varchar,Priority "
      "TEXT,PriorityAsNumeric INTEGER,UseImage1 BOOLEAN,Image1 PICTURE,Image1WithAnnotations PICTURE,Image1Caption "
      "TEXT,Image1FileName TEXT,UseImage2 BOOLEAN,Image2 PICTURE,Image2WithAnnotations PICTURE,Image2Caption "
      "TEXT,Image2FileName TEXT,UseImage3 BOOLEAN,Image3 PICTURE,Image3WithAnnotations PICTURE,Image3Caption "
      "TEXT,Image3FileName TEXT,UseImage4 BOOLEAN,Image4 PICTURE,Image4WithAnnotations PICTURE,Image4Caption "
      "TEXT,Image4FileName TEXT,ChannelsUsePreset Boolean,UUID varchar,fk_Preset_ID INTEGER,FOREIGN KEY(fk_Preset_ID) "
      "REFERENCES PresetDoc_Preset(rowID))";

// A stored value as the kinds the report writes it: NULL reads as empty, 0 or false.
QString Text(RecordSet& rs, const QString& c)
{
    // A null field pointer gives the same default as an empty value, so callers need no test of
    // their own.
    const DatabaseField* f = rs.Field(c);
    return f ? f->StringValue() : QString();
}
int64_t Integer(RecordSet& rs, const QString& c)
{
    const DatabaseField* f = rs.Field(c);
    return f ? f->IntegerValue() : 0;
}
double Double(RecordSet& rs, const QString& c)
{
    const DatabaseField* f = rs.Field(c);
    return f ? f->DoubleValue() : 0.0;
}
bool Boolean(RecordSet& rs, const QString& c)
{
    const DatabaseField* f = rs.Field(c);
    return f && f->BooleanValue();
}

void BindBytes(SQLiteBinder& b, int index, const QByteArray& bytes)
{
    // A missing picture is stored as NULL and not as a blob of zero length, so SQL can find it
    // with IS NULL.
    if (bytes.isEmpty())
        b.Null(index);
    else
        b.Blob(index, bytes);
}

// One row to insert: the columns in order and how each is bound.
struct RowWriter {
    // Entry i of columns belongs to entry i of binders, and insert binds by that position. Each
    // method must therefore add as many binders as names, or the values after it would land in the
    // wrong columns.
    QStringList columns;
    std::vector<std::function<void(SQLiteBinder&, int)>> binders;
    // One future per stored photo, held here besides the binders so that insert can wait for them
    // all first and the preparation can count them.
    std::vector<std::shared_future<ReportDBPictures::Photo>> drawing;

    void text(const QString& c, QString v)
    {
        // The value is moved into the closure, so the row stays complete after the record set it
        // came from is released.
        columns << c;
        binders.push_back([v = std::move(v)](SQLiteBinder& b, int i) { b.Text(i, v); });
    }
    void integer(const QString& c, int64_t v)
    {
        columns << c;
        binders.push_back([v](SQLiteBinder& b, int i) { b.Integer(i, v); });
    }
    void real(const QString& c, double v)
    {
        columns << c;
        binders.push_back([v](SQLiteBinder& b, int i) { b.Double(i, v); });
    }
    void boolean(const QString& c, bool v)
    {
        columns << c;
        binders.push_back([v](SQLiteBinder& b, int i) { b.Boolean(i, v); });
    }
    void bytes(const QString& c, QByteArray v)
    {
        columns << c;
        binders.push_back([v = std::move(v)](SQLiteBinder& b, int i) { BindBytes(b, i, v); });
    }
    // The two pictures of a photo still being made on a thread of its own.
    void drawn(const QString& photoColumn, const QString& annotatedColumn, std::shared_future<ReportDBPictures::Photo> v)
    {
        // Two names and two binders for one drawing keep the positions aligned. The future has to
        // be a shared one: insert calls get() on it to wait, and each binder calls it again, which
        // a plain std::future does not permit.
        columns << photoColumn << annotatedColumn;
        drawing.push_back(v);
        binders.push_back([v](SQLiteBinder& b, int i) { BindBytes(b, i, v.get().picture); });
        // Moving v is left to its last use, since the two lines above still copy it.
        binders.push_back([v = std::move(v)](SQLiteBinder& b, int i) { BindBytes(b, i, v.get().annotated); });
    }

    // The four photo slots of a source row: the use flag, the photo, the photo
    // with its annotation, caption and file name.
    void photos(RecordSet& rs)
    {
        // For n = 2 the slot is Image2, written with UseImage2, Image2WithAnnotations,
        // Image2Caption and Image2FileName; the annotation is read from Image2VectorData, which
        // gets no column in the report. Each slot adds its five columns whether or not it holds a
        // photo.
        for (int n = 1; n <= 4; ++n) {
            const QString slot = QStringLiteral("Image") + QString::number(n);
            boolean(QStringLiteral("Use") + slot, Boolean(rs, QStringLiteral("Use") + slot));
            const DatabaseField* photo = rs.Field(slot);
            const QByteArray stored = photo ? photo->BlobValue() : QByteArray();
            if (stored.isEmpty()) {
                // An empty slot starts no task; BindBytes turns both pictures into NULL.
                bytes(slot, {});
                bytes(slot + QStringLiteral("WithAnnotations"), {});
            } else {
                const QString annotation = Text(rs, slot + QStringLiteral("VectorData"));
                // The task takes its own copies of the bytes and the annotation, because it may
                // still run after the record set is released. With std::launch::async it starts
                // now; a deferred one would wait for the first get(). The last future of a task
                // blocks on destruction until the task ends, so leaving early by an exception
                // still waits for running drawings.
                drawn(slot, slot + QStringLiteral("WithAnnotations"),
                      std::async(std::launch::async, [stored, annotation] {
                          return ReportDBPictures::PhotoWithAnnotation(stored, annotation, ReportDBPictures::Encoding::JPEG);
                      }).share());
            }
            text(slot + QStringLiteral("Caption"), Text(rs, slot + QStringLiteral("Caption")));
            text(slot + QStringLiteral("FileName"), Text(rs, slot + QStringLiteral("FileName")));
        }
    }

    bool insert(SQLiteDatabase& db, const QString& table) const
    {
        // A drawing that failed raises here, before the statement runs.
        for (const std::shared_future<ReportDBPictures::Photo>& d : drawing)
            d.get();
        // Names cannot be bound in SQL, so they are joined into the statement, and each value gets
        // a mark: columns Notes and Cue give (Notes,Cue) VALUES (?,?).
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        SQLitePreparedStatementPtr stmt
            = db.Prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QLatin1Char(','))
                         + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
        if (!stmt)
            return false;
        return stmt->Execute([&](SQLiteBinder& b) {
            for (size_t i = 0; i < binders.size(); ++i)
                binders[i](b, int(i));
        });
    }
};

} // namespace

CReportDBFile_PresetDoc::CReportDBFile_PresetDoc(ReportDBContext context, bool forDesigner)
    : CReportDBFile(std::move(context), forDesigner)
{
    ReportType = QStringLiteral("preset_doc");
}

// EndPreparation is also reached when one of the databases is missing; no table is made here in
// that case.
void CReportDBFile_PresetDoc::PrepareReportDB()
{
    CReportDBFile::PrepareReportDB();
    BeginPreparation();
    if (mDatabase && mSourceDatabase)
        PreparePresetDocReportDB();
    EndPreparation();
}

// Works as a reader with a short look-ahead: the loop reads presets and starts their drawings, and
// writeFirst stores the oldest one whenever the queue is full. The database calls stay on the
// calling thread; the tasks only draw.
void CReportDBFile_PresetDoc::PreparePresetDocReportDB()
{
    const QString where = QStringLiteral("CReportDBFile_PresetDoc.PreparePresetDocReportDB");
    ExecuteOnReport(QStringLiteral("PRAGMA foreign_keys = ON;"),
                    where + QStringLiteral(" Enabling Foreign Keys - mDatabase Error: "));
    ExecuteOnReport(QString::fromLatin1(kCreatePreset), where + QStringLiteral(" - mDatabase PresetDoc_Preset Error: "), true);
    ExecuteOnReport(QString::fromLatin1(kCreateChannel), where + QStringLiteral(" - mDatabase PresetDoc_Channel Error: "));
    if (!mSourceDatabase)
        return;

    // NULL flags read as false, as every Boolean column does.
    RecordSetPtr presets
        = RequireOnShow(QStringLiteral("SELECT rowID FROM PresetData_PresetInfo WHERE COALESCE(IsChannelEntry,0)=0 "
                                       "AND COALESCE(PresetUnused,0)=0 ORDER BY PresetOrder"));
    // With no preset in use the report still has both tables, without rows.
    if (presets->RecordCount() == 0)
        return;
    // The ids are collected first, so the list's record set is gone before any photo is loaded.
    std::vector<int64_t> presetIDs;
    for (presets->MoveFirst(); !presets->AfterLastRow(); presets->MoveNext())
        presetIDs.push_back(presets->IdxField(1)->IntegerValue());
    presets.reset();

    const QString selectRow = QStringLiteral("SELECT * FROM PresetData_PresetInfo WHERE rowID = ?");
    // A preset read with its channel entries; their photos are encoded and drawn
    // on threads of their own while the presets before it are written.
    struct PendingPreset {
        RowWriter preset;
        std::vector<std::pair<RowWriter, QString>> channels; // with the line its insert logs
        // Photos of the preset and its channels together; writeFirst takes this same number off
        // the running total.
        size_t drawings = 0;
    };
    std::deque<PendingPreset> pending;
    // Sum over the queued presets. A finished drawing still counts until its preset is written,
    // since its pictures are still held in memory.
    size_t drawings = 0;
    // A drawing holds about three full-size copies of its photo, so only a
    // few run at once; read photos wait in memory only for so many presets.
    const size_t drawLimit = std::clamp<size_t>(std::thread::hardware_concurrency(), 2, 8);
    // Bounds the queue when presets have few or no photos and would not reach drawLimit.
    constexpr size_t kMostAhead = 10;

    auto writeFirst = [&] {
        // The preset leaves the queue and the total before its insert, which may wait for a
        // drawing or raise.
        PendingPreset p = std::move(pending.front());
        pending.pop_front();
        drawings -= p.drawings;
        // An id of -1 marks a preset that was not stored; AUTOINCREMENT ids start at 1, so it
        // matches no row. LastRowID has to be read before the first channel insert, which would
        // replace it.
        int64_t presetRowID = -1;
        if (p.preset.insert(*mDatabase, QStringLiteral("PresetDoc_Preset")))
            presetRowID = mDatabase->LastRowID();
        else
            WriteLog(QStringLiteral("CReportDBFile_PresetDoc.PreparePresetFocReportDB - AddRow PresetDoc_Preset Error: ")
                     + mDatabase->ErrorMessage());
        for (auto& [channel, line] : p.channels) {
            // The key can only be added now, as the id did not exist when the channel was read. It
            // becomes the last column, and its binder the last binder.
            channel.integer(QStringLiteral("fk_Preset_ID"), presetRowID);
            if (channel.insert(*mDatabase, QStringLiteral("PresetDoc_Channel")))
                WriteLog(line);
            else
                WriteLog(QStringLiteral("CReportDBFile_PresetDoc.PreparePresetFocReportDB - AddRow PresetDoc_Channel Error: ")
                         + mDatabase->ErrorMessage());
        }
        YieldPoint();
    };

    for (int64_t presetID : presetIDs) {
        RecordSetPtr row = RequireOnShow(selectRow, {qint64(presetID)});
        if (row->RecordCount() == 0)
            continue; // removed since the list was read
        RecordSet& p = *row;
        PendingPreset entry;
        RowWriter& preset = entry.preset;
        preset.text(QStringLiteral("PresetID"), Text(p, QStringLiteral("PresetID")));
        preset.text(QStringLiteral("PresetType"), Text(p, QStringLiteral("PresetType")));
        preset.text(QStringLiteral("PresetName"), Text(p, QStringLiteral("PresetName")));
        preset.text(QStringLiteral("Notes"), Text(p, QStringLiteral("Notes")));
        preset.text(QStringLiteral("Scenery"), Text(p, QStringLiteral("Scenery")));
        preset.text(QStringLiteral("Cue"), Text(p, QStringLiteral("Cue")));
        preset.real(QStringLiteral("CueAsNumeric"), Double(p, QStringLiteral("CueAsNumeric")));
        preset.text(QStringLiteral("SequenceID"), Text(p, QStringLiteral("SequenceID")));
        preset.boolean(QStringLiteral("IsFocused"), Boolean(p, QStringLiteral("IsFocused")));
        preset.integer(QStringLiteral("PresetOrder"), Integer(p, QStringLiteral("PresetOrder")));
        const int64_t priority = Integer(p, QStringLiteral("Priority"));
        preset.text(QStringLiteral("Priority"), mContext.PriorityName(priority));
        preset.integer(QStringLiteral("PriorityAsNumeric"), priority);
        preset.photos(p);
        // Copied out before row is released: p refers to that record set and must not be used
        // after the reset.
        const QString uuid = Text(p, QStringLiteral("UUID"));
        preset.text(QStringLiteral("ChannelFixtureList"), BuildPresetChannelString(uuid));
        row.reset(); // only the photos the row writer keeps stay in memory

        RecordSetPtr channels = RequireOnShow(
            QStringLiteral("SELECT rowID FROM PresetData_PresetInfo WHERE COALESCE(IsChannelEntry,0)<>0 AND PresetUUID = ?"),
            {uuid});
        std::vector<int64_t> channelIDs;
        for (channels->MoveFirst(); !channels->AfterLastRow(); channels->MoveNext())
            channelIDs.push_back(channels->IdxField(1)->IntegerValue());
        channels.reset();
        // Channel rows are loaded one by one as the presets are, so a single record set with
        // photos is open at a time.
        for (int64_t channelID : channelIDs) {
            RecordSetPtr channelRow = RequireOnShow(selectRow, {qint64(channelID)});
            if (channelRow->RecordCount() == 0)
                continue;
            RecordSet& c = *channelRow;
            RowWriter channel;
            const QString presetText = Text(c, QStringLiteral("PresetID"));
            const int64_t channelNumber = Integer(c, QStringLiteral("ChannelNumber"));
            channel.text(QStringLiteral("PresetID"), presetText);
            channel.integer(QStringLiteral("ChannelNumber"), channelNumber);
            channel.integer(QStringLiteral("FixtureNumber"), Integer(c, QStringLiteral("FixtureNumber")));
            channel.text(QStringLiteral("FixtureType"), Text(c, QStringLiteral("FixtureType")));
            channel.text(QStringLiteral("Notes"), Text(c, QStringLiteral("Notes")));
            channel.text(QStringLiteral("Cue"), Text(c, QStringLiteral("Cue")));
            channel.real(QStringLiteral("CueAsNumeric"), Double(c, QStringLiteral("CueAsNumeric")));
            channel.text(QStringLiteral("SequenceID"), Text(c, QStringLiteral("SequenceID")));
            channel.boolean(QStringLiteral("IsFocused"), Boolean(c, QStringLiteral("IsFocused")));
            channel.photos(c);
            // The line is built while its parts are at hand and logged only after the insert
            // succeeds; preset 12 with channel 5 gives "Preset: 12 Channel: 5".
            entry.channels.emplace_back(std::move(channel), QStringLiteral("Preset: ") + presetText + QStringLiteral(" Channel: ")
                                                                + QString::number(channelNumber));
        }
        // Counted before the entry is moved into the queue. The total is unsigned, so exactly what
        // is added here must come off later.
        entry.drawings = entry.preset.drawing.size();
        for (const auto& channel : entry.channels)
            entry.drawings += channel.first.drawing.size();
        drawings += entry.drawings;
        pending.push_back(std::move(entry));
        // Checked after a whole preset is added. With drawLimit 8 and waiting presets of 3, 4 and
        // 2 photos the total is 9, so the first is written, 6 remain and the loop stops. Nine
        // presets at most stay queued afterwards.
        while (!pending.empty() && (drawings >= drawLimit || pending.size() >= kMostAhead))
            writeFirst();
        YieldPoint();
    }
    // Writes the presets that stayed below both limits when the reading ended.
    while (!pending.empty())
        writeFirst();
}

// Unlike the channel query of the preparation, this one does not test IsChannelEntry. Channels 1,
// 2, 3 and 5 without fixture numbers are joined to "1,2,3,5" and come back as "1>3,5".
QString CReportDBFile_PresetDoc::BuildPresetChannelString(const QString& presetUUID)
{
    if (presetUUID.isEmpty() || !mSourceDatabase)
        return QStringLiteral("No Channels");
    // Only the two numbers are read: the rows' photos stay in the show.
    RecordSetPtr rs = SelectOnShow(QStringLiteral("SELECT ChannelNumber, FixtureNumber FROM PresetData_PresetInfo WHERE "
                                                  "PresetUUID = ? ORDER BY ChannelNumber, FixtureNumber"),
                                   {presetUUID});
    if (!rs || rs->RecordCount() == 0)
        return QStringLiteral("No Channels");
    QStringList numbers;
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
        // IdxField counts from 1, so 2 is FixtureNumber. The rows are ordered by channel, so mixed
        // numbers need not rise: channel 1 with fixture 20, then channel 2 with fixture 0, are
        // passed on as "20,2".
        const int64_t fixture = rs->IdxField(2)->IntegerValue();
        numbers << QString::number(fixture > 0 ? fixture : rs->IdxField(1)->IntegerValue());
    }
    rs->Close();
    return CompressNumberListToRanges(numbers.join(QLatin1Char(',')));
}

} // namespace ORV_ReportDB
