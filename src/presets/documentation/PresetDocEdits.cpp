/*
 * Turns a requested change to stored preset documentation into commands and leaves the database
 * unwritten. A preset edit loads the preset by UUID, stops if the value is already there, and
 * otherwise runs one change function over the preset and the channel entries that carry its UUID,
 * wrapping each altered record in a command. Channel edits work straight from the given channel
 * UUIDs. Records are altered in memory before their command is made, and that order has to be
 * kept.
 */
#include "presets/documentation/PresetDocEdits.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "platform/text/FwText.h"
#include "presets/commands/CmdEditPresetChannel.h"
#include "presets/commands/CmdEditPresetFocusCue.h"
#include "presets/commands/CmdEditPresetNote.h"
#include "presets/commands/CmdEditPresetSet.h"
#include "presets/commands/CmdEditPresetText.h"
#include "presets/commands/CmdEditPresetUnusedFlag.h"
#include "presets/commands/CmdGrpEditPresetInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using Entry = std::shared_ptr<CPresetData_PresetInfo>;

std::shared_ptr<RecordSet> select(SQLiteDatabase& db, const QString& sql, const QVariantList& values)
{
    auto stmt = db.Prepare(sql);
    auto rs = stmt ? stmt->SQLSelect(values) : nullptr;
    if (!rs)
        ShowDBQuery::LogSelectError(db, sql);
    return rs;
}

// The stored preset entry of that UUID; null when there is none.
Entry storedPreset(const PresetDocEdits::Context& context, const QString& uuid)
{
    if (uuid.isEmpty() || !context.db)
        return nullptr;
    auto e = std::make_shared<CPresetData_PresetInfo>(uuid, context.db, CPresetData_PresetInfo::kTableName);
    // Presets and their channel entries share one table, so a channel entry's UUID can load
    // without error and has to be turned away here.
    if (e->Error() || e->IsNew() || e->IsChannelEntry)
        return nullptr;
    return e;
}

// The preset's stored channel entries, by channel and fixture number.
std::vector<Entry> storedChannels(const PresetDocEdits::Context& context, const QString& presetUUID)
{
    std::vector<Entry> out;
    auto rs = select(*context.db,
                     QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 AND PresetUUID = ? "
                                    "ORDER BY ChannelNumber, FixtureNumber, rowid"),
                     {presetUUID});
    for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
        auto e = std::make_shared<CPresetData_PresetInfo>(rs->IdxField(1)->StringValue(), context.db,
                                                          CPresetData_PresetInfo::kTableName);
        if (!e->Error() && !e->IsNew())
            out.push_back(e);
    }
    return out;
}

QString fieldName(PresetDocEdits::Field field)
{
    using F = PresetDocEdits::Field;
    switch (field) {
    case F::Set: return QStringLiteral("Set");
    case F::FocusCue: return QStringLiteral("Focus Cue");
    case F::Type: return QStringLiteral("Type");
    case F::ID: return QStringLiteral("ID");
    case F::Name: return QStringLiteral("Name");
    case F::Priority: return QStringLiteral("Priority");
    }
    return {};
}

// Whether the entry already holds the value; texts compare ignoring letter
// case, so a change of case alone is no change.
bool holds(const CPresetData_PresetInfo& e, PresetDocEdits::Field field, const QString& value)
{
    using F = PresetDocEdits::Field;
    auto same = [&](const QString& stored) { return fw::TextEquals(stored, value); };
    switch (field) {
    case F::Set: return same(e.Scenery);
    case F::FocusCue: return same(e.Cue);
    case F::Type: return same(e.PresetType);
    case F::ID: return same(e.PresetID);
    case F::Name: return same(e.PresetName);
    case F::Priority: return e.Priority == PresetDocEdits::PriorityValue(value);
    }
    return true;
}

// Sets the field (a focus cue: on an entry whose cue is its preset's, and the
// cue's Set when it has one); true when anything was set.
bool apply(CPresetData_PresetInfo& e, PresetDocEdits::Field field, const QString& value, const QString& cueSet)
{
    using F = PresetDocEdits::Field;
    switch (field) {
    case F::Set: e.Scenery = value; return true;
    case F::Type: e.PresetType = value; return true;
    // The numeric twin is set together with the text because the list's range filter compares
    // PresetIDAsNumeric, not PresetID; a stale twin would leave the preset under its former
    // number.
    case F::ID:
        e.PresetID = value;
        e.PresetIDAsNumeric = fw::Val(value);
        return true;
    case F::Name: e.PresetName = value; return true;
    case F::Priority: e.Priority = PresetDocEdits::PriorityValue(value); return true;
    // The preset itself takes the new cue, while a channel entry with a cue of its own keeps it.
    // The Set goes to both when one was found. Suppose such a channel has cue 5 and the new cue is
    // 12: with Set "Act 2" it keeps 5, gets "Act 2" and returns true; with no Set it is left alone
    // and returns false.
    case F::FocusCue: {
        bool changed = false;
        if (!e.IsChannelEntry || !e.CueIsChannelSpecific) {
            e.Cue = value;
            e.CueAsNumeric = fw::Val(value);
            changed = true;
        }
        if (!cueSet.isEmpty()) {
            e.Scenery = cueSet;
            changed = true;
        }
        return changed;
    }
    }
    return false;
}

