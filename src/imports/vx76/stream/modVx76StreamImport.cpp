/*
 * Stores the records of a streamed Vx76 console file in the show database, turning parsed devices,
 * presets, palettes, groups and cues into new rows. A record first passes its import option, is
 * copied field by field into a database record object, and goes in through write(), which hands
 * the save and its kind to the run context. Removals of old data are given beforehand and wait for
 * the first stored row of their kind. While a cue rows unit holds cues without stored cue data,
 * those cues are also remembered here, so that a row of another kind can have them set aside and
 * written again later.
 */
#include "imports/vx76/stream/modVx76StreamImport.h"

#include "common/modAppGlobals.h"
#include "cues/CCueList_Cue.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/DocContext.h"
#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/Vx76ReplacedKinds.h"
#include "imports/vx76/stream/Vx76AnalysisResult.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "records/console/CConsolePatch.h"
#include "records/cues/CCueData.h"
#include "records/console/CGroup.h"
#include "records/presets/CPresetData.h"
#include "records/cues/CueDataConsoleContext.h"

#include <algorithm>
#include <utility>

namespace {

// Caps the slots copied into a preset or palette row; the cue data loop does not use it.
constexpr int64_t kMaxSlots = 100;
const QString kYes = QStringLiteral("Yes");

// Throws instead of returning null, so the writers can use the result without checking it.
std::shared_ptr<SQLiteDatabase> showDB(const Vx76ImportContext& ctx)
{
    if (!ctx.doc.db)
        throw NilObjectException(QStringLiteral("modVx76StreamImport - no show database"));
    return ctx.doc.db;
}

// False gives an empty string rather than "No", so an unset flag leaves the text field empty.
QString yesIf(bool flag) { return flag ? kYes : QString(); }

// Packs an up and a down time into one field: "3" and "5" give "3/5", "3" and "" give "3". An
// empty first part keeps the slash, so "" and "5" give "/5".
QString joinSlash(const QString& first, const QString& second)
{
    return second.isEmpty() ? first : first + QLatin1Char('/') + second;
}

} // namespace

modVx76StreamImport::modVx76StreamImport(Vx76ImportContext& ctx, Vx76ImportOptions options)
    : mCtx(ctx), mOptions(std::move(options))
{
    // Filled through a non-const pointer, then kept as a pointer to const: the cue data rows of
    // the run share this one context, so it must not change once rows use it.
    auto cueContext = std::make_shared<CueDataConsoleContext>();
    cueContext->ConsoleDataFormat = Vx76ImportContext::kConsoleDataFormat;
    cueContext->ConsoleControlType = ctx.controlType;
    mCueContext = std::move(cueContext);
}

bool modVx76StreamImport::ShouldImportStack(const QString& stackNumber) const
{
    return mOptions.ImportCueData && mOptions.IsStackNumberInArray(stackNumber);
}

QString modVx76StreamImport::JoinLabels(const QString& first, const QString& second, const QString& third)
{
    QString result;
    // An empty label adds no blank of its own: "Front", "" and "Wash" give "Front Wash", and three
    // empty labels give an empty string.
    for (const QString* label : {&first, &second, &third}) {
        if (label->isEmpty())
            continue;
        if (!result.isEmpty())
            result += QLatin1Char(' ');
        result += *label;
    }
    return result;
}

void modVx76StreamImport::WriteImportLog(const QString& text, bool isError) const
{
    // The log is optional; without one the line is dropped.
    if (mCtx.doc.log)
        mCtx.doc.log->LogText(text, isError);
}

void modVx76StreamImport::reportSaveError(const QString& text) const
{
    modAppGlobals::WriteDebugLog(text, true);
    // The run's end box points the user to the import log for the rows the
    // show refused: the line stands there too.
    WriteImportLog(text);
}

modVx76StreamImport::Counts modVx76StreamImport::ImportCounts() const
{
    // The values are matched to the fields of Counts by position, so this order must follow the
    // declaration. Each counter is loaded on its own: a reader on another thread may see one
    // counter already raised and the next not yet.
    return {mPatchDevicesImported.load(), mPresetsImported.load(), mColorPalettesImported.load(),
            mBeamPalettesImported.load(), mGroupsImported.load(),  mCuesImported.load()};
}

