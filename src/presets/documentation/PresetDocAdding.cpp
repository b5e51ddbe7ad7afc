/*
 * Turns console presets, console groups and single channels into channel entries of a documented
 * preset. Nothing is written here directly: each new entry is wrapped in a CmdAddPresetInfo and
 * appended to the caller's command group. The three adding functions first look in
 * PresetData_PresetInfo for an entry with the same PresetUUID, so repeating an addition after its
 * commands have run does not double the entries. What counts as the same entry differs between
 * them, and in the preset case it also depends on the console data format. They share channelEntry
 * for filling the record and select for reading.
 */
#include "presets/documentation/PresetDocAdding.h"

#include "commands/CmdAddPresetInfo.h"
#include "commands/CommandGroupBase.h"
#include "common/text/modTextParsing.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBToolsRig.h"
#include "db/ShowDBQuery.h"
#include "presets/usage/modPresetUse.h"
#include "records/console/CGroup.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The number a text starts with, 0 when it starts with none.
double leadingNumber(const QString& text)
{
    // Takes an optional sign, then digits with at most one dot, and converts just that part.
    // "12.5/3" gives 12.5, "1.2.3" stops at the second dot and gives 1.2, and "A7" gives 0. Zero
    // can therefore mean either a real 0 or no number, and callers that need a valid number test
    // for a positive one.
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    bool dot = false;
    while (end < t.size() && (t[end].isDigit() || (!dot && t[end] == QLatin1Char('.')))) {
        dot = dot || t[end] == QLatin1Char('.');
        ++end;
    }
    bool ok = false;
    const double v = t.left(end).toDouble(&ok);
    return ok ? v : 0;
}

std::shared_ptr<RecordSet> select(SQLiteDatabase& db, const QString& sql, const QVariantList& values)
{
    // Null means that preparing or running the statement failed, which is logged here; a query
    // without matches gives an empty set instead. Callers have to test for null before reading.
    auto stmt = db.Prepare(sql);
    auto rs = stmt ? stmt->SQLSelect(values) : nullptr;
    if (!rs)
        ShowDBQuery::LogSelectError(db, sql);
    return rs;
}

// A new channel entry of a console preset or group; every entry added from
// console data carries the same preset texts, cue, set and defaults.
std::shared_ptr<CPresetData_PresetInfo> channelEntry(const PresetDocAdding::Context& context, int64_t channel, int64_t fixture,
                                                     const QString& fixtureType, const QString& presetType,
                                                     const QString& presetID, double presetIDAsNumeric, const QString& presetName,
                                                     const QString& presetUUID, const QString& cue, const QString& set,
                                                     bool autoPhotos)
{
    // Only fills a new record in memory. It is stored through the command that the caller wraps
    // around it.
    auto e = std::make_shared<CPresetData_PresetInfo>(context.db, CPresetData_PresetInfo::kTableName);
    e->IsChannelEntry = true;
    e->ChannelNumber = channel;
    e->FixtureNumber = fixture;
    e->FixtureType = fixtureType;
    e->PresetType = presetType;
    e->PresetID = presetID;
    e->PresetIDAsNumeric = presetIDAsNumeric;
    e->PresetName = presetName;
    e->PresetUUID = presetUUID;
    e->Cue = cue;
    e->CueAsNumeric = leadingNumber(cue);
    e->Scenery = set;
    e->AutoPhotograph = autoPhotos;
    e->Priority = context.priorityDefault;
    return e;
}

} // namespace

