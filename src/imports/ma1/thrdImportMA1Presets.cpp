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
    return MA1::LeadingInteger(point < 0 ? id : id.mid(point + 1));
}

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
    const QString presetType = MA1::PresetTypeFromName(displayName);
    LogFileStart(QStringLiteral("Preset"), displayName);

    // The file is read before anything of the show is removed.
    SetProgressMaximum(TextLineReader::CountLines(mFile));
    TextLineReader reader(mFile, TextLineReader::Encoding::MacRoman);
    reader.Open();
    QString line;
    reader.ReadLine(line);

    const auto& db = mCtx.db;
    SQLiteTransaction guard(db);
    if (!guard.Began())
        throw DatabaseException(QStringLiteral("Unable to begin the Presets import: ") + db->ErrorMessage());
    if (mCtx.buildPresetTypeLastImport && !presetType.isEmpty()) {
        mCtx.buildPresetTypeLastImport(db, presetType);
        // A refused snapshot row raises and rolls this file back with the rest;
        // the removal below must still be part of this file's transaction.
        RequireOpen(guard, QStringLiteral("Preset Data Delete Error: "));
    }
    RemoveRowsOf(QStringLiteral("PresetData"), QStringLiteral("PresetType"), presetType,
                 QStringLiteral("Import Preset conflict - Deleting Preset Data ") + presetType,
                 QStringLiteral("Preset Data Delete Error: "));

    QStringList ids, names;
    bool presetsOverLimit = false;
    auto lines = std::make_unique<MA1::ParameterBlock>(kMaxPresets, kMaxParameters, false);
    const MA1::ParameterGrid& grid = lines->grid;

    auto writeBlock = [&](bool ownTransaction) {
        const int stored = lines->Stored();
        const MA1::BlockIdentity& block = lines->block;
        int64_t written = 0;
        std::unique_ptr<SQLiteTransaction> savepoint;
        if (ownTransaction) {
            savepoint = std::make_unique<SQLiteTransaction>(db);
            if (!savepoint->Began())
                Refused(QStringLiteral("Preset Data Insert Error: "));
        }
        const int kind = block.Kind;
        auto insert
            = db->PrepareKeyed(QByteArray("thrdImportMA1Presets.") + QByteArray::number(stored) + '.' + QByteArray::number(kind),
                               [stored, kind] { return insertSql(stored, kind); });
        if (!insert)
            Refused(QStringLiteral("Preset Data Insert Error: "));
        for (int c = 0; c < ids.size() && c < kMaxPresets; ++c) {
            bool takesPart = false;
            for (int p = 1; p <= stored && !takesPart; ++p)
                takesPart = !grid.Value(c, p).isEmpty();
            if (!takesPart)
                continue;
            const QString& id = ids[c];
            const QString name = c < names.size() ? names[c] : QString();
            const bool ok = insert->Execute([&](SQLiteBinder& b) {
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
            });
            if (!ok)
                Refused(QStringLiteral("Preset Data Insert Error: "));
            ++written;
        }
        if (savepoint && !savepoint->Commit())
            Refused(QStringLiteral("Preset Data Commit Error: "));
        LogBlockSummary(*lines, QStringLiteral(" - Presets : ") + QString::number(written));
    };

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
    headerLine(line, ids, false);
    while (!CancelThreadRequested() && reader.ReadLine(line)) {
        ++lineNumber;
        SetProgressValue(lineNumber);
        if (lineNumber == 2)
            headerLine(line, names, true);
        else
            ReadParameterLine(*lines, MA1::SplitFields(line), [&] { writeBlock(true); });
    }
    if (CancelThreadRequested())
        return; // the guard rolls the file back
    reader.Close();
    SetProgressTextLine3(QStringLiteral("Adding to database."));
    writeBlock(false);
    if (presetsOverLimit) {
        LogText(QStringLiteral("ERROR - Number of presets exceeds limit of ") + QString::number(kMaxPresets)
                + QStringLiteral(" Presets."));
        LogText(QStringLiteral("              Only ") + QString::number(kMaxPresets)
                + QStringLiteral(" presets will be stored for this sequence."));
    }
    if (!guard.Commit()) {
        LogText(QStringLiteral("ERROR - Preset Data Commit Error: ") + db->ErrorMessage());
        return;
    }
    mStored = true;
}