void modVx76StreamImport::ResetImportCounts() { SetImportCounts({}); }

void modVx76StreamImport::SetImportCounts(const Counts& counts)
{
    mPatchDevicesImported.store(counts.PatchDevicesImported);
    mPresetsImported.store(counts.PresetsImported);
    mColorPalettesImported.store(counts.ColorPalettesImported);
    mBeamPalettesImported.store(counts.BeamPalettesImported);
    mGroupsImported.store(counts.GroupsImported);
    mCuesImported.store(counts.CuesImported);
}

bool modVx76StreamImport::DeleteData(Vx76ReplacedKinds& kinds, QString& error)
{
    // ReplaceData widens the removal to kinds that are not imported. Each test below asks for the
    // removal only when its kind is wanted, and the first refusal returns with `error` set.
    const bool all = mOptions.ReplaceData;
    if ((all || mOptions.ImportBeams) && !deletePresetType(kinds, QStringLiteral("Beam"), Vx76Kind::BeamPalettes(), error))
        return false;
    if ((all || mOptions.ImportColors) && !deletePresetType(kinds, QStringLiteral("Color"), Vx76Kind::ColourPalettes(), error))
        return false;
    if ((all || mOptions.ImportCueData)
        && !deleteTables(kinds, Vx76Kind::CueRows(), &ConsoleDataOps::DeleteAllConsoleCueDataInStep, error))
        return false;
    if ((all || mOptions.ImportGroups)
        && !deleteTables(kinds, Vx76Kind::Groups(), &ConsoleDataOps::DeleteAllConsoleGroupsInStep, error))
        return false;
    if ((all || mOptions.ImportPatch)
        && !deleteTables(kinds, Vx76Kind::Patch(), &ConsoleDataOps::DeleteAllConsolePatchDataInStep, error))
        return false;
    // The last kind: true when it is not wanted, otherwise whatever its removal answers.
    return !(all || mOptions.ImportPresets) || deletePresetType(kinds, QStringLiteral("Preset"), Vx76Kind::Presets(), error);
}

bool modVx76StreamImport::deleteTables(Vx76ReplacedKinds& kinds, const QString& kind,
                                       bool (*remove)(DocContext&, QStringList&, QStringList&), QString& error)
{
    // Captures the function pointer by value, because the removal is held by `kinds` and can run
    // after this method has returned. It fills `lines` with the report of a success or with the
    // errors of a failure.
    const auto removal = [this, remove](QStringList& lines, QString& reason) {
        QStringList done, errors;
        if (remove(mCtx.doc, done, errors)) {
            lines += done;
            return true;
        }
        lines += errors;
        // value(0) gives an empty string when the removal failed without an error line, where
        // indexing would read past the end.
        reason = errors.value(0);
        return false;
    };
    QStringList lines;
    // On success the collected lines are not logged here, since the removal has yet to go in with
    // a row; on a refusal they are logged at once below.
    if (kinds.Defer(kind, removal, error, lines))
        return true;
    for (const QString& line : std::as_const(lines))
        WriteImportLog(line, true);
    return false;
}

