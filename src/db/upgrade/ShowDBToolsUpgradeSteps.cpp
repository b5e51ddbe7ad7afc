/*
 * Registers the upgrade function for each show version from 1 to 12 and carries out the first
 * three steps, together with the conversion of a single profile. Each step gives
 * ShowUpgradeStep::Run its starting version, a log name, the versions to record and a body that
 * runs a list of schema statements. The steps from 1 to 2 and from 3 to 4 also change rows: they
 * match channel entries of PresetData_PresetInfo to preset entries, reading the rows into memory
 * first and writing the links afterwards through writePresetLinks. In the step from 3 to 4 the
 * keys must be given before the links are made, since a link copies the key.
 */
#include "db/upgrade/ShowDBToolsUpgradeSteps.h"

#include "common/KE_UUID.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBToolsUpgrade.h"
#include "db/upgrade/DBUpgrade.h"
#include "db/upgrade/ShowRowPass.h"
#include "db/upgrade/ShowUpgradeStep.h"
#include "platform/runtime/OrvException.h"

#include <QHash>
#include <functional>
#include <QPair>

namespace ShowDBTools {

namespace {

using Statement = ShowUpgradeStep::Statement;

// Also compared with the table names of the version 4 passes below: the two spellings must agree,
// or this table would get the general pass and no links.
const QString kPresetInfo = QStringLiteral("PresetData_PresetInfo");

// True only for a value stored as a number: 1 and 1.0 both match 1, while NULL and the text "1" do
// not. Row index 0 is the rowID, and the columns asked for start at 1.
bool isNumber(const SQLiteRow& row, int index, int64_t n)
{
    const QVariant v = row.Value(index);
    return (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double) && v.toDouble() == double(n);
}

// The preset entry of a channel entry has the same PresetType and PresetID,
// compared as text (a preset entry's NULL reads as ""); a channel entry's NULL
// matches none. Of two preset entries with the same pair the later one in rowID
// order counts.
using PresetPair = QPair<QString, QString>;

// One write of a preset link.
struct LinkWrite {
    // The row to change, which is the channel entry and not the preset entry.
    int64_t rowID = 0;
    // Matched with the values by position, so both lists must have the same length.
    QStringList columns;
    std::vector<QVariant> values;
};

// Makes the link writes of each preset entry in turn, in rowID order, and shows
// the box after every preset entry that has channel entries once a write has
// failed, with the message of the latest failure. `channelsOf` gives a preset
// entry's channel entries and the writes they need (none when the entry is not
// the one of its pair that counts). The result stays whatever failed.
void writePresetLinks(ShowUpgradeStep& step, const QString& boxTitle, const std::vector<int64_t>& presetsInOrder,
                      const std::function<QList<LinkWrite>(int64_t preset, bool& hasChannels)>& channelsOf)
{
    // Never cleared, so one failure makes the box return for later preset entries whose own writes
    // succeeded. If a write for the first of three fails and the second has no channel entries,
    // the box shows after the first and the third.
    QString remembered;
    for (int64_t preset : presetsInOrder) {
        bool hasChannels = false;
        // The callback runs once for each preset entry, before the first write of the loop, and
        // sets hasChannels even when it returns no writes.
        for (const LinkWrite& w : channelsOf(preset, hasChannels)) {
            if (step.DB().UpdateRowColumns(kPresetInfo, w.columns, w.values, w.rowID))
                continue;
            // Kept because the box comes only after the remaining writes of this preset entry. A
            // second failure replaces the first message.
            remembered = step.DB().ErrorMessage();
            // With the transaction gone, the box is not left until the end of the loop: it is
            // shown first, so the user has the database's message before RequireTransaction acts
            // on the loss.
            if (step.TransactionEnded()) {
                step.Msg(boxTitle + step.EOL() + remembered);
                step.RequireTransaction();
            }
        }
        if (hasChannels && !remembered.isEmpty())
            step.Msg(boxTitle + step.EOL() + remembered);
    }
}

// Step 1 to 2: every channel entry gets the rowID of its preset entry. Only
// changed values are written.
void linkChannelEntriesByRowID(ShowUpgradeStep& step)
{
    // Three views of the preset entries: their order, the pair of each, and for each pair the one
    // entry that counts. The second walk needs them complete, because a channel entry may have a
    // lower rowID than its preset entry.
    std::vector<int64_t> presetsInOrder;
    QHash<int64_t, PresetPair> pairOf;
    QHash<PresetPair, int64_t> counting; // the preset entry of each pair that counts
    ShowRowPass presetPass(step, kPresetInfo,
                           {QStringLiteral("IsChannelEntry"), QStringLiteral("PresetType"), QStringLiteral("PresetID")});
    // If the walk fails nothing is linked, as a half-read set of preset entries could pick the
    // wrong one of a pair.
    if (!presetPass.Walk([&](const SQLiteRow& row) {
            if (!isNumber(row, 1, 0))
                return;
            const PresetPair pair{row.Text(2), row.Text(3)};
            presetsInOrder.push_back(row.Integer(0));
            pairOf.insert(row.Integer(0), pair);
            // insert replaces an earlier value, which is how the later entry wins: if rows 4 and 9
            // hold the same pair, 9 remains.
            counting.insert(pair, row.Integer(0));
        }))
        return;
    // Without preset entries there is nothing to link to, so the second walk is spared.
    if (presetsInOrder.empty())
        return;
    struct Channel {
        int64_t rowID;
        bool linked; // holds the rowID of the preset entry that counts already
    };
    QHash<PresetPair, QList<Channel>> channels;
    ShowRowPass channelPass(step, kPresetInfo,
                            {QStringLiteral("IsChannelEntry"), QStringLiteral("PresetType"), QStringLiteral("PresetID"),
                             QStringLiteral("PresetRowID")});
    if (!channelPass.Walk([&](const SQLiteRow& row) {
            // The NULL tests are needed because Text gives "" for NULL: without them a channel
            // entry with NULL would match a preset entry whose own NULL reads as "".
            if (!isNumber(row, 1, 1) || row.IsNull(2) || row.IsNull(3))
                return;
            const PresetPair pair{row.Text(2), row.Text(3)};
            const auto found = counting.constFind(pair);
            // A channel entry without a preset entry is left out, and its PresetRowID stays as it
            // is. For the others the stored PresetRowID is compared now, so that links already
            // right cost no write.
            if (found != counting.constEnd())
                channels[pair].append({row.Integer(0), isNumber(row, 4, *found)});
        }))
        return;
    // With preset rows 4 and 9 of one pair and channel row 12, the call for 4 returns no writes
    // but still sets hasChannels. The call for 9 sets PresetRowID of row 12 to 9, unless it holds
    // 9 already.
    writePresetLinks(step, QStringLiteral("Error updating ProfileRowID"), presetsInOrder, [&](int64_t preset, bool& hasChannels) {
        const PresetPair pair = pairOf.value(preset);
        const QList<Channel> list = channels.value(pair);
        hasChannels = !list.isEmpty();
        QList<LinkWrite> writes;
        if (counting.value(pair) != preset)
            return writes;
        for (const Channel& c : list)
            if (!c.linked)
                writes.append({c.rowID, {QStringLiteral("PresetRowID")}, {QVariant::fromValue<qint64>(preset)}});
        return writes;
    });
}

// PresetData_PresetInfo in the step from version 3: its UUID pass, and, after
// the last UUID pass while the step result is still True, the link that gives
// every channel entry the rowID, UUID and name of its preset entry.
// PresetRowID and PresetUUID lie behind the photos of an old row and are not
// read: a linked row is given both. A channel entry always takes the key its
// preset entry holds: where that entry's write failed, its old one.
class PresetInfoPass {
public:
    // Keeps a reference, so the object must not outlive the step; it lives inside the step's body.
    explicit PresetInfoPass(ShowUpgradeStep& step) : mStep(step) {}

