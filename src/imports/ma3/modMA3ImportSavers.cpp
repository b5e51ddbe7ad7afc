#include "cues/CCueList_Cue.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBToolsRig.h"
#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/ReplacedKinds.h"
#include "imports/ma3/CMA3Preset.h"
#include "imports/ma3/CMA3Sequence.h"
#include "imports/ma3/CMA3Stage.h"
#include "imports/ma3/MA3ImportContext.h"
#include "imports/ma3/modMA3Import.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "records/console/CConsolePatch.h"
#include "records/presets/CPresetData.h"

#include <QHash>
#include <QSet>

namespace modMA3Import {

namespace {

// The kind's removal and the object's rows went out of the show together
// (its level taken back): the removal waits again, and when no earlier object
// of the file stored rows, the kind keeps its old rows as one the show took
// none of.
void objectOut(MA3ImportContext& ctx, const QString& replacedKind)
{
    ctx.removalLines.clear();
    if (!ctx.kinds)
        return;
    if (ctx.storedObjects == 0)
        ctx.kinds->KeptOut(replacedKind);
    else
        ctx.kinds->Rewait(replacedKind);
}

// After a row the show refused (logged, not counted; the object's other rows
// go on): never outside the object's transaction. SQLite ends it by itself on
// some failures (a full disk), and the rows it took back would still be
// counted as saved: those `rows` are then counted among the file's refused
// rows, and the run ends here. Without a transaction each row stands by itself.
void requireTransaction(MA3ImportContext& ctx, const SQLiteTransaction& guard, int64_t rows, const QString& replacedKind)
{
    if (!guard.Began() || guard.IsOpen())
        return;
    ctx.kept.RowsRefused(rows, ctx.doc.db->ErrorMessage());
    objectOut(ctx, replacedKind);
    ConsoleDataOps::RequireTransaction(guard, ctx.doc, QString());
}

// Commits the object. A commit the show refuses (another program reading the
// file) is logged, and the rows wait on the connection for the run's next
// commit, which takes them with it (`step` names the object for the lines
// that tell when they never went in). Rows written without a transaction (it
// could not begin) are already in the show. A commit taken back (SQLite ended
// the transaction itself, a full disk) counts nothing saved: the answer is
// `saved`, or 0 then, and its `rows` count among the file's refused ones. An
// object with rows left in the show is counted in the context; the removal's
// lines are told with its rows.
int64_t commitObject(MA3ImportContext& ctx, SQLiteTransaction& guard, const QString& kind, const QString& step, int64_t saved,
                     int64_t rows, const QString& replacedKind)
{
    if (guard.Began()) {
        if (rows == 0) {
            // Nothing of the object went in: the removal each refused row tried
            // went back with it, and the show is left as it was.
            guard.Rollback();
            ctx.removalLines.clear();
            return 0;
        }
        const KeptImportRows::Landed landed = ctx.kept.Commit(guard, *ctx.doc.db, step, rows);
        if (landed != KeptImportRows::Landed::Stored)
            ctx.LogError(kind + QStringLiteral(" Commit Error: ") + ctx.kept.Refusal());
        if (landed == KeptImportRows::Landed::Lost) {
            // The removal that went in with the rows went back with them.
            objectOut(ctx, replacedKind);
            return 0;
        }
    }
    if (rows > 0)
        ++ctx.storedObjects;
    ctx.TellRemovalLines();
    return saved;
}

// Saves one row of the object: with the removal of the old rows of its kind
// while that waits, so the old rows go only with the first of the file's
// rows the show takes. False, with the show's reason in `error`, when it did
// not go in (counted among the file's refused rows).
bool saveRow(MA3ImportContext& ctx, const QString& replacedKind, const QString& step, KE_ActiveRecord_Base& row, QString& error)
{
    const auto save = [&row] {
        row.Save();
        return !row.Error();
    };
    if (!ctx.kinds) {
        if (save())
            return true;
        error = row.ErrorMessage();
        ctx.kept.RowsRefused(1, error);
        return false;
    }
    if (ctx.kinds->Row(replacedKind, step, save) != KeptImportRows::Landed::Lost)
        return true;
    error = row.Error() ? row.ErrorMessage() : ctx.kinds->Refusal();
    return false;
}

// The sum of two times as the console writes them: "." as decimal point, empty as 0.
double timeSum(const QString& a, const QString& b) { return fw::Val(a) + fw::Val(b); }

QString orZero(const QString& text) { return text.isEmpty() ? QStringLiteral("0") : text; }

void fillMainRowTimings(CCueList_Cue& row, const CMA3CuePart& part)
{
    double longest = 0;
    for (const auto& timing : part.PresetTiming) {
        if (!timing)
            continue;
        switch (timing->PresetFeatureGroup) {
        case 2:
            row.FocusTime = timing->FadeTime;
            row.FocusDelay = timing->DelayTime;
            break;
        case 4:
            row.ColourTime = timing->FadeTime;
            row.ColourDelay = timing->DelayTime;
            break;
        case 5:
            row.BeamTime = timing->FadeTime;
            row.BeamDelay = timing->DelayTime;
            break;
        default: break;
        }
        longest = std::max(longest, timeSum(timing->DelayTime, timing->FadeTime));
    }
    const double in = timeSum(row.DelayTime, row.FadeTime);
    const double out = timeSum(row.OutdelayTime, row.OutfadeTime);
    const double cueTime = out > in ? out : in;
    row.Duration = fw::Str(cueTime > longest ? cueTime : longest);
}

} // namespace

void SaveCueListData(MA3ImportContext& ctx, const CMA3Sequence* sequence)
{
    if (!sequence)
        return;
    ctx.SetLine2(QStringLiteral("Saving Cue List data."));
    if (sequence->Cues.empty())
        return;
    const QString sequenceID = "(" + sequence->Number + ") " + sequence->Name;
    const int64_t sequenceIndex = fw::ValInt(sequence->Number);
    const QString step = QStringLiteral("the sequence ") + sequence->Name;
    SQLiteTransaction guard(ctx.doc.db, SQLiteTransaction::RefusedCommit::Keep);
    SQLiteDatabase& db = *ctx.doc.db;
    int64_t saved = 0;
    int64_t rows = 0; // every row written, part rows included
    // A cue's part rows stand only with the cue's own row: a cue row the show
    // refuses takes its parts written before out with it, and the parts after
    // it are left out. A cue the file brings no own row for keeps its parts.
    // Each cue element is its own cue (its place in the sequence), so that a
    // cue number the file gives twice keeps each element's parts with its
    // own row.
    CueLedger cues(QStringLiteral("CueList"));
    // The parts stored of each cue whose own row has not gone in, by the
    // ledger's key: what a refused cue row takes out.
    QHash<QString, QStringList> partsWithoutCue;
    QSet<QString> cuesStored;
    bool tookOut = false;
    const auto leftOut = [&ctx](const QString& cue, const QString& part) {
        ctx.LogError(QStringLiteral("Cue List Save Object Error: cue ") + cue + QStringLiteral(" part ") + part
                     + QStringLiteral(" left out with its cue"));
        ctx.kept.RowsRefused(1, ctx.kept.RefusedRowsReason());
    };
    for (size_t entry = 0; entry < sequence->Cues.size(); ++entry) {
        const auto& cue = sequence->Cues[entry];
        const double cueNumberValue = fw::Val(cue->Number);
        const CueKey key(sequenceID, cue->Number, QString(), int64_t(entry));
        const QString cueKey = QString::number(entry);
        for (const auto& part : cue->Parts) {
            const bool mainRow = part->Part.isEmpty();
            if (!mainRow && cues.Refused(key)) {
                cues.DataLeftOut();
                leftOut(cue->Number, part->Part);
                continue;
            }
            CCueList_Cue row(ctx.doc.db, QStringLiteral("CueList"));
            row.SequenceID = sequenceID;
            row.SequenceIndex = sequenceIndex;
            row.CueNumber = cue->Number;
            row.CueNumberAsNumeric = cueNumberValue;
            row.Name = mainRow ? cue->Name : part->Name;
            row.Part = part->Part;
            row.Console_UID = part->GUID;
            row.MIB = part->MIBMode;
            row.FadeTime = orZero(part->CueInFade);
            row.DelayTime = orZero(part->CueInDelay);
            row.OutfadeTime = part->CueOutFade.isEmpty() ? row.FadeTime : part->CueOutFade;
            row.OutdelayTime = part->CueOutDelay.isEmpty() ? row.DelayTime : part->CueOutDelay;
            row.Link = part->Cmd;
            if (mainRow) {
                row.Trigger = cue->TrigType;
                row.TriggerTime = cue->TrigTime;
                fillMainRowTimings(row, *part);
                row.Mode = cue->Release ? QStringLiteral("Yes") : QString();
                row.Assert = cue->Assert ? QStringLiteral("Yes") : QString();
                row.LinkDelay = part->CmdDelay;
                row.Snap = part->SnapDelay;
                row.Path = part->Transition;
            } else {
                row.ExternalLinks = part->Cmd;
            }
            if (QString error; !saveRow(ctx, MA3ImportContext::SequenceKind(), step, row, error)) {
                ctx.LogError(QStringLiteral("Cue List Save Object Error: ") + error);
                if (mainRow && cues.CueRow(db, key, false)) {
                    const QStringList takenOut = partsWithoutCue.take(cueKey);
                    rows -= takenOut.size();
                    tookOut = tookOut || !takenOut.isEmpty();
                    for (const QString& before : takenOut)
                        leftOut(cue->Number, before);
                }
                requireTransaction(ctx, guard, rows, MA3ImportContext::SequenceKind());
                continue;
            }
            ++rows;
            if (mainRow) {
                ++saved;
                cues.CueRow(db, key, true);
                cuesStored.insert(cueKey);
                partsWithoutCue.remove(cueKey);
            } else {
                cues.DataRow(key, true, db.LastRowID());
                if (!cuesStored.contains(cueKey))
                    partsWithoutCue[cueKey] << part->Part;
            }
        }
    }
    // Parts that carried the removal in, all taken out since: the kind's old
    // rows stay, as when the show took none of the file's.
    if (rows == 0 && tookOut)
        objectOut(ctx, MA3ImportContext::SequenceKind());
    saved = commitObject(ctx, guard, QStringLiteral("Cue List"), step, saved, rows, MA3ImportContext::SequenceKind());
    ctx.LogCountText(QStringLiteral("Sequence: ") + sequence->Name + QStringLiteral(" Cues Saved: ") + QString::number(saved));
}

void SaveStageData(MA3ImportContext& ctx, const CMA3Stage* stage)
{
    if (!stage)
        return;
    ctx.SetLine2(QStringLiteral("Saving Stage (Patch) data."));
    if (stage->Fixtures.empty())
        return;
    const QString step = QStringLiteral("the stage ") + stage->Name;
    SQLiteTransaction guard(ctx.doc.db, SQLiteTransaction::RefusedCommit::Keep);
    int64_t saved = 0;
    for (const auto& fixture : stage->Fixtures) {
        const CMA3Fixture& f = *fixture;
        if (f.FID.isEmpty() && f.CID.isEmpty())
            continue;
        CConsolePatch row(ctx.doc.db, QStringLiteral("Patch"));
        row.Channel = fw::ValInt(f.CID);
        if (!f.IDType.isEmpty() && !fw::TextEquals(f.IDType, "Channel") && !fw::TextEquals(f.IDType, "Fixture"))
            ctx.LogText(QStringLiteral("CID: ") + f.CID + QStringLiteral(" IDType: ") + f.IDType
                        + QStringLiteral(" is not supported so be treated as a channel number"));
        const QStringList mode = f.Mode.split('.');
        const QString typeNumber = mode.value(0);
        row.DeviceGroup = stage->Name;
        row.Fixture = fw::ValInt(f.FID);
        row.Name = f.Name;
        row.Type = ctx.GetFixtureTypeName(typeNumber);
        row.TypeOption = mode.value(2);
        row.FixtureTypeID = fw::ValInt(typeNumber);
        row.DMXAddress = f.Patch;
        row.DMXPanInv = f.PanDMXInvert;
        row.DMXTiltInv = f.TiltDMXInvert;
        row.LocationX = f.PosX;
        row.LocationY = f.PosY;
        row.LocationZ = f.PosZ;
        row.RotationX = f.RotX;
        row.RotationY = f.RotY;
        row.RotationZ = f.RotZ;
        row.Tag = f.Patch_Class;
        row.PatchNote = f.Layer;
        if (QString error; !saveRow(ctx, MA3ImportContext::StageKind(), step, row, error)) {
            ctx.LogError(QStringLiteral("Stage Fixture Save Object Error: ") + error);
            requireTransaction(ctx, guard, saved, MA3ImportContext::StageKind());
            continue;
        }
        ++saved;
    }
    saved = commitObject(ctx, guard, QStringLiteral("Stage Fixture"), step, saved, saved, MA3ImportContext::StageKind());
    ctx.LogCountText(QStringLiteral("Stage: ") + stage->Name + QStringLiteral(" Fixtures Saved: ") + QString::number(saved));
}

void SavePresetData(MA3ImportContext& ctx, const CMA3Preset* preset)
{
    if (!preset)
        return;
    ctx.SetLine2(QStringLiteral("Saving Preset data."));
    std::vector<std::unique_ptr<CPresetData>> rows;
    rows.reserve(preset->Phasers.size());
    // A preset names hundreds of fixtures: the first phaser of each makes its row.
    QSet<int64_t> known;
    known.reserve(qsizetype(preset->Phasers.size()));
    const int64_t presetNumber = fw::ValInt(preset->Number);
    // What every row of the preset shares is worked out once; the rows share its texts.
    const QString presetType = preset->PresetPoolNumber + "." + preset->PresetPoolName;
    int64_t presetMode = 0;
    if (fw::TextEquals(preset->PresetModeInternal, "Global"))
        presetMode = 1;
    else if (fw::TextEquals(preset->PresetModeInternal, "Universal"))
        presetMode = 2;
    const QString table = QStringLiteral("PresetData");
    for (const auto& phaser : preset->Phasers) {
        if (phaser->IDType != QLatin1String("0"))
            continue;
        const int64_t fixture = fw::ValInt(phaser->ID);
        const int64_t format = ctx.doc.consoleDataFormat;
        if (!ShowDBTools::IsChannelFixtureInPatch(ctx.doc.db, 0, fixture, format))
            continue;
        if (known.contains(fixture))
            continue;
        known.insert(fixture);
        auto row = std::make_unique<CPresetData>(ctx.doc.db, table);
        row->PresetID = preset->Number;
        row->PresetIDNumber = presetNumber;
        row->PresetName = preset->Name;
        row->PresetType = presetType;
        row->Console_UID = preset->GUID;
        row->Mode = presetMode;
        if (fw::TextEquals(phaser->Selective, "true"))
            row->Mode = 0;
        row->Fixture = fixture;
        row->FixtureType = ShowDBTools::GetFixtureTypeFromPatch(ctx.doc.db, 0, fixture, format);
        rows.push_back(std::move(row));
    }
    if (rows.empty())
        return;
    const QString step = QStringLiteral("the preset ") + preset->Name;
    SQLiteTransaction guard(ctx.doc.db, SQLiteTransaction::RefusedCommit::Keep);
    int64_t saved = 0;
    for (const auto& row : rows) {
        row->OptimiseProperties();
        if (QString error; !saveRow(ctx, MA3ImportContext::PresetKind(), step, *row, error)) {
            ctx.LogError(QStringLiteral("Preset Save Object Error: ") + error);
            requireTransaction(ctx, guard, saved, MA3ImportContext::PresetKind());
            continue;
        }
        ++saved;
    }
    saved = commitObject(ctx, guard, QStringLiteral("Preset"), step, saved, saved, MA3ImportContext::PresetKind());
    ctx.LogCountText(QStringLiteral("Preset: ") + preset->Name + QStringLiteral(" Fixtures Saved: ") + QString::number(saved));
}

} // namespace modMA3Import