bool modVx76StreamImport::deletePresetType(Vx76ReplacedKinds& kinds, const QString& presetType, const QString& kind,
                                           QString& error)
{
    const std::shared_ptr<SQLiteDatabase> db = showDB(mCtx);
    const QString select = QStringLiteral("SELECT 1 FROM PresetData WHERE PresetType = ? LIMIT 1");
    // A cheap probe for a single row decides whether there is anything to remove at all. Without a
    // match no removal is given to `kinds`, so none waits for a row of this type. A null record
    // set takes the same way out, after its error is logged.
    const auto probe = db->Prepare(select);
    const auto rs = probe ? probe->SQLSelect({presetType}) : nullptr;
    if (!rs)
        ShowDBQuery::LogSelectError(*db, select);
    if (!rs || rs->RecordCount() < 1) {
        WriteImportLog(QStringLiteral("No ") + presetType + QStringLiteral(" data to delete."));
        return true;
    }
    // The conflict line names the removal: it is told where the removal goes
    // in (with the first of the file's rows of its kind that the show takes),
    // and not at all when the show keeps the old rows.
    const QString conflictLine
        = QStringLiteral("Import ") + presetType + QStringLiteral(" conflict - Deleting ") + presetType + QStringLiteral(" Data");
    // Captures by value, so the database pointer and both strings outlive this call while the
    // removal is held. The conflict line is added first, so an error line from a refused delete
    // stands below it.
    const auto removal = [db, presetType, conflictLine](QStringList& lines, QString& reason) {
        lines << conflictLine;
        const auto statement = db->Prepare(QStringLiteral("DELETE FROM PresetData WHERE PresetType = ?"));
        if (statement && statement->SQLExecute({presetType}))
            return true;
        reason = db->ErrorMessage();
        lines << presetType + QStringLiteral(" Import Error - Deleting conflicted ") + presetType
                     + QStringLiteral(" Data. Error : ") + reason;
        return false;
    };
    QStringList lines;
    if (kinds.Defer(kind, removal, error, lines))
        return true;
    for (const QString& line : std::as_const(lines))
        WriteImportLog(line);
    return false;
}

// The callables passed in refer to a local row object, so they are valid only during this call.
// They may be run more than once and have to give the same row each time.
bool modVx76StreamImport::write(const QString& kind, const std::function<bool()>& save) { return mCtx.WriteRow(kind, save); }

void modVx76StreamImport::SavePatch(const Vx76DeviceObject* device)
{
    if (!device || !ShouldImportPatch())
        return;
    // Has to come before the row is written: a device stored while the unit still holds cue rows
    // without data would be taken back together with them. It stands after the option check, so a
    // skipped device does not disturb the held cues.
    otherRows();
    CConsolePatch patch(showDB(mCtx), QStringLiteral("Patch"));
    patch.Channel = fw::ValInt(device->Channel);
    patch.Type = device->Name;
    patch.FixtureTypeID = fw::ValInt(device->DeviceType);
    patch.ControlDMXUniverse = device->ControlUniverse;
    patch.ControlDMXAddress = device->ControlAddress;
    patch.IntensityDMXUniverse = device->DimmerUniverse;
    patch.IntensityDMXAddress = device->DimmerAddress;
    patch.LocationX = device->Location3D_X;
    patch.LocationY = device->Location3D_Y;
    patch.LocationZ = device->Location3D_Z;
    // The console's tilt is the rig's first rotation axis.
    patch.RotationX = device->Location3D_Tilt;
    patch.RotationY = device->Location3D_Rotate;
    patch.RotationZ = device->Location3D_Spin;
    patch.Preheat = device->Preheat;
    patch.DimmerCurve = device->Curve;
    patch.TypeManufacturer = device->Manufacturer;
    patch.TypeOption = device->Option;
    patch.TypeShortName = device->ShortName;
    patch.ControlHost = device->ControlHost;
    patch.IntensityHost = device->DimmerHost;
    patch.Location = device->Position;
    patch.Tag = device->Tag;
    patch.PatchNote = device->Note;
    patch.Swap = yesIf(device->SwapPanTilt);
    patch.DMXPanInv = yesIf(device->ReversePan);
    patch.DMXTiltInv = yesIf(device->ReverseTilt);
    if (write(Vx76Kind::Patch(), [&patch] {
            patch.Save();
            return !patch.Error();
        }))
        ++mPatchDevicesImported;
    else
        reportSaveError(QStringLiteral("Patch Save Object Error: ") + patch.ErrorMessage());
}

void modVx76StreamImport::SavePreset(const Vx76PresetPaletteObject* preset) { savePresetPalette(preset, PresetKind::Preset); }

void modVx76StreamImport::SaveColorPalette(const Vx76PresetPaletteObject* palette)
{
    savePresetPalette(palette, PresetKind::Color);
}

void modVx76StreamImport::SaveBeamPalette(const Vx76PresetPaletteObject* palette)
{
    savePresetPalette(palette, PresetKind::Beam);
}