    // Gives every row a new key and keeps the rows in memory for LinkRest. Must be called once,
    // before LinkRest.
    void Keys(const QString& boxTitle, const QString& logStart)
    {
        // When the table or its UUID column is absent, the general pass takes over. No rows are
        // collected then, so LinkRest finds nothing to write.
        if (!DBUpgrade::TableExists(mStep.DB(), kPresetInfo)
            || !DBUpgrade::MissingColumns(mStep.DB(), kPresetInfo, {QStringLiteral("UUID")}).isEmpty()) {
            mStep.UUIDPass(kPresetInfo, boxTitle, logStart); // says why it cannot
            return;
        }
        ShowRowPass pass(mStep, kPresetInfo,
                         {QStringLiteral("IsChannelEntry"), QStringLiteral("PresetType"), QStringLiteral("PresetID"),
                          QStringLiteral("PresetName"), QStringLiteral("UUID")});
        // If the walk fails, the rows read so far stay in mRows, but the preset lists are still
        // empty, and LinkRest works from those. So no link is written.
        if (!pass.Walk([&](const SQLiteRow& row) {
                Row r;
                r.rowID = row.Integer(0);
                r.kind = isNumber(row, 1, 0) ? Kind::Preset : isNumber(row, 1, 1) ? Kind::Channel : Kind::Other;
                // Remembered separately because the pair below turns NULL into "", after which the
                // two can't be told apart.
                r.pairNull = row.IsNull(2) || row.IsNull(3);
                r.pair = {row.Text(2), row.Text(3)};
                // An invalid QVariant stands for NULL, so that a NULL name still differs from an
                // empty one when the names are compared.
                r.name = row.IsNull(4) ? QVariant() : QVariant(row.Text(4));
                r.storedUuid = row.Text(5);
                // Every row gets a key, also one that is neither preset nor channel entry. The
                // keys are made before any write, so the links can use them from memory.
                r.uuid = KE_UUID::GetUUID();
                mRows.push_back(r);
            }))
            return;
        // A loop of its own, after the walk, because the pointers refer to elements of mRows: a
        // push_back that moved the vector would leave them dangling. Nothing may be added to mRows
        // from here on.
        for (const Row& r : mRows)
            if (r.kind == Kind::Preset) {
                mPresets.insert(r.pair, &r);
                mPresetsInOrder.push_back(&r);
            }

        QString text;
        // Failed rows do not stop the pass; their messages are gathered, one line each, into a
        // single box and log entry. Only the end of the transaction breaks the loop.
        for (Row& r : mRows) {
            if (mStep.DB().UpdateRowColumns(kPresetInfo, {QStringLiteral("UUID")}, {r.uuid}, r.rowID))
                continue;
            text += mStep.DB().ErrorMessage() + mStep.EOL();
            if (mStep.TransactionEnded())
                break;
            // The new key never reached the table, so the row goes back to its old one. Otherwise
            // channel entries would be linked to a key that no row holds.
            r.uuid = r.storedUuid;
        }
        if (text.isEmpty())
            return;
        // Box and log come before RequireTransaction, so the gathered messages are out before it
        // deals with a lost transaction.
        mStep.Msg(boxTitle + mStep.EOL() + text);
        mStep.Log(logStart + text);
        mStep.RequireTransaction();
    }

