// Focus cues from first use: the preset documentation view's actions that
// give presets and channel entries the first cue of the main show cue list in
// which the preset is used, each as one undo step.

#include "presets/documentation/cntPresetDocumentation.h"

#include "commands/CDocumentPreferences.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBQuery.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "presets/commands/CmdEditPresetChannel.h"
#include "presets/commands/CmdEditPresetFocusCue.h"
#include "presets/commands/CmdGrpEditPresetInfo.h"
#include "presets/documentation/FirstUsedCueFinder.h"
#include "presets/documentation/PresetDocEdits.h"
#include "presets/documentation/PresetDocViewSupport.h"
#include "presets/documentation/PresetReference.h"
#include "presets/documentation/cntPresetDocumentationHost.h"
#include "presets/documentation/dlogSetPresetFocusCue.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QHash>

#include <optional>

using PresetDocViewSupport::relabelled;
using PresetDocViewSupport::WaitCursor;

namespace {

using Entry = std::shared_ptr<CPresetData_PresetInfo>;

// Null when no document window is current, so callers test the result before reading a preference.
CDocumentPreferencesPtr documentPreferences()
{
    IDocumentWindow* doc = IDocumentWindow::Current();
    return doc ? doc->mDocumentPreferences() : nullptr;
}

int64_t consoleDataFormat()
{
    IDocumentWindow* doc = IDocumentWindow::Current();
    return doc ? doc->GetConsoleDataFormat() : 0;
}

// The UUIDs a one-parameter select gives, in the order it gives them.
QStringList uuids(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QString& parameter = {})
{
    // Without a database the list is empty, the same result as a select that finds no rows.
    QStringList out;
    if (!db)
        return out;
    const bool read = db->SelectEach(
        sql,
        [&](SQLiteBinder& b) {
            // The binder runs for selects without a placeholder too. Checking the count lets
            // presetUUIDsInOrder share this helper without binding a parameter that its statement
            // does not have.
            if (b.ParameterCount() > 0)
                b.Text(0, parameter);
        },
        [&](const SQLiteRow& row) {
            out << row.Text(0);
            return true;
        });
    // A failed read is logged, and the UUIDs gathered up to then are still returned.
    if (!read)
        ShowDBQuery::LogSelectError(*db, sql);
    return out;
}

// One search for one preset, used where the user has picked the presets. The actions over all
// presets use the single pass below instead.
QStringList channelEntryUUIDs(const std::shared_ptr<SQLiteDatabase>& db, const QString& presetUUID)
{
    return uuids(db, QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 AND PresetUUID = ?"),
                 presetUUID);
}

// Every preset's channel entries from one pass over the table: the index on
// (UUID, PresetUUID) serves no search by PresetUUID, so one search per preset
// would read the whole table, photos' pages and all, once per preset.
QHash<QString, QStringList> channelEntryUUIDsByPreset(const std::shared_ptr<SQLiteDatabase>& db)
{
    QHash<QString, QStringList> out;
    if (!db)
        return out;
    db->SelectEach(QStringLiteral("SELECT PresetUUID, UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 1"), {},
                   [&](const SQLiteRow& row) {
                       // The first entry of a preset creates its list. A preset without channel
                       // entries gets no key, and callers read it with value(), which then gives
                       // an empty list.
                       out[row.Text(0)] << row.Text(1);
                       return true;
                   });
    return out;
}

// The order of PresetOrder is also the order in which the actions over all presets append their
// commands.
QStringList presetUUIDsInOrder(const std::shared_ptr<SQLiteDatabase>& db)
{
    return uuids(db, QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 ORDER BY PresetOrder"));
}

// The stored entry; null when no row has that UUID, so no edit inserts a blank one.
Entry load(const std::shared_ptr<SQLiteDatabase>& db, const QString& uuid)
{
    // Rows without a key have an empty tag, so callers can pass tags straight in and test the
    // result for null.
    if (uuid.isEmpty())
        return nullptr;
    auto e = std::make_shared<CPresetData_PresetInfo>(uuid, db, CPresetData_PresetInfo::kTableName);
    // The conditional binds more loosely than the "or", so either a read error or an empty UUID
    // gives null.
    return e->Error() || e->UUID.isEmpty() ? nullptr : e;
}

// An action that found nothing to change leaves an empty group, which is dropped here so that it
// adds no undo step.
void execute(const std::shared_ptr<CmdGrpEditPresetInfo>& group)
{
    if (group && group->CommandCount() > 0)
        CommandHistory::ExecuteCommand(group);
}

// Holds the action's indexed finder for its scope, so every entry it asks
// about is answered from the one pass.
class FinderScope {
public:
    // The finder may be null when preferences or tracked data are absent. The slot then stays
    // empty, and each lookup tries to make its own finder and ends with an empty cue.
    FinderScope(std::shared_ptr<FirstUsedCueFinder>& slot, std::shared_ptr<FirstUsedCueFinder> finder) : mSlot(slot)
    {
        mSlot = std::move(finder);
    }
    // Clearing the slot on every way out matters because the index reflects the tracked data at
    // the time it was built. A later action must not be answered from it.
    ~FinderScope() { mSlot.reset(); }
    // A copy would clear the shared slot when it died, while the first scope was still relying on
    // it.
    FinderScope(const FinderScope&) = delete;
    FinderScope& operator=(const FinderScope&) = delete;

private:
    // A reference to the view's own member, so a scope must not outlive the view. Here scopes are
    // locals of the running action.
    std::shared_ptr<FirstUsedCueFinder>& mSlot;
};

} // namespace

// Shows its own message when the preference is absent, so callers just return on false. They test
// this first, before anything that needs the sequence.
bool cntPresetDocumentation::IsMainShowSequenceSet()
{
    const CDocumentPreferencesPtr prefs = documentPreferences();
    if (prefs && !prefs->MainShowSequence.isEmpty())
        return true;
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = QStringLiteral("Unable to complete the command as the Main Show Cue List has not been defined.");
    d.explanation = QStringLiteral("The Main Show Cue List is defined in the application Preferences dialog.");
    d.actionCaption = QStringLiteral("OK");
    d.cancelVisible = false;
    d.alternateVisible = false;
    Prompts::instance().ShowDialog(d);
    return false;
}

bool cntPresetDocumentation::IsTrackedCueDataAvailable()
{
    // Half-built data would give an entry no cue, or a later one, and so take
    // its own away while the pass is still filling them in. With no tracked
    // data at all every lookup is empty and the entries take their preset's cue.
    IDocumentWindow* doc = IDocumentWindow::Current();
    // Only a running thread blocks the action. Having no current document, or no tracked data,
    // counts as available.
    if (!(doc && doc->IsTrackedCueDataThreadRunning()))
        return true;
    Prompts::instance().MsgBox(QStringLiteral("The tracked cue data are not available."));
    return false;
}

// Gives null when there are no preferences or no tracked cue database. The lookups turn that into
// an empty cue.
std::shared_ptr<FirstUsedCueFinder> cntPresetDocumentation::makeFirstUsedCueFinder(bool indexed) const
{
    const CDocumentPreferencesPtr prefs = documentPreferences();
    std::shared_ptr<SQLiteDatabase> tracked = Host().TrackedCueDataDB();
    if (!prefs || !tracked)
        return nullptr;
    auto finder = std::make_shared<FirstUsedCueFinder>(tracked, prefs->MainShowSequence, prefs->Console_LowestOnIntensityValue);
    // The index costs one pass over the tracked data up front, which pays off when many entries
    // are asked about. A lookup outside a FinderScope goes without it.
    if (indexed)
        finder->BuildIndex();
    return finder;
}

// Looks up a channel against the preset currently shown, taken from the mCurrentPreset members. It
// therefore suits only entries of that preset; for others use
// GetPresetFirstUsedCueForChannelObject.
QString cntPresetDocumentation::GetPresetFirstUsedCue(int64_t channel, int64_t fixture)
{
    const PresetReference reference
        = PresetReference::For(consoleDataFormat(), mCurrentPresetType, mCurrentPresetID, mCurrentPresetName);
    // The finder placed by a FinderScope is preferred. Otherwise an unindexed one is made for this
    // single lookup and released on return.
    std::shared_ptr<FirstUsedCueFinder> finder = mFirstUsedCueFinder ? mFirstUsedCueFinder : makeFirstUsedCueFinder(false);
    return finder ? finder->FirstUsedCue(channel, fixture, reference) : QString();
}

// Takes the preset reference from the entry's own fields, so it works for entries of presets that
// are not on display.
QString cntPresetDocumentation::GetPresetFirstUsedCueForChannelObject(const CPresetData_PresetInfo* entry)
{
    // The loop over all presets passes the result of load() straight in, so a vanished entry
    // arrives as null and counts as having no cue.
    if (!entry)
        return {};
    const PresetReference reference
        = PresetReference::For(consoleDataFormat(), entry->PresetType, entry->PresetID, entry->PresetName);
    std::shared_ptr<FirstUsedCueFinder> finder = mFirstUsedCueFinder ? mFirstUsedCueFinder : makeFirstUsedCueFinder(false);
    return finder ? finder->FirstUsedCue(entry->ChannelNumber, entry->FixtureNumber, reference) : QString();
}

// Changes the object in memory only; the caller must append an edit command to store it. With a
// found cue "12.5" the entry becomes channel specific with numeric value 12.5. With none found and
// a preset cue of "10", it stops being channel specific and takes "10" and the preset's numeric
// value. Without a preset as well, the cue is cleared to empty and 0.
void cntPresetDocumentation::applyFirstUsedCue(CPresetData_PresetInfo& entry, const QString& cue,
                                               const CPresetData_PresetInfo* preset) const
{
    if (!cue.isEmpty()) {
        entry.CueIsChannelSpecific = true;
        entry.Cue = cue;
        // The numeric value must change together with the text, here and in the fallback below, or
        // the two would name different cues.
        entry.CueAsNumeric = fw::Val(cue);
    } else {
        entry.CueIsChannelSpecific = false;
        entry.Cue = preset ? preset->Cue : QString();
        entry.CueAsNumeric = preset ? preset->CueAsNumeric : 0;
    }
}

// Shared by the two actions on the channel list. It expects entries of the shown preset, since
// both the lookup and the fallback cue come from the current preset.
void cntPresetDocumentation::editChannelsFocusCueFirstUsed(const QStringList& channelUUIDs, const QString& name)
{
    const std::shared_ptr<SQLiteDatabase> show = db();
    auto group = std::make_shared<CmdGrpEditPresetInfo>(name);
    for (const QString& uuid : channelUUIDs) {
        Entry e = load(show, uuid);
        // An empty tag or an entry that is no longer stored loads as null and is left out, without
        // stopping the rest.
        if (!e)
            continue;
        applyFirstUsedCue(*e, GetPresetFirstUsedCue(e->ChannelNumber, e->FixtureNumber), mCurrentPresetObject.get());
        // The owner is taken from the stored entry, which gives the group the preset its edits
        // belong to.
        group->SetPresetUUID(e->PresetUUID);
        group->AppendCommand(std::make_shared<CmdEditPresetChannel>(e));
    }
    execute(group);
}

void cntPresetDocumentation::Action_EditChannelFocusCueFirstUsed()
{
    relabelled(QStringLiteral("Action_EditChannelFocusCueFirstUsed"), [this] {
        if (!IsMainShowSequenceSet() || !IsTrackedCueDataAvailable())
            return;
        QStringList selected;
        // A copy: the selection object is a temporary.
        const auto selectedChannels = listChannels()->GetListSelection()->SelectedRows;
        for (const auto& row : selectedChannels)
            if (row)
                selected << row->RowTag.toString();
        // The list size picks the name of the undo step: one row gives the singular wording, two
        // or more the plural.
        editChannelsFocusCueFirstUsed(selected, selected.size() > 1 ? QStringLiteral("Set Channels First Used Cue")
                                                                    : QStringLiteral("Set Channel First Used Cue"));
    });
}

void cntPresetDocumentation::Action_EditSelectedPresetChannelsFocusCueFirstUsed()
{
    relabelled(QStringLiteral("Action_EditSelectedPresetChannelsFocusCueFirstUsed"), [this] {
        // An empty channel list ends the action silently, and it is tested before the tracked data
        // so that no message about those appears for nothing.
        if (!IsMainShowSequenceSet() || listChannels()->Rows() < 1 || !IsTrackedCueDataAvailable())
            return;
        QStringList all;
        // Goes through all the rows of the list, whatever is selected, and collects their UUIDs
        // first so the editing does not depend on the list widget.
        for (int64_t i = 0; i < listChannels()->Rows(); ++i)
            if (ListRow* row = listChannels()->Row(i))
                all << row->RowTag.toString();
        editChannelsFocusCueFirstUsed(all, QStringLiteral("Set Channels For Preset First Used Cue"));
    });
}

void cntPresetDocumentation::Action_EditSelectedPresetsChannelsFirstCueUsed()
{
    relabelled(QStringLiteral("Action_EditSelectedPresetsChannelsFirstCueUsed"), [this] {
        // The selection is kept in a local because its rows are still being read in the loop
        // further down.
        auto selection = listPresets()->GetListSelection();
        if (!IsMainShowSequenceSet() || selection->RowCount() == 0 || !IsTrackedCueDataAvailable())
            return;
        const std::shared_ptr<SQLiteDatabase> show = db();
        // Must stand before the loop: the lookups below find this indexed finder in the member
        // slot, and without it each entry would make a finder of its own.
        FinderScope scope(mFirstUsedCueFinder, makeFirstUsedCueFinder(true));
        auto group = std::make_shared<CmdGrpEditPresetInfo>(
            selection->RowCount() == 1 ? QStringLiteral("Set Channels First Used Cue For Selected Preset")
                                       : QStringLiteral("Set Channels First Used Cue For Selected Presets"));
        for (const auto& row : selection->SelectedRows) {
            const Entry preset = row ? load(show, row->RowTag.toString()) : nullptr;
            if (!preset)
                continue; // names no stored preset
            for (const QString& uuid : channelEntryUUIDs(show, preset->UUID)) {
                Entry e = load(show, uuid);
                if (!e)
                    continue;
                // The fallback is the preset that owns the entry, not the one on display, because
                // the selection can span several presets.
                applyFirstUsedCue(*e, GetPresetFirstUsedCueForChannelObject(e.get()), preset.get());
                group->SetPresetUUID(e->PresetUUID);
                group->AppendCommand(std::make_shared<CmdEditPresetChannel>(e));
            }
        }
        execute(group);
    });
}

// Gives each preset a cue derived from the first used cues of its channel entries, then the set
// belonging to that cue. The channel entries receive only the set; their own cues are not changed
// here.
void cntPresetDocumentation::Action_EditAllPresetsFocusCueFirstUsed()
{
    relabelled(QStringLiteral("Action_EditAllPresetsFocusCueFirstUsed"), [this] {
        if (!IsMainShowSequenceSet() || !IsTrackedCueDataAvailable())
            return;
        bool onlyEmptyCues = false, onlyEmptySet = false, useHighest = false, useLowest = false;
        {
            // The dialog fills the four options, and its block ends before the long work starts,
            // so it is gone by then. Cancelling leaves before anything is read.
            dlogSetPresetFocusCue dialog(Host().DialogParent() ? Host().DialogParent() : window());
            if (!dialog.ShowDialog(onlyEmptyCues, onlyEmptySet, useHighest, useLowest))
                return;
        }
        const std::shared_ptr<SQLiteDatabase> show = db();
        const CDocumentPreferencesPtr prefs = documentPreferences();
        const QString sequence = prefs ? prefs->MainShowSequence : QString();
        // Held in an optional so that the wait cursor can be ended early, before the message box
        // below asks for a click.
        std::optional<WaitCursor> wait(std::in_place);
        const QStringList presets = presetUUIDsInOrder(show);
        if (presets.isEmpty()) {
            wait.reset();
            Prompts::instance().MsgBox(QStringLiteral("There are no Presets to set the first used cue for."));
            return;
        }
        FinderScope scope(mFirstUsedCueFinder, makeFirstUsedCueFinder(true));
        const QHash<QString, QStringList> channelsOf = channelEntryUUIDsByPreset(show);
        auto group = std::make_shared<CmdGrpEditPresetInfo>(QStringLiteral("Set First Used Cue For All Presets"));
        for (const QString& presetUUID : presets) {
            Entry preset = load(show, presetUUID);
            // With onlyEmptyCues, a preset that already has a cue is skipped entirely, so its set
            // and its channels stay untouched too.
            if (!preset || (onlyEmptyCues && !preset->Cue.isEmpty()))
                continue;
            const QStringList channels = channelsOf.value(preset->UUID);
            QString agreed, lowest, highest;
            bool allAgree = true;
            for (const QString& uuid : channels) {
                const Entry e = load(show, uuid);
                const QString cue = GetPresetFirstUsedCueForChannelObject(e.get());
                // An entry without a first used cue has no say: cues "5", none and "5" still count
                // as agreeing on "5".
                if (cue.isEmpty())
                    continue;
                if (agreed.isEmpty()) {
                    // The first cue found seeds all three values, so from here on a non-empty
                    // agreed also means that lowest and highest are filled.
                    agreed = lowest = highest = cue;
                    continue;
                }
                // Agreement compares text while the range compares numbers. Cues "12", "3.5" and
                // "20" do not agree and give lowest "3.5" and highest "20", where a text
                // comparison would put "12" first. "5" and "5.0" do not agree either, but neither
                // displaces the other as lowest or highest.
                if (cue != agreed)
                    allAgree = false;
                // Cue numbers are point-decimal whatever the user's locale.
                if (fw::Val(lowest) > fw::Val(cue))
                    lowest = cue;
                else if (fw::Val(cue) > fw::Val(highest))
                    highest = cue;
            }
            // Agreement wins whatever the options say. Otherwise highest is tried before lowest,
            // and with neither option a preset whose channels disagree is left alone, as is one
            // with no cue found. For "12", "3.5" and "20", useHighest chooses "20" and useLowest
            // "3.5".
            QString chosen;
            if (!agreed.isEmpty() && allAgree)
                chosen = agreed;
            else if (useHighest && !highest.isEmpty())
                chosen = highest;
            else if (useLowest && !lowest.isEmpty())
                chosen = lowest;
            else
                continue;
            preset->Cue = chosen;
            preset->CueAsNumeric = fw::Val(chosen);
            QString set;
            // With onlyEmptySet, a preset that already has a set skips the lookup. The set then
            // stays empty, which also keeps the channel entries below from being changed.
            if (!(onlyEmptySet && !preset->Scenery.isEmpty()) && show)
                set = PresetDocEdits::LookUpCueSet(*show, sequence, chosen);
            // A cue without a set must not wipe what the preset already has, so an empty result is
            // not copied.
            if (!set.isEmpty())
                preset->Scenery = set;
            // Appended whether or not a set was found, because the cue has changed in any case.
            group->AppendCommand(std::make_shared<CmdEditPresetFocusCue>(preset));
            if (set.isEmpty())
                continue;
            // The entries are loaded anew, as those read while comparing cues were not kept. Each
            // gets the same set as its preset.
            for (const QString& uuid : channels)
                if (Entry e = load(show, uuid)) {
                    e->Scenery = set;
                    group->AppendCommand(std::make_shared<CmdEditPresetChannel>(e));
                }
        }
        // The edits may include the preset on display, so the group is asked to refresh it. An
        // empty group is not run and needs no request.
        if (group->CommandCount() > 0)
            group->SetRefreshCurrentlyDisplayedPreset(true);
        execute(group);
    });
}

// Works like the action for selected presets, but over every stored preset and after a
// confirmation, because cues set by hand are overwritten.
void cntPresetDocumentation::Action_EditAllPresetsChannelFocusCueFirstUsed()
{
    relabelled(QStringLiteral("Action_EditAllPresetsChannelFocusCueFirstUsed"), [this] {
        if (!IsMainShowSequenceSet() || !IsTrackedCueDataAvailable())
            return;
        Prompts::Dialog d;
        d.icon = Prompts::Icon::Caution;
        d.message = QStringLiteral("Are you sure you want to set the Focus Cue for ALL Channels in ALL Presets ?");
        d.explanation = QStringLiteral(
            "If you have manually set a channels focus cue, it is likely it will be lost and set to the first cue used.");
        d.actionCaption = QStringLiteral("OK");
        d.cancelVisible = true;
        d.alternateVisible = false;
        // Asked before any reading starts, so declining costs nothing and leaves no undo step.
        if (Prompts::instance().ShowDialog(d) != Prompts::Button::Action)
            return;
        const std::shared_ptr<SQLiteDatabase> show = db();
        auto group = std::make_shared<CmdGrpEditPresetInfo>(QStringLiteral("Set First Used Cue For All Channels in All Presets"));
        {
            // This block only collects the commands. Its end restores the cursor and clears the
            // finder slot before the group is run.
            WaitCursor wait;
            FinderScope scope(mFirstUsedCueFinder, makeFirstUsedCueFinder(true));
            const QHash<QString, QStringList> channelsOf = channelEntryUUIDsByPreset(show);
            for (const QString& presetUUID : presetUUIDsInOrder(show)) {
                const Entry preset = load(show, presetUUID);
                if (!preset)
                    continue;
                // Uses the lists gathered in one pass. A preset without channel entries gives an
                // empty list and adds no command.
                for (const QString& uuid : channelsOf.value(preset->UUID)) {
                    Entry e = load(show, uuid);
                    if (!e)
                        continue;
                    // An entry with no first used cue loses its channel-specific cue and takes the
                    // stored cue of its preset.
                    applyFirstUsedCue(*e, GetPresetFirstUsedCueForChannelObject(e.get()), preset.get());
                    group->AppendCommand(std::make_shared<CmdEditPresetChannel>(e));
                }
            }
        }
        if (group->CommandCount() > 0)
            group->SetRefreshCurrentlyDisplayedPreset(true);
        execute(group);
    });
}