// Writes one PresetData row for each fixture of the object, while the import counter goes up once
// for the whole object. With three fixtures of which one is refused, `saved` ends at 2 and the
// counter rises by 1; with no row stored it stays as it was.
void modVx76StreamImport::savePresetPalette(const Vx76PresetPaletteObject* object, PresetKind kind)
{
    if (!object)
        return;
    const bool wanted = kind == PresetKind::Preset  ? ShouldImportPresets()
                        : kind == PresetKind::Color ? ShouldImportColors()
                                                    : ShouldImportBeams();
    if (!wanted)
        return;
    // Sets held cue rows aside first, as for a device.
    otherRows();
    const QString presetType = kind == PresetKind::Preset  ? QStringLiteral("Preset")
                               : kind == PresetKind::Color ? QStringLiteral("Color")
                                                           : QStringLiteral("Beam");
    const QString replaced = kind == PresetKind::Preset  ? Vx76Kind::Presets()
                             : kind == PresetKind::Color ? Vx76Kind::ColourPalettes()
                                                         : Vx76Kind::BeamPalettes();
    const std::shared_ptr<SQLiteDatabase> db = showDB(mCtx);
    const QString name = JoinLabels(object->Label1, object->Label2, object->Label3);
    const int64_t number = fw::ValInt(object->Number);
    int64_t saved = 0;
    for (const auto& fixture : object->FixtureArray) {
        if (!fixture)
            continue;
        CPresetData row(db, QStringLiteral("PresetData"));
        row.PresetType = presetType;
        row.PresetID = object->Number;
        row.PresetIDNumber = number;
        row.PresetName = name;
        // Only presets name a channel; a palette row is described by its fixture type alone and
        // leaves Channel at its default.
        if (kind == PresetKind::Preset)
            row.Channel = fw::ValInt(fixture->Channel);
        row.FixtureType = fixture->TypeName;
        row.ConsoleFixtureID = fixture->TypeNum;
        row.Mode = kind == PresetKind::Preset ? 0 : 1;
        // With 130 parameters the loop stops after 100, and the rest are not stored.
        const int64_t count = std::min<int64_t>(int64_t(fixture->ParameterArray.size()), kMaxSlots);
        for (int64_t k = 0; k < count; ++k) {
            const auto& p = fixture->ParameterArray[size_t(k)];
            if (!p)
                continue;
            // Slots count from 1 while the array counts from 0. A null entry is skipped but keeps
            // its place: with entries 0 and 2 present, slots 1 and 3 are set and slot 2 stays
            // untouched.
            row.SetParameters(k + 1, p->pLabel, p->pVal, QString());
            // Dynamics are left out for colour palettes, and for a parameter that names no dynamic
            // type.
            if (kind != PresetKind::Color && !p->dynamicType.isEmpty())
                row.SetDynamicParameters(k + 1, p->dynamicType, p->dynamicRate, p->dynamicSize, p->dynamicOrientation);
        }
        // The save may run again once the show takes a row (ReplacedKinds::Row):
        // the trimmed column list serves one save.
        if (write(replaced, [&row] {
                row.OptimiseProperties();
                row.Save();
                return !row.Error();
            }))
            ++saved;
        else
            reportSaveError(QStringLiteral("Preset Save Object Error: ") + row.ErrorMessage());
    }
    if (saved == 0)
        return;
    if (kind == PresetKind::Preset)
        ++mPresetsImported;
    else if (kind == PresetKind::Color)
        ++mColorPalettesImported;
    else
        ++mBeamPalettesImported;
}

