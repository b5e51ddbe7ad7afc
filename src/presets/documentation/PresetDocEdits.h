#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class Command;
class CommandGroupBase;
class CPresetData_PresetInfo;
class SQLiteDatabase;

// The undoable edits of the preset documentation's information fields, built
// from the stored rows: each builder loads the presets and channel entries it
// changes afresh by UUID (photos unread), sets the new value and wraps every
// changed record in its edit command. Nothing is written until the caller
// hands the result to the command history; nothing built means nothing to do.
// Stored texts are compared ignoring letter case, so a case-only edit changes
// nothing. Every value a query selects by is bound. Main thread.
namespace PresetDocEdits {

// The fields a preset edit sets on the preset entry and its channel entries.
enum class Field { Set, FocusCue, Type, ID, Name, Priority };

// What the builders read of the open show.
struct Context {
    std::shared_ptr<SQLiteDatabase> db;
    // The main show cue list, whose cue documentation gives a focus cue its Set.
    QString mainShowSequence;
};

// A priority text's whole number: the number it starts with, toward zero
// ("2.7" 2, "-1.5" -1); 0 when it starts with none.
int64_t PriorityValue(const QString& text);

// The Set of that cue in the sequence's cue documentation: the first row's
// Scenery; empty for an empty sequence (without a read) or an undocumented cue.
QString LookUpCueSet(SQLiteDatabase& db, const QString& sequenceID, const QString& cueNumber);

// The change of one field of one preset and of all its channel entries, as
// one group ("Change Preset Set", "Change Preset Focus Cue", "Change Preset
// Type", "Change Preset ID", "Change Preset Name", "Change Preset Priority").
// Null when the preset is not stored (or the UUID is empty) or already holds
// the value. A focus cue also brings its Set when the cue documentation has
// one; channel entries with a focus cue of their own keep their cue, and an
// entry that neither change touches gets no command.
std::shared_ptr<CommandGroupBase> PresetFieldEdit(const Context& context, const QString& presetUUID, Field field,
                                                  const QString& value);

// The same change on several presets at once, one group named "… (Multiple)":
// presets that already hold the value, or are not stored, are passed over with
// their channel entries. Null when fewer than two UUIDs are given or nothing
// changes.
std::shared_ptr<CommandGroupBase> MultiplePresetFieldEdit(const Context& context, const QStringList& presetUUIDs, Field field,
                                                          const QString& value);

// Marks the preset and its channel entries unused or used ("Set Preset as
// Unused" / "Set Preset as Used"); null when unstored or unchanged.
std::shared_ptr<CommandGroupBase> PresetUnusedEdit(const Context& context, const QString& presetUUID, bool unused);

// The notes of the preset alone, one command; null when unstored or unchanged.
std::shared_ptr<Command> PresetNotesEdit(const Context& context, const QString& presetUUID, const QString& notes);

// The fields a channel entry edit sets.
enum class ChannelField { Notes, AutoFlag, FocusedFlag, FocusCue };

// The change of one field of the selected channel entries (their UUIDs, in
// list order), one group named for the field, the value and whether more than
// one entry is selected ("Edit Channel Notes", "Set Channels Focused" …).
// Flags read "True" in any letter case as set, any other text as cleared.
// Entries already holding the value are passed over, but a focus cue is
// always written: a text makes it the entry's own, an empty text gives the
// entry the focus cue of `shownPreset`, the preset entry the view shows (an
// empty cue and 0 when it shows none). Unstored entries are passed over. Null
// when no entry changes.
std::shared_ptr<CommandGroupBase> ChannelFieldEdit(const Context& context, const QStringList& channelUUIDs, ChannelField field,
                                                   const QString& value, const CPresetData_PresetInfo* shownPreset);

} // namespace PresetDocEdits