// The preset's own command in a single edit.
CommandPtr presetCommand(PresetDocEdits::Field field, const Entry& e)
{
    using F = PresetDocEdits::Field;
    switch (field) {
    case F::Set: return std::make_shared<CmdEditPresetSet>(e);
    case F::FocusCue: return std::make_shared<CmdEditPresetFocusCue>(e);
    default: return std::make_shared<CmdEditPresetText>(e);
    }
}

// Appends the preset's command (made by `command` after the change) and one
// for each channel entry the change touches.
void appendPresetEdit(CommandGroupBase& group, const PresetDocEdits::Context& context, const Entry& preset,
                      const std::function<bool(CPresetData_PresetInfo&)>& change,
                      const std::function<CommandPtr(const Entry&)>& command)
{
    // The change comes before command() because the command is built from the altered record. Its
    // result is ignored for the preset, which the callers have already compared, so the preset's
    // command is appended without condition and stands first in the group.
    change(*preset);
    group.AppendCommand(command(preset));
    // Channel entries are found through the preset's UUID, which none of the changes touch, so a
    // new type or ID does not cut the link.
    for (const Entry& channel : storedChannels(context, preset->UUID))
        if (change(*channel))
            group.AppendCommand(std::make_shared<CmdEditPresetChannel>(channel));
}

QString cueSetFor(const PresetDocEdits::Context& context, PresetDocEdits::Field field, const QString& value)
{
    if (field != PresetDocEdits::Field::FocusCue || !context.db)
        return {};
    return PresetDocEdits::LookUpCueSet(*context.db, context.mainShowSequence, value);
}

} // namespace

