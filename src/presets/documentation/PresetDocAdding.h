#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <utility>

class CommandGroupBase;
class SQLiteDatabase;
class modPresetUse;

// Building new preset documentation entries for the add dialogs: the next
// free order number and the channel entries of a console preset, each wrapped
// in an add command appended to the caller's group. Writes nothing itself;
// every value a query selects by is bound.
namespace PresetDocAdding {

// What a new entry takes from the show.
struct Context {
    std::shared_ptr<SQLiteDatabase> db;
    int64_t consoleDataFormat = 0;
    int64_t priorityDefault = 0;
    // Which channel and fixture pairs the tracked cue data light with a
    // preset; none: no channel counts as used. modPresetUse::ForOpenShow
    // gives the open show's.
    std::shared_ptr<modPresetUse> presetUse;
};

// The numeric twin of a preset ID: for grandMA1 data (format 1) the number
// after its first ".", else the number the whole ID starts with.
double PresetIDAsNumeric(const QString& presetID, int64_t consoleDataFormat);

// 1 more than the largest PresetOrder of the preset entries; 1 when there are none.
int64_t GetNewPresetOrderNumber(const std::shared_ptr<SQLiteDatabase>& db);

// Appends an add command for each PresetData row of that type and ID (by
// channel, then fixture) that the preset has no stored entry for (entries
// planned by this call do not count: Eos tells entries apart by channel
// alone, so each of a channel's rows gets one); rows without
// channel and fixture are passed over, and so, when asked, Eos multicell
// cells (channel above 99999) and the pairs that no tracked row lights with
// the preset named in one of its slots. A failure inside is raised again
// under the view's name for the operation.
void AddChannelsForConsolePreset(CommandGroupBase& group, const Context& context, const QString& presetType,
                                 const QString& presetID, const QString& presetName, const QString& presetUUID,
                                 const QString& cue, const QString& set, bool onlyUsedChannels, bool autoPhotos,
                                 bool ignoreMulticell);

// Appends an add command for each channel and fixture of the console group
// whose GroupID is `presetID`, division by division: a channel takes its
// fixture from the console patch, a fixture its channel; numbers not above 0,
// items the preset already has (by channel, or by fixture) and, when asked,
// Eos multicell cells are passed over. The numeric twin is the whole ID's.
void AddChannelsForConsoleGroup(CommandGroupBase& group, const Context& context, const QString& presetType,
                                const QString& presetID, const QString& presetName, const QString& presetUUID, const QString& cue,
                                const QString& set, bool autoPhotos, bool ignoreMulticell);

// Appends an add command for one channel entry unless the preset already has
// one stored with that channel and fixture number; true when it appended one.
bool AddChannel(CommandGroupBase& group, const Context& context, int64_t channel, int64_t fixture, const QString& fixtureType,
                const QString& presetType, const QString& presetID, const QString& presetName, const QString& presetUUID,
                const QString& cue, const QString& set, bool autoPhotos);

} // namespace PresetDocAdding