void modVx76StreamImport::SaveGroup(const Vx76GroupObject* group)
{
    if (!group || !ShouldImportGroups())
        return;
    // Sets held cue rows aside first, as for a device.
    otherRows();
    CGroup row(showDB(mCtx), QStringLiteral("Groups"));
    row.GroupID = group->Number;
    row.GroupIDAsNumeric = fw::Val(group->Number);
    row.GroupName = JoinLabels(group->Label1, group->Label2, group->Label3);
    // Flattens the automatic arrangement into one string. A non-empty "each" value wins over the
    // total: "2" gives "Automatic-Each:2-Order:…", while an empty one with a total of "4" gives
    // "Automatic-Total:4-Order:…".
    const auto automaticText = [group] {
        QString text = QStringLiteral("Automatic-");
        text += group->automaticEach.isEmpty() ? QStringLiteral("Total:") + group->automaticTotal
                                               : QStringLiteral("Each:") + group->automaticEach;
        text += QStringLiteral("-Order:") + group->automaticOrder;
        text += QStringLiteral("-Allocation:") + group->automaticAllocation;
        text += QStringLiteral("-Direction:") + group->automaticDirection;
        return text;
    };
    // Splits a blank-separated list, so "1 2 3" makes three calls with the same division. The
    // split keeps empty parts: two blanks in a row, or an empty list, pass an empty piece to
    // AddChannel.
    const auto addChannels = [&row](const QString& channels, int64_t division) {
        for (const QString& piece : channels.split(QLatin1Char(' ')))
            row.AddChannel(piece, division);
    };
    // The mode is compared case-sensitively. A group of some other mode is still saved, with its
    // ID and name but without mode, arrangement, rule or channels set here.
    if (group->Mode == QLatin1String("Stored")) {
        row.Mode = QStringLiteral("Stored");
        if (group->arrangementMode == QLatin1String("Manual"))
            row.Arrangement = QStringLiteral("Manual");
        else if (group->arrangementMode == QLatin1String("Automatic"))
            row.Arrangement = automaticText();
        for (size_t i = 0; i < group->PartsArray.size(); ++i) {
            // The part's own index becomes the division of its channels, not its position in the
            // array.
            if (const auto& part = group->PartsArray[i])
                addChannels(part->Channels, fw::ValInt(part->Index));
        }
    } else if (group->Mode == QLatin1String("Rules")) {
        row.Mode = QStringLiteral("Rules");
        // The text starts with the operator, and each rule is appended to it. "-Verb:" and
        // "-Type:" occur twice in a rule: the first pair belongs to the channels, the second to
        // the status filter, so their order carries meaning.
        QString rule = group->rulesOperator;
        for (size_t i = 0; i < group->RulesArray.size(); ++i) {
            const auto& r = group->RulesArray[i];
            if (!r)
                continue;
            rule += QStringLiteral("-Rule-Modifier:") + r->Modifier + QStringLiteral("-Verb:") + r->channelsVerb
                    + QStringLiteral("-Type:") + r->channelsType + QStringLiteral("-Verb:") + r->status_filterVerb
                    + QStringLiteral("-Type:") + r->status_filterType + QStringLiteral("-Data:") + r->status_filterData;
        }
        row.Rule = rule;
    } else if (group->Mode == QLatin1String("None")) {
        // A group the console lists only by its stored channels.
        row.Mode = QStringLiteral("None");
        row.Arrangement = automaticText();
        addChannels(group->StoredChannels, 1);
    }
    // Runs once the channels are added and stays outside the callable, so a repeated save does not
    // serialise again.
    row.Serialise();
    if (write(Vx76Kind::Groups(), [&row] {
            row.Save();
            return !row.Error();
        }))
        ++mGroupsImported;
    else
        reportSaveError(QStringLiteral("Group Save Object Error: ") + row.ErrorMessage());
}

void modVx76StreamImport::otherRows()
{
    // The callback answers true only when it has taken the unit back. With no unit, or one that
    // already stored a cue with its data, nothing moves and the held list stays as it is.
    if (!mCtx.cueRows || !mCtx.setAsideCueRows || !mCtx.setAsideCueRows())
        return;
    // The unit's rows are gone from the show by now, and the cue count was set back with them.
    // What is moved here is the only record from which they can be written again.
    for (HeldCue& held : mHeldCues)
        mAsideCues.push_back(std::move(held));
    mHeldCues.clear();
    mAsideData += std::exchange(mHeldData, 0);
}