    void LinkRest()
    {
        // Tested once, at the start: any failure the step result has recorded up to here leaves
        // the links unwritten.
        if (!mStep.Ok())
            return;
        // writePresetLinks knows preset entries only by rowID, so this map leads back from the
        // rowID to the row in memory.
        std::vector<int64_t> order;
        QHash<int64_t, const Row*> presets;
        for (const Row* p : mPresetsInOrder) {
            order.push_back(p->rowID);
            presets.insert(p->rowID, p);
        }
        // Grouped by pair in one run over the rows, so each preset entry finds its channel entries
        // by a lookup instead of a search through the table.
        QHash<PresetPair, QList<const Row*>> channels;
        for (const Row& r : mRows)
            if (r.kind == Kind::Channel && !r.pairNull)
                channels[r.pair].append(&r);
        // Works like the callback of the step from 1 to 2. With preset rows 3 and 8 of one pair
        // and channel row 10, the call for 3 returns no writes, and the call for 8 gives row 10
        // the rowID 8 and the key of row 8.
        writePresetLinks(mStep, QStringLiteral("Error updating PresetUUID"), order, [&](int64_t id, bool& hasChannels) {
            const Row* preset = presets.value(id);
            const QList<const Row*> list = channels.value(preset->pair);
            hasChannels = !list.isEmpty();
            QList<LinkWrite> writes;
            // Compares addresses: mPresets holds the later entry of a pair, so an earlier one
            // fails here, after hasChannels has been set.
            if (mPresets.value(preset->pair) != preset)
                return writes;
            for (const Row* r : list) {
                LinkWrite w{r->rowID, {}, {}};
                if (addLink(*r, w.columns, w.values))
                    writes.append(w);
            }
            return writes;
        });
    }

private:
    // Other covers every IsChannelEntry value that is not the number 0 or 1, NULL and text
    // included. Such rows get a key but take no part in the links.
    enum class Kind { Preset, Channel, Other };
    struct Row {
        int64_t rowID = 0;
        Kind kind = Kind::Other;
        // True by default, so a row that was not filled in cannot match anything.
        bool pairNull = true;
        PresetPair pair;
        QVariant name;
        QString uuid;       // the key it has after the pass
        QString storedUuid; // its key before the pass, as text
    };

