#include "imports/ma1/thrdImportMA1Presets.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "imports/ma1/MA1ParameterGrid.h"
#include "imports/TextLineReader.h"
#include "imports/ma1/MA1Text.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QFileInfo>
#include <memory>

namespace {

// The number after the preset ID's first point ("3.12" -> 12), of the whole
// ID when it has none.
int64_t presetIDNumber(const QString& id)
{
    const qsizetype point = id.indexOf(QLatin1Char('.'));
    // Only the first point splits the ID, so "3.12.4" passes "12.4" on.
    return MA1::LeadingInteger(point < 0 ? id : id.mid(point + 1));
}

// Placeholders depend on both arguments, and writeBlock binds by position, so the order here must
// match its binder.
QString insertSql(int parameters, int kind)
{
    MA1::InsertBuilder insert;
    for (int n = 1; n <= parameters; ++n)
        insert.Add(QStringLiteral("ParameterName%1").arg(n)).Add(QStringLiteral("ParameterValue%1").arg(n));
    insert.Add(QStringLiteral("PresetID")).Add(QStringLiteral("PresetIDNumber")).Add(QStringLiteral("PresetName"));
    insert.AddBlockNumbers(kind);
    for (const char* column : {"FixtureName", "NumParameters", "PresetType"})
        insert.Add(QLatin1String(column));
    return insert.Sql(QStringLiteral("PresetData"));
}

} // namespace