void modVx76StreamImport::SaveCue(Vx76CueObject* cue)
{
    if (!cue || !ShouldImportStack(cue->StackNum))
        return;
    // Numbers the cues that pass the stack check, so cues of other stacks do not use up an entry.
    // The number keeps two cue elements with the same stack and cue number apart.
    const int64_t entry = ++mCueEntries;
    // The callback may decline to open a unit; cueRows then stays null and the cue is stored
    // without a ledger.
    if (!mCtx.cueRows && mCtx.beginCueRows) {
        mCtx.beginCueRows();
        // Cues set aside earlier go in before the current one, which keeps the file's order.
        WriteCueRowsAside();
    }
    saveCue(*cue, entry);
}

void modVx76StreamImport::WriteCueRowsAside()
{
    if (!HasCueRowsAside() || !mCtx.cueRows)
        return;
    const std::shared_ptr<SQLiteDatabase> db = showDB(mCtx);
    CueLedger& cues = mCtx.cueRows->Cues();
    // Their cue data was refused, or left out with their refused rows: it
    // is not written again, and counts as brought, as it did before.
    cues.DataLeftOut(mAsideData);
    // Moved back to the held count, because the new unit can be set aside in its turn.
    mHeldData += std::exchange(mAsideData, 0);
    // The exchange empties the member before the loop, so the list of waiting cues is already
    // clear while its former entries return to mHeldCues one by one.
    for (HeldCue& held : std::exchange(mAsideCues, {})) {
        // Rebuilt from the stored stack key and entry, so the new ledger knows the cue by the same
        // identity as the first time.
        const CueKey key(held.stackKey, held.cueNumber, {}, held.entry);
        QString refusal;
        // A cue without a row was refused before: it is not tried again, but the ledger is told,
        // so its cue data still counts as belonging to a refused cue.
        if (!held.row)
            cues.CueRow(*db, key, false);
        else if (!saveCueRow(*held.row, key, &cues, refusal))
            held.row.reset();
        mHeldCues.push_back(std::move(held));
    }
}

bool modVx76StreamImport::saveCueRow(const Vx76CueObject& cue, const CueKey& key, CueLedger* cues, QString& refusal)
{
    const std::shared_ptr<SQLiteDatabase> db = showDB(mCtx);
    CCueList_Cue row(db, QStringLiteral("CueList"));
    row.SequenceID = JoinLabels(cue.StackLabel1, cue.StackLabel2, cue.StackLabel3);
    row.SequenceIndex = fw::ValInt(cue.StackNum);
    row.CueNumber = cue.CueNumber;
    row.CueNumberAsNumeric = fw::Val(cue.CueNumber);
    row.Name = cue.Label;
    row.FadeTime = cue.FadeTime;
    row.DownTime = cue.DownFadeTime;
    row.DelayTime = cue.FadeDelay;
    row.IndependentFade = cue.MaxTime;
    row.OutfadeTime = cue.OutTime;
    row.LoopCount = cue.LoopCount;
    // A link needs both halves: stack "2" and cue "5" give "2.5", while one half alone leaves Link
    // unset.
    if (!cue.LinkStack.isEmpty() && !cue.LinkCueNumber.isEmpty())
        row.Link = cue.LinkStack + QLatin1Char('.') + cue.LinkCueNumber;
    row.Macro = cue.Macro;
    row.Snapshot = cue.Snapshot;
    if (!cue.Effect.isEmpty())
        row.Effects = QStringLiteral("e") + cue.Effect;
    row.InfoText = cue.Note;
    // Wait takes precedence over trail: with "3" and "4" the row gets "W 3", and the trail time is
    // not stored.
    if (!cue.WaitTime.isEmpty())
        row.Follow = QStringLiteral("W ") + cue.WaitTime;
    else if (!cue.TrailTime.isEmpty())
        row.Follow = QStringLiteral("T ") + cue.TrailTime;
    row.Block = yesIf(cue.Block);
    row.Assert = yesIf(cue.Force);
    row.MIB = yesIf(cue.MIB);
    const bool stored = write(Vx76Kind::CueRows(), [&row] {
        row.Save();
        return !row.Error();
    });
    if (stored) {
        ++mCuesImported;
    } else {
        refusal = row.ErrorMessage();
        WriteImportLog(QStringLiteral("Cue List Save Object Error: ") + refusal);
    }
    // Told of a refusal as well as a success, since saveCue asks the ledger afterwards whether to
    // leave the cue data out. `refusal` is filled only when the row failed.
    if (cues)
        cues->CueRow(*db, key, stored);
    return stored;
}

