#include "app/AppScriptViewCommands.h"

#include "app/App.h"
#include "commands/CommandHistory.h"
#include "presets/commands/CmdEditPresetChannel.h"
#include "presets/commands/CmdEditPresetInfo.h"
#include "presets/commands/CmdGrpEditPresetInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "commands/CDocumentPreferences.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListRow.h"
#include "cues/CCueList_Cue.h"
#include "records/cues/CCueList_CueInfo.h"
#include "cues/cuelist/CueInfoLookup.h"
#include "cues/cuelist/cntCueList.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBTools.h"
#include "mainwindow/windMain.h"
#include "records/cues/CCueData.h"
#include "platform/text/FwText.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/swapout/cntSwapOut.h"
#include "records/activerecord/KE_FieldHost.h"
#include "records/activerecord/KE_FieldInfo.h"
#include "records/activerecord/KE_FieldTable.h"
#include "records/rig/CFixture.h"
#include "records/presets/CPresetData.h"
#include "rig/view/cntRigData.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/CScriptUICommand.h"
#include "scripting/ScriptRecordSnapshot.h"

namespace AppScriptViewCommands {

namespace {

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

QVariant snapshotOrNil(const KE_FieldHost* record, const QStringList& leftOut = {})
{
    return record ? ScriptRecordSnapshot::Make(*record, leftOut) : QVariant();
}

// What scripts never see of the records: the console's own row keys and the
// sub-fixture bookkeeping.
const QStringList kConsoleKey{QStringLiteral("Console_UID")};
const QStringList kFixtureHidden{QStringLiteral("IsSubFixture"), QStringLiteral("SubFixtureID")};

// A cue as scripts get it: its fields, and Loop, the loop setting as the
// show's console names it (Eos: the count, grandMA1 and grandMA2: the
// destination).
QVariant cueSnapshot(const CCueList_Cue* cue, int64_t consoleFormat)
{
    QVariant snapshot = snapshotOrNil(cue, kConsoleKey);
    if (cue)
        ScriptRecordSnapshot::Append(snapshot, QStringLiteral("Loop"),
                                     consoleFormat == 3                         ? cue->LoopCount
                                     : consoleFormat == 1 || consoleFormat == 4 ? cue->LoopDestination
                                                                                : QString());
    return snapshot;
}

// A record of a UUID the show does not hold yet, to be stored under it.
template <class Record>
void keepUUID(Record& record, const QString& uuid)
{
    record.SetUUID(uuid);
    record.UUID = uuid;
}

// Every field of a record a script's table is read into: all that it is
// given, but the row's key.
QStringList tableFields(const KE_FieldHost& record)
{
    QStringList names;
    for (const KE_FieldInfo& f : record.FieldTable().Fields())
        if (f.kind != KE_FieldKind::Picture && f.name != QLatin1String("UUID"))
            names << f.name;
    return names;
}

// The cue information a script saves: the stored row of its UUID, with every
// key of the table read into it (an absent key too). A UUID the show does
// not hold goes onto the stored row of the cue the table names, so that one
// cue and part never has two rows; without one it is a new row under that UUID.
std::shared_ptr<CCueList_CueInfo> cueInfoToSave(const QVariantMap& values)
{
    const QString uuid = values.value(QStringLiteral("UUID")).toString();
    const std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
    auto info = std::make_shared<CCueList_CueInfo>(uuid, db, CCueList_CueInfo::kTableName);
    if (info->IsNew()) {
        if (auto stored = CueInfoLookup::Stored(
                db, values.value(QStringLiteral("SequenceID")).toString(), values.value(QStringLiteral("CueNumber")).toString(),
                values.value(QStringLiteral("Part")).toString(), CueInfoLookup::EmptyPart::EmptyOrZero, "CueInfo:SaveCueInfo"))
            info = stored;
        else
            keepUUID(*info, uuid);
    }
    ScriptRecordSnapshot::Read(*info, values, tableFields(*info));
    return info;
}

// What scripts never see of a preset documentation entry: its bookkeeping,
// the custom field titles and data, and the reconciliation states.
const QStringList kPresetInfoHidden{QStringLiteral("PresetRowID"),
                                    QStringLiteral("PresetUUID"),
                                    QStringLiteral("FieldTitle1"),
                                    QStringLiteral("FieldTitle2"),
                                    QStringLiteral("FieldTitle3"),
                                    QStringLiteral("FieldTitle4"),
                                    QStringLiteral("FieldTitle5"),
                                    QStringLiteral("FieldTitle6"),
                                    QStringLiteral("FieldData1"),
                                    QStringLiteral("FieldData2"),
                                    QStringLiteral("FieldData3"),
                                    QStringLiteral("FieldData4"),
                                    QStringLiteral("FieldData5"),
                                    QStringLiteral("FieldData6"),
                                    QStringLiteral("Reconcilliation_PresetState"),
                                    QStringLiteral("Reconcilliation_ChannelState"),
                                    QStringLiteral("ChannelsUsePreset")};

// The fields a script's preset documentation table is read into: all that it
// is given but the row's key, its place in a sequence, its focus cue and the
// derived priority name.
QStringList presetTableFields(const CPresetData_PresetInfo& record)
{
    static const QStringList notRead{
        QStringLiteral("SequenceID"),
        QStringLiteral("FocusList_Cue"),
        QStringLiteral("FocusList_SequenceID"),
        QStringLiteral("FocusList_CueAsNumeric"),
    };
    QStringList names;
    for (const QString& name : tableFields(record))
        if (!notRead.contains(name) && !kPresetInfoHidden.contains(name))
            names << name;
    return names;
}

// Whether a preset entry of the show has this UUID.
bool isStoredPreset(const std::shared_ptr<SQLiteDatabase>& db, const QString& uuid)
{
    if (!db || uuid.isEmpty())
        return false;
    bool found = false;
    db->SelectEach(
        QStringLiteral("SELECT 1 FROM PresetData_PresetInfo WHERE UUID = ? AND IsChannelEntry = 0"),
        [&uuid](SQLiteBinder& b) { b.Text(0, uuid); },
        [&found](const SQLiteRow&) {
            found = true;
            return false;
        });
    return found;
}

// Saves a script's preset documentation table into the entry of its UUID,
// stored or new, as one undoable "Script SavePreset" step: every key it reads
// is taken from the table, present or not, the entry's kind too.
void savePreset(CScriptUICommand& command)
{
    const QVariantMap values = command.CommandObject.toMap();
    const QString uuid = values.value(QStringLiteral("UUID")).toString();
    if (uuid.isEmpty()) {
        command.Complete();
        return;
    }
    const std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
    auto record = std::make_shared<CPresetData_PresetInfo>(uuid, db, CPresetData_PresetInfo::kTableName);
    if (record->IsNew())
        keepUUID(*record, uuid);
    const bool wasChannelEntry = record->IsChannelEntry;
    ScriptRecordSnapshot::Read(*record, values, presetTableFields(*record));
    // An entry that becomes a channel entry belongs to the preset its stored
    // PresetUUID names (no table carries it). Naming none, it would drop out of
    // every list with its own channels, so that save is refused.
    if (record->IsChannelEntry && !wasChannelEntry && !isStoredPreset(db, record->PresetUUID)) {
        command.Fail(QStringLiteral("PresetInfo:SavePreset cannot make a channel entry of an entry that belongs to no preset."));
        return;
    }
    auto group = std::make_shared<CmdGrpEditPresetInfo>(QStringLiteral("Script SavePreset"));
    if (record->IsChannelEntry) {
        auto edit = std::make_shared<CmdEditPresetChannel>(record);
        // The channel information of the owning preset is refreshed after a
        // channel entry's save; a preset entry's save only redraws the list.
        group->SetPresetUUID(record->PresetUUID);
        group->AppendCommand(edit);
    } else {
        group->AppendCommand(std::make_shared<CmdEditPresetInfo>(record));
    }
    CommandHistory::ExecuteCommand(group);
    command.Complete();
}

// An entry as scripts get it, with PriorityName, the open show's name of its priority.
QVariant presetInfoSnapshot(windMain& window, const CPresetData_PresetInfo* entry)
{
    if (!entry)
        return {};
    QVariant snapshot = snapshotOrNil(entry, kPresetInfoHidden);
    const CDocumentPreferencesPtr prefs = window.mDocumentPreferences();
    const QString name = prefs ? prefs->GetPriorityName(entry->Priority)
                               : (entry->Priority == 0 ? QStringLiteral("Unassigned") : QStringLiteral("Undefined"));
    ScriptRecordSnapshot::Append(snapshot, QStringLiteral("PriorityName"), name);
    return snapshot;
}

// The entry of the topmost selected row of the channel list, read afresh by
// the row's UUID (an entry gone from the show gives the record's initial
// values); nil for no selected row.
QVariant selectedChannelSnapshot(windMain& window, cntPresetDocumentation& view)
{
    auto selection = view.listChannels()->GetListSelection();
    const auto row = selection ? selection->GetFirstSelectedRow() : nullptr;
    if (!row)
        return {};
    const CPresetData_PresetInfo entry(row->RowTag.toString(), ShowDBTools::GetShowDB(), CPresetData_PresetInfo::kTableName);
    return presetInfoSnapshot(window, &entry);
}

// The preset documentation view's answers; the save works on the stored entry.
void presetDocData(windMain& window, CScriptUICommand& command)
{
    const QString& c = command.Command;
    if (same(c, "PresetDoc_SavePreset")) {
        savePreset(command);
        return;
    }
    cntPresetDocumentation* view = window.PresetDocumentationView();
    if (!view) {
        command.Fail(NoShowText());
        return;
    }
    auto whole = [&command](int64_t n) { command.Complete(QVariant::fromValue<qlonglong>(n)); };
    if (same(c, "PresetDoc_GetPresetCount"))
        whole(view->listPresets()->Rows());
    else if (same(c, "PresetDoc_GetChannelCount"))
        whole(view->listChannels()->Rows());
    else if (same(c, "PresetDoc_GetSelectedPresetCount"))
        whole(view->GetNumberOfSelectedPresets());
    else if (same(c, "PresetDoc_GetSelectedChannelCount"))
        whole(view->GetNumberOfSelectedChannels());
    else if (same(c, "PresetDoc_GetPhotoCountForSelectedPreset"))
        whole(view->GetNumberOfPresetPhotos());
    else if (same(c, "PresetDoc_GetPhotoCountForSelectedChannel"))
        whole(view->CountChannelPhotos());
    else if (same(c, "PresetDoc_IsLastPresetRow"))
        command.Complete(view->IsLastPresetSelected());
    else if (same(c, "PresetDoc_IsLastChannelRow"))
        command.Complete(view->IsLastChannelSelected());
    else if (same(c, "PresetDoc_GetSelectedPreset"))
        command.Complete(presetInfoSnapshot(window, view->currentPresetObject().get()));
    else if (same(c, "PresetDoc_GetSelectedChannel"))
        command.Complete(selectedChannelSnapshot(window, *view));
}

// The swap-out view's answers: its listed rows, and the selected channel entry
// or the preset it belongs to, both as stored at the call (a key no row has
// gives a record with its initial values; no single selected row gives nil).
void swapOutData(windMain& window, CScriptUICommand& command)
{
    cntSwapOut* view = window.SwapOutView();
    if (!view) {
        command.Fail(NoShowText());
        return;
    }
    const QString& c = command.Command;
    if (same(c, "PresetDocFixture_GetPresetCount")) {
        command.Complete(QVariant::fromValue<qlonglong>(qlonglong(view->Rows().size())));
    } else if (same(c, "PresetDocFixture_IsLastPresetRow")) {
        command.Complete(view->IsLastPresetSelected());
    } else if (same(c, "PresetDocFixture_GetSelectedPreset")) {
        command.Complete(presetInfoSnapshot(window, view->GetSelectedPresetObject().get()));
    } else if (same(c, "PresetDocFixture_GetSelectedPresetParent")) {
        command.Complete(presetInfoSnapshot(window, view->GetSelectedPresetParentObject().get()));
    }
}

bool cueListData(windMain& window, CScriptUICommand& command)
{
    cntCueList* view = window.viewCueList();
    if (!view) {
        command.Fail(NoShowText());
        return true;
    }
    const QString& c = command.Command;
    if (same(c, "CueList_GetSelectedCue")) {
        const std::unique_ptr<CCueList_Cue> cue = view->GetSelectedCue();
        command.Complete(cueSnapshot(cue.get(), window.GetConsoleDataFormat()));
    } else if (same(c, "CueList_GetSelectedCueInfo")) {
        const std::shared_ptr<CCueList_CueInfo> info = view->GetFirstCurrentInfoObject();
        command.Complete(snapshotOrNil(info.get()));
    } else if (same(c, "CueList_GetCueCount")) {
        command.Complete(QVariant::fromValue<qlonglong>(view->listCueList()->Rows()));
    } else if (same(c, "CueList_IsLastCueRowSelected")) {
        command.Complete(view->IsLastCueRowSelected());
    } else if (same(c, "CueList_GetPhotoCountForSelectedCue")) {
        command.Complete(QVariant::fromValue<qlonglong>(view->PhotoCount()));
    } else if (same(c, "CueList_SaveCueInfo")) {
        const QVariantMap values = command.CommandObject.toMap();
        if (!values.value(QStringLiteral("UUID")).toString().isEmpty())
            view->ScriptAction_SaveCueInfo(cueInfoToSave(values));
        command.Complete();
    }
    return true;
}

bool fixtureData(windMain& window, CScriptUICommand& command)
{
    cntRigData* view = window.RigDataView();
    if (!view) {
        command.Fail(NoShowText());
        return true;
    }
    const QString& c = command.Command;
    if (same(c, "Fixture_GetSelectedFixture")) {
        const std::unique_ptr<CFixture> fixture = view->GetSelectedFixture();
        command.Complete(snapshotOrNil(fixture.get(), kFixtureHidden));
    } else if (same(c, "Fixture_GetFixtureCount")) {
        command.Complete(QVariant::fromValue<qlonglong>(view->listFixture()->Rows()));
    } else if (same(c, "Fixture_IsLastFixtureRowSelected")) {
        command.Complete(view->IsLastFixtureRowSelected());
    }
    return true;
}

bool cueData(CScriptUICommand& command)
{
    const QString& c = command.Command;
    std::unique_ptr<CCueData> found;
    if (same(c, "CueData_GetCueForChannel"))
        found = CCueData::GetCueDataForChannel(command.CommandParameter, command.CommandParameter2, command.CommandParameter3,
                                               command.CommandParameter4);
    else if (same(c, "CueData_GetCueForFixture"))
        found = CCueData::GetCueDataForFixture(command.CommandParameter, command.CommandParameter2, command.CommandParameter3,
                                               command.CommandParameter4);
    else
        return true;
    command.Complete(snapshotOrNil(found.get()));
    return true;
}

} // namespace

QString NoShowText() { return QStringLiteral("No show document is open."); }

QString TitleWithoutExtension(const QString& title)
{
    QString result = title;
    const qsizetype at = result.indexOf(QLatin1String(".orv"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        result.remove(at, 4);
    return result;
}

bool Dispatch(App& app, CScriptRuntime& runtime, CScriptUICommand& command)
{
    const QString& type = command.CommandType;
    // The window the script started with takes its actions; the queries go
    // to the show that is current now.
    auto* own = dynamic_cast<windMain*>(runtime.Document());
    windMain* current = app.mDocument.data();
    const bool toOwn = same(type, "CueList_UserAction") || same(type, "RigData_UserAction") || same(type, "Document_UserAction")
                       || same(type, "Document_GetTitle") || same(type, "PresetDoc_UserAction")
                       || same(type, "PresetDocFixture_UserAction");
    const bool toCurrent = same(type, "CueList_Data") || same(type, "Fixture_Data") || same(type, "CueData_Data")
                           || same(type, "PresetData") || same(type, "PresetDoc_Data") || same(type, "PresetDocFixture_Data");
    if (!toOwn && !toCurrent)
        return false;
    windMain* window = toOwn ? own : current;
    if (!window || (toOwn && own != current)) {
        command.Fail(NoShowText());
        return true;
    }
    if (same(type, "CueList_UserAction")) {
        if (cntCueList* view = window->viewCueList())
            view->UserActionDispatch(command.Command, command.CommandParameter);
        command.Complete();
    } else if (same(type, "RigData_UserAction")) {
        if (cntRigData* view = window->RigDataView())
            view->UserActionDispatch(command.Command);
        command.Complete();
    } else if (same(type, "PresetDoc_UserAction")) {
        if (cntPresetDocumentation* view = window->PresetDocumentationView())
            view->UserActionDispatch(command.Command, command.CommandParameter);
        command.Complete();
    } else if (same(type, "PresetDocFixture_UserAction")) {
        if (cntSwapOut* view = window->SwapOutView())
            view->UserActionDispatch(command.Command, command.CommandParameter);
        command.Complete();
    } else if (same(type, "PresetData")) {
        if (!same(command.Command, "PresetData_GetPresetObject"))
            return true;
        const std::unique_ptr<CPresetData> preset = CPresetData::GetPresetDataRecord(
            fw::ValInt(command.CommandParameter), command.CommandParameter2, command.CommandParameter3);
        command.Complete(snapshotOrNil(preset.get(), kConsoleKey));
    } else if (same(type, "PresetDoc_Data")) {
        presetDocData(*window, command);
    } else if (same(type, "PresetDocFixture_Data")) {
        swapOutData(*window, command);
    } else if (same(type, "Document_UserAction")) {
        // Unlike the rig view, the window hands the script's second text on:
        // "Goto Cue" reads it as its cue.
        window->UserActionDispatch(command.Command, command.CommandParameter);
        command.Complete();
    } else if (same(type, "Document_GetTitle")) {
        command.Complete(TitleWithoutExtension(window->windowTitle()));
    } else if (same(type, "CueList_Data")) {
        return cueListData(*window, command);
    } else if (same(type, "Fixture_Data")) {
        return fixtureData(*window, command);
    } else {
        return cueData(command);
    }
    return true;
}

} // namespace AppScriptViewCommands