    // The link columns of a channel entry that has a preset entry.
    bool addLink(const Row& r, QStringList& columns, std::vector<QVariant>& values) const
    {
        // False, with both lists untouched, for a row that is no channel entry, has a NULL in its
        // pair or has no preset entry.
        if (r.kind != Kind::Channel || r.pairNull)
            return false;
        const Row* preset = mPresets.value(r.pair);
        if (!preset)
            return false;
        // PresetRowID and PresetUUID are written without a comparison, as their old values were
        // not read. The name is added only where it differs, so a write has two or three columns.
        columns << QStringLiteral("PresetRowID") << QStringLiteral("PresetUUID");
        values.push_back(QVariant::fromValue<qint64>(preset->rowID));
        values.push_back(preset->uuid);
        // A preset entry's NULL name compares as empty text here, so a channel entry whose name is
        // "" is not given one, while a NULL name is.
        const QString name = preset->name.toString();
        if (r.name != QVariant(name)) {
            columns << QStringLiteral("PresetName");
            values.push_back(name);
        }
        return true;
    }

    ShowUpgradeStep& mStep;
    // Owns the rows that both pointer containers below refer to, so it must not grow or shrink
    // once they are filled.
    std::vector<Row> mRows;
    // The preset entry that counts for each pair; the last one inserted wins.
    QHash<PresetPair, const Row*> mPresets;
    // Every preset entry in rowID order, also those that lose their pair to a later one, because
    // the box rule goes by each of them.
    std::vector<const Row*> mPresetsInOrder;
};

// 20 statements: twelve option columns, six column names for ShowPreferences, PositionOrder and
// the Positions table. Options 1 to 4 get only the IsVariableValue column, options 5 and 6 a full
// set of four.
const QList<Statement>& version3Statements()
{
    static const QList<Statement> list = [] {
        QList<Statement> l;
        const QString po = QStringLiteral("Profile_ProfileOptions"), b = QStringLiteral("Boolean"), v = QStringLiteral("varchar");
        auto n = [](const char* stem, int i) { return QLatin1String(stem) + QString::number(i); };
        for (int i = 1; i <= 4; ++i)
            l << ShowUpgradeStep::Column(po, n("Option_IsVariableValue", i), b);
        for (int i = 5; i <= 6; ++i) {
            l << ShowUpgradeStep::Column(po, n("Option_Choice", i), v);
            l << ShowUpgradeStep::Column(po, n("Option_Description", i), v);
            l << ShowUpgradeStep::Column(po, n("Option_Default", i), b);
            l << ShowUpgradeStep::Column(po, n("Option_IsVariableValue", i), b);
        }
        // Refers to Option_IsVariableValue6 only because that was appended last. A statement added
        // between the loop and this line would receive the text instead.
        l.last().duplicateLine = QStringLiteral("App.mDocument.showDB - Duplicate column: Option_IsVariableValue6");
        // Here the number stands inside the name, ColumnUser1Name to ColumnUser6Name, so the
        // ending is added after n has built the front.
        for (int i = 1; i <= 6; ++i)
            l << ShowUpgradeStep::Column(QStringLiteral("ShowPreferences"), n("ColumnUser", i) + QStringLiteral("Name"), v);
        l << ShowUpgradeStep::Column(QStringLiteral("Fixtures"), QStringLiteral("PositionOrder"), QStringLiteral("integer"));

        Statement positions;
        positions.kind = Statement::Kind::Table;
        positions.sql = QStringLiteral("CREATE TABLE Positions ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,"
                                       "AdditionalTrims varchar,IsMetric boolean,ListOrderNumber integer,"
                                       "NormalOutTrim double,PositionName varchar,PositionNotes varchar)");
        positions.table = positions.name = QStringLiteral("Positions");
        // The same seven columns as in the SQL above; a column added to one belongs in the other
        // too.
        positions.needed
            = QStringList{QStringLiteral("rowID"),           QStringLiteral("AdditionalTrims"), QStringLiteral("IsMetric"),
                          QStringLiteral("ListOrderNumber"), QStringLiteral("NormalOutTrim"),   QStringLiteral("PositionName"),
                          QStringLiteral("PositionNotes")};
        positions.duplicateLine = QStringLiteral("ShowDB - Duplicate column: Positions table");
        positions.boxTitle = QStringLiteral("Show Database Update Error.");
        positions.boxLine = QStringLiteral("Unable to add table - Positions.");
        l << positions;
        return l;
    }();
    return list;
}

// The 37 columns of version 4, in order. The UUID additions that name their
// table in the box title do not tolerate an existing column: one there already
// fails the step.
const QList<Statement>& version4Statements()
{
    static const QList<Statement> list = [] {
        QList<Statement> l;
        const QString v = QStringLiteral("varchar"), uuid = QStringLiteral("UUID"),
                      fp = QStringLiteral("Profile_FixtureProfiles");
        // One flag decides two things: with titledByTable the box title names the table, such as
        // "WheelLoad Database Update Error.", and an existing column is no longer excused. Without
        // it the default title stays and an existing column is accepted.
        auto add = [&](const QString& table, const QString& column, bool titledByTable) {
            Statement s = ShowUpgradeStep::Column(table, column, v);
            if (titledByTable)
                s.boxTitle = table + QStringLiteral(" Database Update Error.");
            s.existingExcuses = !titledByTable;
            s.failureLogStart = ShowUpgradeStep::ColumnFailureLog(table, column);
            l << s;
        };
        for (int i = 1; i <= 10; ++i)
            add(fp, QStringLiteral("Control_DMXModeParameterList") + QString::number(i), false);
        for (int i = 1; i <= 10; ++i)
            add(fp, QStringLiteral("Control_DMXModeCellCount") + QString::number(i), false);
        add(fp, QStringLiteral("Options_ProfileOptions"), false);
        for (const char* table :
             {"Profile_FixtureProfiles", "Profile_WheelLoad", "WheelLoad", "Positions", "Universes", "Fixtures"})
            add(QLatin1String(table), uuid, true);
        for (const char* column : {"Name", "IntensityLightwrightID", "ColourLightwrightID", "BeamLightwrightID"})
            add(QStringLiteral("Fixtures"), QLatin1String(column), false);
        add(QStringLiteral("Gobo_GoboLib"), uuid, true);
        add(QStringLiteral("Control_Consoles"), uuid, true);
        // This UUID column and those of PresetData_PresetInfo and Systems pass false, so they may
        // exist already, unlike the UUID columns added above.
        add(QStringLiteral("CueList_CueInfo"), uuid, false);
        add(kPresetInfo, uuid, false);
        add(kPresetInfo, QStringLiteral("PresetUUID"), false);
        add(QStringLiteral("Systems"), uuid, false);
        return l;
    }();
    return list;
}

// The UUID passes of version 4: table, box title, log line start.
struct UUIDPassTexts {
    const char* table;
    const char* boxTitle;
    const char* logStart;
};
// The entries run in this order. The texts are spelled out because they do not follow from the
// table name: Universes appears as "Universe", and Profile_WheelLoad as "Profile Wheel Load" in
// the box alone.
constexpr UUIDPassTexts kVersion4UUIDPasses[] = {
    {"Profile_WheelLoad", "Profile Wheel Load Update Error !", "Profile_WheelLoad Update error : "},
    {"WheelLoad", "Wheel Load Update Error !", "WheelLoad Update error : "},
    {"Positions", "Positions Update Error !", "Positions Update error : "},
    {"Fixtures", "Fixtures Update Error !", "Fixtures Update error : "},
    {"Universes", "Universe Update Error !", "Universe Update error : "},
    {"Gobo_GoboLib", "Gobo_GoboLib Update Error !", "Gobo_GoboLib Update error : "},
    {"PresetData_PresetInfo", "PresetData_PresetInfo Update Error !", "PresetData_PresetInfo Update error : "},
    {"CueList_CueInfo", "CueList_CueInfo Update Error !", "CueList_CueInfo Update error : "},
    {"Systems", "Systems Update Error !", "Systems Update error : "},
};

} // namespace

// The number is the version a show has before the step, so entry 5 leads to version 6. The entries
// run from 1 to 12 without a gap, which lets a show of any of these versions go on step by step to
// 13.
void RegisterUpgradeSteps()
{
    SetUpgradeStep(1, UpdateShowDBVersion_From_1_To_2);
    SetUpgradeStep(2, UpdateShowDBVersion_From_2_To_3);
    SetUpgradeStep(3, UpdateShowDBVersion_From_3_To_4);
    SetUpgradeStep(4, UpdateShowDBVersion_From_4_To_5);
    SetUpgradeStep(5, UpdateShowDBVersion_From_5_To_6);
    SetUpgradeStep(6, UpdateShowDBVersion_From_6_To_7);
    SetUpgradeStep(7, UpdateShowDBVersion_From_7_To_8);
    SetUpgradeStep(8, UpdateShowDBVersion_From_8_To_9);
    SetUpgradeStep(9, UpdateShowDBVersion_From_9_To_10);
    SetUpgradeStep(10, UpdateShowDBVersion_From_10_To_11);
    SetUpgradeStep(11, UpdateShowDBVersion_From_11_To_12);
    SetUpgradeStep(12, UpdateShowDBVersion_From_12_To_13);
}

bool UpdateShowDBVersion_From_1_To_2()
{
    return ShowUpgradeStep::Run(1, QStringLiteral("ShowDBTools.UpdateShowDBVersion_From_1_To_2"),
                                {{QStringLiteral("ShowDatabaseVersion"), 2}}, [](ShowUpgradeStep& step) {
                                    // Column fills in the usual fields, then the SQL and the box
                                    // title are replaced. The SQL repeats table, column and type
                                    // as text, so a change to one must be made in both places. The
                                    // double space after ADD means nothing to SQLite.
                                    Statement s = ShowUpgradeStep::Column(kPresetInfo, QStringLiteral("PresetRowID"),
                                                                          QStringLiteral("Integer"));
                                    s.sql = QStringLiteral("ALTER TABLE PresetData_PresetInfo ADD  PresetRowID Integer");
                                    s.boxTitle = QStringLiteral("Show Document Database Update Error.");
                                    step.Run(s);
                                    // The links read and write PresetRowID, so they are made only
                                    // if adding the column has not failed the step.
                                    if (step.Ok())
                                        linkChannelEntriesByRowID(step);
                                });
}

bool UpdateShowDBVersion_From_2_To_3()
{
    // Records no gobo version, unlike the step from 3 to 4; only the show and profile numbers are
    // given.
    return ShowUpgradeStep::Run(2, QStringLiteral("ShowDBTools.UpdateShowDBVersion_From_2_To_3"),
                                {{QStringLiteral("ShowDatabaseVersion"), 3}, {QStringLiteral("ProfileDatabaseVersion"), 2}},
                                [](ShowUpgradeStep& step) { step.Run(version3Statements()); });
}

bool UpdateShowDBVersion_From_3_To_4()
{
    return ShowUpgradeStep::Run(3, QStringLiteral("ShowDBTools.UpdateShowDBVersion_From_3_To_4"),
                                {{QStringLiteral("ShowDatabaseVersion"), 4},
                                 {QStringLiteral("ProfileDatabaseVersion"), 3},
                                 {QStringLiteral("GoboDatabaseVersion"), 2}},
                                [](ShowUpgradeStep& step) {
                                    step.ShowProgress();
                                    // All columns come first, because the passes below write to
                                    // the UUID columns and the links to PresetUUID.
                                    step.Run(version4Statements());
                                    step.Repaint();
                                    step.ProfilePass();
                                    // Declared outside the loop because the rows that Keys reads
                                    // must last until LinkRest, with the passes for
                                    // CueList_CueInfo and Systems in between.
                                    PresetInfoPass presetInfo(step);
                                    for (const UUIDPassTexts& p : kVersion4UUIDPasses) {
                                        step.Repaint();
                                        const QString table = QLatin1String(p.table);
                                        // This table alone goes through presetInfo, as its new
                                        // keys are needed again for the links; the general pass
                                        // does not hand them back.
                                        if (table == kPresetInfo)
                                            presetInfo.Keys(QLatin1String(p.boxTitle), QLatin1String(p.logStart));
                                        else
                                            step.UUIDPass(table, QLatin1String(p.boxTitle), QLatin1String(p.logStart));
                                    }
                                    step.Repaint();
                                    // Comes after the last pass, so that the Ok test inside it
                                    // takes all of them into account.
                                    presetInfo.LinkRest();
                                });
}

QString UpdateProfile_From_2_To_3(int64_t rowID)
{
    // Caught by reference and passed on with a bare throw, so the caller gets the same exception
    // object, its derived type intact, after this function's name has been set on it. Exceptions
    // of other types pass through unchanged.
    try {
        return ShowUpgradeStep::ConvertProfile(rowID);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("ShowDBTools.UpdateProfile_From_2_To_3"));
        throw;
    }
}

} // namespace ShowDBTools