namespace PresetDocAdding {

double PresetIDAsNumeric(const QString& presetID, int64_t consoleDataFormat)
{
    // With format 1 only the text after the first dot counts, so "2.15" gives 15; with the other
    // formats it gives 2.15.
    return leadingNumber(consoleDataFormat == 1 ? TextAfterFirstDot(presetID) : presetID);
}

int64_t GetNewPresetOrderNumber(const std::shared_ptr<SQLiteDatabase>& db)
{
    // Only stored presets are counted, so two calls made before the first new preset is stored
    // return the same number. A highest order of 7 gives 8, while a failed read gives 1.
    const QString sql = QStringLiteral("SELECT MAX(PresetOrder) FROM PresetData_PresetInfo WHERE IsChannelEntry = 0");
    auto rs = db->SQLSelect(sql);
    if (!rs)
        ShowDBQuery::LogSelectError(*db, sql);
    if (!rs || rs->RecordCount() < 1)
        return 1;
    // Orders at or below 0 (and NULL) leave the count at 0, so a new preset never gets an order below 1.
    return std::max<int64_t>(0, rs->IdxField(1)->IntegerValue()) + 1;
}

void AddChannelsForConsolePreset(CommandGroupBase& group, const Context& context, const QString& presetType,
                                 const QString& presetID, const QString& presetName, const QString& presetUUID,
                                 const QString& cue, const QString& set, bool onlyUsedChannels, bool autoPhotos,
                                 bool ignoreMulticell)
{
    ShowDBQuery::Renamed("cntPresetDocumentation.AddChannelsForConsolePreset", [&] {
        // The list of used channels has to be built for this preset before the loop asks about
        // single pairs. When onlyUsedChannels is set but the context has no presetUse, the check
        // in the loop rejects each row and nothing is added.
        if (onlyUsedChannels && context.presetUse) {
            context.presetUse->InitModule();
            context.presetUse->BuildPresetUsedChannelList(presetType, presetID, presetName);
        }
        SQLiteDatabase& db = *context.db;
        auto rs = select(db,
                         QStringLiteral("SELECT Channel, Fixture, FixtureType, Mode FROM PresetData WHERE PresetType = ? "
                                        "AND PresetID = ? ORDER BY Channel, Fixture"),
                         {presetType, presetID});
        if (!rs)
            return;
        // Formats 1, 4 and 7 tell entries apart by channel and fixture together, the others by
        // channel alone. With channel 12, fixture 1 already stored, a row for channel 12, fixture
        // 2 is added under format 4 but skipped under format 3.
        const bool byFixtureToo
            = context.consoleDataFormat == 1 || context.consoleDataFormat == 4 || context.consoleDataFormat == 7;
        // Only stored entries count as existing: an Eos channel listed with two
        // fixtures gets an entry for each.
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            const int64_t channel = rs->IdxField(1)->IntegerValue();
            const int64_t fixture = rs->IdxField(2)->IntegerValue();
            // One positive number is enough: channel 0 with fixture 5 is kept, and 0 with 0 is
            // dropped.
            if (channel <= 0 && fixture <= 0)
                continue;
            // The limit is inclusive: under format 3, channel 99999 stays and 100000 is left out.
            // Other formats ignore the switch.
            if (ignoreMulticell && context.consoleDataFormat == 3 && channel > 99999)
                continue;
            // Only the exact pairs lit with the preset itself: a preset used
            // only inside another one, or by a whole fixture type, adds nothing.
            if (onlyUsedChannels && !(context.presetUse && context.presetUse->IsChannelFixtureInUseList(channel, fixture)))
                continue;
            const QString existing = byFixtureToo ? QStringLiteral("SELECT rowID FROM PresetData_PresetInfo WHERE PresetUUID "
                                                                   "= ? AND ChannelNumber = ? AND FixtureNumber = ?")
                                                  : QStringLiteral("SELECT rowID FROM PresetData_PresetInfo WHERE PresetUUID "
                                                                   "= ? AND ChannelNumber = ?");
            // The values follow the order of the placeholders, so the fixture is appended last and
            // only when the statement has a third one.
            QVariantList values{presetUUID, qint64(channel)};
            if (byFixtureToo)
                values << qint64(fixture);
            auto found = select(db, existing, values);
            // A failed lookup also skips the row, since it cannot be told whether the entry
            // exists.
            if (!found || found->RecordCount() > 0)
                continue;
            // Formats 4 and 7 take the fixture type from the preset's own row; the others look it
            // up in the patch for this channel and fixture.
            const QString fixtureType = context.consoleDataFormat == 4 || context.consoleDataFormat == 7
                                            ? rs->IdxField(3)->StringValue()
                                            : ShowDBTools::GetFixtureTypeFromPatch(channel, fixture, context.consoleDataFormat);
            group.AppendCommand(std::make_shared<CmdAddPresetInfo>(channelEntry(
                context, channel, fixture, fixtureType, presetType, presetID,
                PresetIDAsNumeric(presetID, context.consoleDataFormat), presetName, presetUUID, cue, set, autoPhotos)));
        }
    });
}