void thrdImportMA1Presets::Event_Run()
{
    if (mFile.isEmpty() || !QFileInfo::exists(mFile))
        return;
    const QString displayName = QFileInfo(mFile).fileName();
    // This type selects the old rows to remove and is also stored in each new row, so the file's
    // name decides which presets are replaced.
    const QString presetType = MA1::PresetTypeFromName(displayName);
    LogFileStart(QStringLiteral("Preset"), displayName);
    if (!StoreConsole())
        return;

    const auto& db = mCtx.db;
    // The snapshot is taken before the old rows of the type go, and goes in
    // with them: a show that keeps its presets keeps the snapshot it has.
    const QString deleteError = QStringLiteral("Preset Data Delete Error: ");
    if (mCtx.buildPresetTypeLastImport && !presetType.isEmpty()) {
        // The deferred lambda holds its own copies of the callback, the database handle and the
        // type, so it does not lean on this function's locals when it runs.
        const auto snapshot = mCtx.buildPresetTypeLastImport;
        if (!DeferWithKind(
                kPresetsKind, [snapshot, db, presetType] { snapshot(db, presetType); }, deleteError))
            return;
    }
    if (!RemoveRowsOf(kPresetsKind, QStringLiteral("PresetData"), QStringLiteral("PresetType"), presetType,
                      QStringLiteral("Import Preset conflict - Deleting Preset Data ") + presetType, deleteError))
        return;

    SetProgressMaximum(TextLineReader::CountLines(mFile));
    TextLineReader reader(mFile, TextLineReader::Encoding::MacRoman);
    reader.Open();
    QString line;
    reader.ReadLine(line);

    QStringList ids, names;
    bool presetsOverLimit = false;
    auto lines = std::make_unique<MA1::ParameterBlock>(kMaxPresets, kMaxParameters, false);
    // Refers into the block, so writeBlock sees what the lines read so far have put there.
    const MA1::ParameterGrid& grid = lines->grid;

    // A block a later line ends is written in a transaction of its own, whose
    // refused commit keeps its rows for the next one; the last block's rows are
    // each inserted on their own (with what waits, when a commit was refused).
    auto writeBlock = [&](bool ownTransaction) {
        const int stored = lines->Stored();
        const MA1::BlockIdentity& block = lines->block;
        int64_t written = 0;
        std::unique_ptr<SQLiteTransaction> transaction;
        if (ownTransaction)
            transaction = std::make_unique<SQLiteTransaction>(db, SQLiteTransaction::RefusedCommit::Keep);
        const int kind = block.Kind;
        // The key names both values the SQL depends on, such as "thrdImportMA1Presets.4.2" for 4
        // parameters and kind 2; blocks of another shape need another statement.
        auto insert
            = db->PrepareKeyed(QByteArray("thrdImportMA1Presets.") + QByteArray::number(stored) + '.' + QByteArray::number(kind),
                               [stored, kind] { return insertSql(stored, kind); });
        const QString prepareError = insert ? QString() : db->ErrorMessage();
        // Noted before the inserts: a removal that waited here and no longer waits after a lost
        // commit was carried by this block, and has to be announced as taken back.
        const bool removalWaited = RemovalWaits(kPresetsKind);
        for (int c = 0; c < ids.size() && c < kMaxPresets; ++c) {
            // A preset without a value for any of the block's parameters gets no row; a parameter
            // name alone does not count.
            bool takesPart = false;
            for (int p = 1; p <= stored && !takesPart; ++p)
                takesPart = !grid.Value(c, p).isEmpty();
            if (!takesPart)
                continue;
            const QString& id = ids[c];
            const QString name = c < names.size() ? names[c] : QString();
            const bool ok = InsertKindRow(
                kPresetsKind, insert.get(), prepareError,
                [&](SQLiteBinder& b) {
                    // With 2 parameters and kind 3, names and values take positions 0 to 3, the
                    // ID, its number and the name 4 to 6, channel and fixture 7 and 8, and the
                    // last three columns 9 to 11.
                    int at = 0;
                    for (int p = 1; p <= stored; ++p) {
                        b.Text(at++, grid.Name(c, p));
                        b.Text(at++, grid.Value(c, p));
                    }
                    b.Text(at++, id);
                    b.Integer(at++, presetIDNumber(id));
                    b.Text(at++, name);
                    if (kind == 1 || kind == 3)
                        b.Integer(at++, block.Channel);
                    if (kind == 2 || kind == 3)
                        b.Integer(at++, block.Fixture);
                    b.Text(at++, lines->fixtureName);
                    b.Integer(at++, stored);
                    b.Text(at++, presetType);
                },
                QStringLiteral("Preset Data Insert Error: "), BlockStep(block));
            if (ok)
                ++written;
        }
        // A block taken back with the removal it carried: the next block's rows take it again.
        if (transaction
            && CommitBlock(*transaction, QStringLiteral("Preset Data Commit Error: "), BlockStep(block), nullptr, written)
                   == KeptImportRows::Landed::Lost
            && removalWaited && !RemovalWaits(kPresetsKind))
            RemovalTakenBack(kPresetsKind);
        LogBlockSummary(*lines, QStringLiteral(" - Presets : ") + QString::number(written));
    };

    // Presets start at the fourth field, so field index 3 becomes preset 0. A line of 1003 fields
    // just fits the limit of 1000; one more sets the flag, and the surplus is dropped.
    auto headerLine = [&](const QString& text, QStringList& into, bool trimmed) {
        const QStringList fields = MA1::SplitFields(text);
        for (int i = 3; i < fields.size(); ++i) {
            if (into.size() < kMaxPresets)
                into << (trimmed ? fw::RTrim(fields[i]) : fields[i]);
            else
                presetsOverLimit = true;
        }
    };

    int64_t lineNumber = 1;
    SetProgressValue(lineNumber);
    // Handled outside the loop, so the IDs are taken even when a cancel is already requested. They
    // keep trailing blanks, unlike the names.
    headerLine(line, ids, false);
    // A cancel stops the reading after the line in hand; the block it was
    // gathering is still written.
    while (!CancelThreadRequested() && reader.ReadLine(line)) {
        ++lineNumber;
        SetProgressValue(lineNumber);
        if (lineNumber == 2)
            headerLine(line, names, true);
        else
            ReadParameterLine(*lines, MA1::SplitFields(line), [&] { writeBlock(true); });
    }
    reader.Close();
    SetProgressTextLine3(QStringLiteral("Adding to database."));
    // No later line ends the last block, so without this call its presets would be lost.
    writeBlock(false);
    // Logged once here, however many fields of either header line went over.
    if (presetsOverLimit) {
        LogText(QStringLiteral("ERROR - Number of presets exceeds limit of ") + QString::number(kMaxPresets)
                + QStringLiteral(" Presets."));
        LogText(QStringLiteral("              Only ") + QString::number(kMaxPresets)
                + QStringLiteral(" presets will be stored for this sequence."));
    }
    mStored = true;
}