namespace PresetDocEdits {

int64_t PriorityValue(const QString& text) { return int64_t(std::trunc(fw::Val(text))); }

QString LookUpCueSet(SQLiteDatabase& db, const QString& sequenceID, const QString& cueNumber)
{
    if (sequenceID.isEmpty())
        return {};
    auto rs = select(db,
                     QStringLiteral("SELECT Scenery FROM CueList_CueInfo WHERE SequenceID = ? AND CueNumber = ? "
                                    "ORDER BY rowid LIMIT 1"),
                     {sequenceID, cueNumber});
    // A failed read, a cue without a row and a row with an empty Scenery all end in an empty text,
    // and apply then leaves the Set as it was.
    if (!rs || rs->RecordCount() < 1)
        return {};
    return rs->IdxField(1)->StringValue();
}

std::shared_ptr<CommandGroupBase> PresetFieldEdit(const Context& context, const QString& presetUUID, Field field,
                                                  const QString& value)
{
    Entry preset = storedPreset(context, presetUUID);
    // The preset's own value decides alone. If it already matches, channel entries that differ
    // stay as they are, and for a focus cue the Set is not looked up either.
    if (!preset || holds(*preset, field, value))
        return nullptr;
    const QString cueSet = cueSetFor(context, field, value);
    auto group = std::make_shared<CmdGrpEditPresetInfo>(QStringLiteral("Change Preset ") + fieldName(field));
    // The shown channel rows follow every execute, undo and redo of the group.
    group->SetPresetUUID(preset->UUID);
    // The lambdas capture by reference, which holds because appendPresetEdit runs them before it
    // returns and keeps neither. The preset's command is always appended, so the group needs no
    // count check.
    appendPresetEdit(
        *group, context, preset, [&](CPresetData_PresetInfo& e) { return apply(e, field, value, cueSet); },
        [&](const Entry& e) { return presetCommand(field, e); });
    return group;
}

std::shared_ptr<CommandGroupBase> MultiplePresetFieldEdit(const Context& context, const QStringList& presetUUIDs, Field field,
                                                          const QString& value)
{
    if (presetUUIDs.size() < 2)
        return nullptr;
    // One lookup serves the whole selection, since the presets all receive the same cue and thus
    // the same Set.
    const QString cueSet = cueSetFor(context, field, value);
    auto group = std::make_shared<CmdGrpEditPresetInfo>(QStringLiteral("Change Preset ") + fieldName(field)
                                                        + QStringLiteral(" (Multiple)"));
    for (const QString& uuid : presetUUIDs) {
        Entry preset = storedPreset(context, uuid);
        if (!preset || holds(*preset, field, value))
            continue;
        appendPresetEdit(
            *group, context, preset, [&](CPresetData_PresetInfo& e) { return apply(e, field, value, cueSet); },
            [](const Entry& e) -> CommandPtr { return std::make_shared<CmdEditPresetSet>(e); });
    }
    return group->CommandCount() > 0 ? group : nullptr;
}

// Compares the flag on the preset only. Once that differs, the change function returns true for
// each channel entry, so entries that already carry the flag get a command as well.
std::shared_ptr<CommandGroupBase> PresetUnusedEdit(const Context& context, const QString& presetUUID, bool unused)
{
    Entry preset = storedPreset(context, presetUUID);
    if (!preset || preset->PresetUnused == unused)
        return nullptr;
    auto group = std::make_shared<CmdGrpEditPresetInfo>(unused ? QStringLiteral("Set Preset as Unused")
                                                               : QStringLiteral("Set Preset as Used"));
    group->SetPresetUUID(preset->UUID);
    appendPresetEdit(
        *group, context, preset,
        [&](CPresetData_PresetInfo& e) {
            e.PresetUnused = unused;
            return true;
        },
        [](const Entry& e) -> CommandPtr { return std::make_shared<CmdEditPresetUnusedFlag>(e); });
    return group;
}

// Needs neither appendPresetEdit nor a group, because channel entries have notes of their own,
// edited through ChannelFieldEdit.
std::shared_ptr<Command> PresetNotesEdit(const Context& context, const QString& presetUUID, const QString& notes)
{
    Entry preset = storedPreset(context, presetUUID);
    if (!preset || fw::TextEquals(preset->Notes, notes))
        return nullptr;
    preset->Notes = notes;
    return std::make_shared<CmdEditPresetNote>(preset);
}

std::shared_ptr<CommandGroupBase> ChannelFieldEdit(const Context& context, const QStringList& channelUUIDs, ChannelField field,
                                                   const QString& value, const CPresetData_PresetInfo* shownPreset)
{
    if (!context.db || channelUUIDs.isEmpty())
        return nullptr;
    // The wording follows the size of the selection, not the number of entries that change: with
    // three selected and one altered, the name still uses the plural form.
    const bool several = channelUUIDs.size() > 1;
    const bool flag = value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    QString name;
    switch (field) {
    case ChannelField::Notes: name = several ? QStringLiteral("Edit Channel Notes") : QStringLiteral("Edit Channel Note"); break;
    case ChannelField::AutoFlag:
        name = QStringLiteral("%1 %2 Auto Flag")
                   .arg(flag ? QStringLiteral("Set") : QStringLiteral("Unset"),
                        several ? QStringLiteral("Channels") : QStringLiteral("Channel"));
        break;
    case ChannelField::FocusedFlag:
        name = QStringLiteral("Set %1 %2")
                   .arg(several ? QStringLiteral("Channels") : QStringLiteral("Channel"),
                        flag ? QStringLiteral("Focused") : QStringLiteral("Unfocused"));
        break;
    case ChannelField::FocusCue:
        name = several ? QStringLiteral("Edit Channels Focus Cue") : QStringLiteral("Edit Channel Focus Cue");
        break;
    }
    auto group = std::make_shared<CmdGrpEditPresetInfo>(name);
    for (const QString& uuid : channelUUIDs) {
        auto e = std::make_shared<CPresetData_PresetInfo>(uuid, context.db, CPresetData_PresetInfo::kTableName);
        if (uuid.isEmpty() || e->Error() || e->IsNew() || !e->IsChannelEntry)
            continue;
        // In this switch, continue moves on to the next UUID, while break goes down to the command
        // below. A case that has changed the entry must end in break, or the entry is altered in
        // memory without a command.
        switch (field) {
        case ChannelField::Notes:
            if (fw::TextEquals(e->Notes, value))
                continue;
            e->Notes = value;
            break;
        case ChannelField::AutoFlag:
            if (e->AutoPhotograph == flag)
                continue;
            e->AutoPhotograph = flag;
            break;
        case ChannelField::FocusedFlag:
            if (e->IsFocused == flag)
                continue;
            e->IsFocused = flag;
            break;
        // No comparison is made here, so each stored channel entry in the selection gets a
        // command. The value "12" sets the own-cue mark, the text and the number 12; a later focus
        // cue edit of the preset then leaves that cue alone.
        case ChannelField::FocusCue:
            if (!value.isEmpty()) {
                e->CueIsChannelSpecific = true;
                e->Cue = value;
                e->CueAsNumeric = fw::Val(value);
            } else {
                // Clearing the mark lets the entry follow later cue changes of its preset again.
                // Text and number are taken from the same record so that they agree.
                e->CueIsChannelSpecific = false;
                e->Cue = shownPreset ? shownPreset->Cue : QString();
                e->CueAsNumeric = shownPreset ? shownPreset->CueAsNumeric : 0;
            }
            break;
        }
        group->SetPresetUUID(e->PresetUUID);
        group->AppendCommand(std::make_shared<CmdEditPresetChannel>(e));
    }
    return group->CommandCount() > 0 ? group : nullptr;
}

} // namespace PresetDocEdits