void AddChannelsForConsoleGroup(CommandGroupBase& group, const Context& context, const QString& presetType,
                                const QString& presetID, const QString& presetName, const QString& presetUUID, const QString& cue,
                                const QString& set, bool autoPhotos, bool ignoreMulticell)
{
    ShowDBQuery::Renamed("cntPresetDocumentation.AddChannelsForConsoleGroup", [&] {
        if (presetID.isEmpty())
            return;
        SQLiteDatabase& db = *context.db;
        auto rs = select(db, QStringLiteral("SELECT * FROM Groups WHERE GroupID = ?"), {presetID});
        if (!rs || rs->RecordCount() < 1)
            return;
        CGroup consoleGroup(context.db, QStringLiteral("Groups"));
        consoleGroup.LoadFromRecordSet(rs.get());
        // Has to come after loading and before the divisions are read below.
        consoleGroup.Deserialise();
        // The numbers already on their way into the preset within this group.
        using PendingChannels = std::set<std::pair<int64_t, int64_t>>;
        PendingChannels pendingChannels, pendingFixtures;
        for (int64_t division = 1; division <= consoleGroup.GetNumDivisions(); ++division) {
            const QStringList items = consoleGroup.GetChanFixList(division, false).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString& item : items) {
                // An F anywhere in the item, in either case, marks a fixture number and is removed
                // before parsing: "F12" becomes fixture 12, while "12" is channel 12.
                const int f = item.indexOf(QLatin1Char('F'), 0, Qt::CaseInsensitive);
                const bool isFixture = f >= 0;
                const int64_t number = int64_t(leadingNumber(isFixture ? QString(item).remove(f, 1) : item));
                if (number <= 0 || (!isFixture && ignoreMulticell && context.consoleDataFormat == 3 && number > 99999))
                    continue;
                PendingChannels& pending = isFixture ? pendingFixtures : pendingChannels;
                // Catches a number that occurs again, in this division or a later one, before its
                // first command has stored anything. The list "12 F12 12" gives one entry for
                // channel 12 and one for fixture 12, because the two kinds have separate sets. The
                // second half of the pair is always 0, as only the number matters.
                if (pending.count({number, 0}))
                    continue;
                auto found = select(db,
                                    isFixture ? QStringLiteral("SELECT rowID FROM PresetData_PresetInfo WHERE PresetUUID = ? AND "
                                                               "FixtureNumber = ?")
                                              : QStringLiteral("SELECT rowID FROM PresetData_PresetInfo WHERE PresetUUID = ? AND "
                                                               "ChannelNumber = ?"),
                                    {presetUUID, qint64(number)});
                if (found && found->RecordCount() > 0)
                    continue;
                pending.insert({number, 0});
                // The group names only one side of the pair, so the other is looked up. The search
                // for an existing entry above used just the side that the group names.
                const int64_t channel = isFixture ? ShowDBTools::GetChannelForFixture(number) : number;
                const int64_t fixture = isFixture ? number : ShowDBTools::GetFixtureForChannel(number);
                // The group's ID is read from its start in every format, without the special case
                // for format 1 in PresetIDAsNumeric: "2.15" stays 2.15.
                group.AppendCommand(std::make_shared<CmdAddPresetInfo>(channelEntry(
                    context, channel, fixture, ShowDBTools::GetFixtureTypeFromPatch(channel, fixture, context.consoleDataFormat),
                    presetType, presetID, leadingNumber(presetID), presetName, presetUUID, cue, set, autoPhotos)));
            }
        }
    });
}

bool AddChannel(CommandGroupBase& group, const Context& context, int64_t channel, int64_t fixture, const QString& fixtureType,
                const QString& presetType, const QString& presetID, const QString& presetName, const QString& presetUUID,
                const QString& cue, const QString& set, bool autoPhotos)
{
    // Channel, fixture and preset must all match here, whatever the console data format, so
    // channel 12 can be added once for each fixture. The result is false only when a stored entry
    // was found; true means that a command was appended, not that the entry is stored yet. A
    // second call with the same values before the group runs may therefore append it again.
    auto found = select(*context.db,
                        QStringLiteral("SELECT rowID FROM PresetData_PresetInfo WHERE ChannelNumber = ? AND FixtureNumber = ? "
                                       "AND PresetUUID = ?"),
                        {qint64(channel), qint64(fixture), presetUUID});
    if (found && found->RecordCount() > 0)
        return false;
    group.AppendCommand(std::make_shared<CmdAddPresetInfo>(
        channelEntry(context, channel, fixture, fixtureType, presetType, presetID,
                     PresetIDAsNumeric(presetID, context.consoleDataFormat), presetName, presetUUID, cue, set, autoPhotos)));
    return true;
}

} // namespace PresetDocAdding