void modVx76StreamImport::saveCue(Vx76CueObject& cue, int64_t entry)
{
    const std::shared_ptr<SQLiteDatabase> db = showDB(mCtx);
    CueLedger* cues = mCtx.cueRows ? &mCtx.cueRows->Cues() : nullptr;
    // While the unit holds no cue row with its cue data, the cues it holds
    // are kept in mind, to be set aside for a row of another kind.
    const bool holding = cues && mCtx.cueRows->Holding() && !cues->PairTaken();
    // Nothing can be set aside any more in this state, so cues remembered earlier are forgotten.
    if (!holding) {
        mHeldCues.clear();
        mHeldData = 0;
    }
    const QString sequenceID = JoinLabels(cue.StackLabel1, cue.StackLabel2, cue.StackLabel3);
    const int64_t sequenceIndex = fw::ValInt(cue.StackNum);
    const double cueNumber = fw::Val(cue.CueNumber);
    // Stacks of the same labels share their SequenceID: the ledger tells the
    // cues of each stack apart by its number too, and each cue element of a
    // stack by its entry (one cue number may come twice).
    const QString stackKey = cue.StackNum + QLatin1Char('|') + sequenceID;
    const CueKey key(stackKey, cue.CueNumber, {}, entry);
    // Null fixtures bring no row, so this is the number of cue data rows the cue would add.
    const auto fixtures = int64_t(
        std::count_if(cue.FixtureArray.begin(), cue.FixtureArray.end(), [](const auto& fixture) { return bool(fixture); }));
    // Remembers this cue for a later rewrite. The fixtures are cleared in a copy, leaving the
    // caller's cue intact: only the cue row is written again. A refused cue is kept with a null
    // row, so its key is not lost.
    const auto held = [&](bool stored) {
        if (!holding)
            return;
        HeldCue cueHeld{nullptr, key.sequenceID, key.cueNumber, entry};
        if (stored) {
            auto row = std::make_shared<Vx76CueObject>(cue);
            row->FixtureArray.clear();
            cueHeld.row = std::move(row);
        }
        mHeldCues.push_back(std::move(cueHeld));
        mHeldData += fixtures;
    };
    QString cueRefusal;
    const bool rowStored = saveCueRow(cue, key, cues, cueRefusal);
    // The cue data of a cue whose row the show refused stays out: it would
    // stand without its cue. Its rows are told among those the show refused,
    // and count as brought.
    if (cues && cues->Refused(key)) {
        mCtx.rows.RowsRefused(fixtures, cueRefusal);
        cues->DataLeftOut(fixtures);
        held(false);
        return;
    }
    for (size_t i = 0; i < cue.FixtureArray.size(); ++i) {
        const auto& fixture = cue.FixtureArray[i];
        if (!fixture)
            continue;
        CCueData row(db, QStringLiteral("CueData"));
        row.SetConsoleContext(mCueContext);
        row.SequenceID = sequenceID;
        row.SequenceIndex = sequenceIndex;
        row.CueNumber = cue.CueNumber;
        row.CueNumberAsNumeric = cueNumber;
        // The same key gives the channel number and finds the device type, so the two cannot
        // disagree. A key that is not a number gives channel 0.
        const QString channel = Vx76AnalysisResult::ChannelKey(fixture->Channel);
        row.Channel = channel.toLongLong();
        row.FixtureType = mCtx.DeviceTypeOfChannel(channel);
        // Every entry counts; the slot setters keep only the slots 1 to 100.
        const int64_t count = int64_t(fixture->ParameterArray.size());
        row.NumParameters = count;
        for (int64_t k = 0; k < count; ++k) {
            Vx76ParamObject* p = fixture->ParameterArray[size_t(k)].get();
            if (!p)
                continue;
            const int64_t n = k + 1;
            // The intensity's slot and level are recorded even when the value is tracked. Its
            // label is changed before SetParameters reads it below, so the stored slot is named
            // "Inten" too.
            if (p->IsIntensity) {
                row.DimmerParameterNumber = n;
                row.DimmerLevelTracked = fw::Val(p->pVal);
                if (!fw::TextEquals(p->pLabel, QStringLiteral("Inten")))
                    p->pLabel = QStringLiteral("Inten");
            }
            // Value, dynamics and times each have a tracked flag of their own, so a slot may
            // receive, for example, only a time. What is tracked is not written to the row.
            if (!p->pTracked) {
                QString reference;
                // A plain value serves as its own label and has no reference. Otherwise the type
                // picks the prefix: a colour palette numbered 7 gives "CP 7". An unknown type
                // leaves the reference empty and the label as it came.
                if (p->refType.isEmpty()) {
                    p->refLabel = p->pVal;
                    p->refNum.clear();
                } else if (fw::TextEquals(p->refType, QStringLiteral("preset"))) {
                    reference = QStringLiteral("Preset ") + p->refNum;
                } else if (fw::TextEquals(p->refType, QStringLiteral("color_palette"))) {
                    reference = QStringLiteral("CP ") + p->refNum;
                } else if (fw::TextEquals(p->refType, QStringLiteral("beam_palette"))) {
                    reference = QStringLiteral("BP ") + p->refNum;
                }
                row.SetParameters(n, p->pLabel, p->pVal, p->refLabel, reference);
            }
            if (!p->dynamicTracked)
                row.SetDynamicParameters(n, p->dynamicType, p->dynamicRate, p->dynamicSize, p->dynamicOrientation);
            // Fade and delay are each packed as up/down, so a fade of "3" with a down fade of "5"
            // is stored as "3/5".
            if (!p->timeTracked)
                row.SetParameterTime(n, joinSlash(p->timeFade, p->timeDownFade),
                                     joinSlash(p->timeFadeDelay, p->timeDownFadeDelay));
        }
        // SetParameters raised it only to the highest named slot.
        row.NumParameters = count;
        // Uses the same kind as the cue row, so cue lists and cue data share one removal of old
        // rows.
        const bool stored = write(Vx76Kind::CueRows(), [&row] {
            row.OptimiseProperties();
            row.Save();
            return !row.Error();
        });
        // Comes after the save, because it passes on the outcome and the row's ID. A refused row
        // does not end the loop; the next fixture is still tried.
        if (cues)
            cues->DataRow(key, stored, row.GetRowID());
        if (!stored)
            WriteImportLog(QStringLiteral("Cue Data Save Object Error: ") + row.ErrorMessage());
    }
    // Once a cue and its data are both stored, the unit is no longer set aside, so the remembered
    // cues can go. Otherwise this cue joins them, with its fixtures counted as data the file
    // brought but the show did not take.
    if (holding && cues->PairTaken()) {
        mHeldCues.clear();
        mHeldData = 0;
    } else {
        held(rowStored);
    }
}

void modVx76StreamImport::LogVersionInfo(const Vx76InfoObject* info)
{
    // The flag makes the second call of a run do nothing, so the lines written at the root's start
    // are not repeated by SaveVersionInfo.
    if (!info || mVersionLinesLogged)
        return;
    mVersionLinesLogged = true;
    WriteImportLog(QStringLiteral("Vx76 Version: ") + info->vx76Version);
    WriteImportLog(QStringLiteral("Vx76 Build: ") + info->vx76Build);
    WriteImportLog(QStringLiteral("Vx76 Format: ") + info->vx76Format);
    WriteImportLog(QStringLiteral("Vx76 Control Type: ") + info->vx76ControlType);
}

void modVx76StreamImport::SaveVersionInfo(const Vx76InfoObject* info)
{
    if (!info)
        return;
    LogVersionInfo(info);
    // The run's control type, read from this element by the analysis before
    // the run, goes in with the run's rows (the run's console mark): written
    // here, in a chunk of its own, it would stand without them.
    mVersionInfoSaved = true;
}
