// The show upgrades from version 11 to 12 and from 12 to 13 (part of the
// ShowDBTools module). Version 12 gives wheel loads and profiles a third effect
// wheel and moves the old single animation wheel into it; version 13 adds the
// console identity columns and moves the cue loop value of grandMA1 and Eos data
// into the column those consoles read.

#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/upgrade/DBUpgrade.h"
#include "db/upgrade/ShowDBToolsUpgradeSteps.h"
#include "db/upgrade/ShowRowPass.h"
#include "db/upgrade/ShowUpgradePlan.h"
#include "platform/runtime/OrvException.h"

#include <functional>

namespace ShowDBTools {

namespace {

using LogForm = ShowUpgradeStep::LogForm;

const QString kVarchar = QStringLiteral("varchar");
const QString kWheelLoad = QStringLiteral("WheelLoad");
const QString kProfileWheelLoad = QStringLiteral("Profile_WheelLoad");
const QString kProfiles = QStringLiteral("Profile_FixtureProfiles");

// Effect wheel 3 of a wheel-load table: the count, a repaint, then the
// manufacturer, identifier and title of positions 1 to 20, a repaint after each
// position.
void addWheel3Loads(ShowUpgradePlan& p, const QString& table)
{
    p.Column(table, QStringLiteral("EffectLoad_Wh3_NumPositions"), QStringLiteral("Integer")).Repaint();
    for (int n = 1; n <= 20; ++n) {
        for (const char* field : {"_Man", "_ID", "_Title"})
            p.Column(table, QStringLiteral("EffectLoad_Wh3_Pos") + QString::number(n) + QLatin1String(field), kVarchar);
        p.Repaint();
    }
}

struct Stem {
    const char* stem;
    const char* type;
};

// Entries 11 to 20 of numbered profile lists, one pass per entry number with
// every stem, a repaint after each pass; their failure line has no full stop.
void addEntries(ShowUpgradePlan& p, std::initializer_list<Stem> stems)
{
    for (int n = 11; n <= 20; ++n) {
        for (const Stem& s : stems)
            p.Column(kProfiles, QLatin1String(s.stem) + QString::number(n), QLatin1String(s.type), LogForm::NoFullStop);
        p.Repaint();
    }
}

const ShowUpgradePlan& version12Plan()
{
    static const ShowUpgradePlan plan = [] {
        ShowUpgradePlan p;
        const QString boolean = QStringLiteral("Boolean");
        p.Repaint();
        addWheel3Loads(p, kWheelLoad);
        addWheel3Loads(p, kProfileWheelLoad);

        p.Column(kProfiles, QStringLiteral("Electrical_DeriveLampPowerFromLampChoice"), boolean).Repaint();
        addEntries(p, {{"Control_DMXModeName", "varchar"},
                       {"Control_DMXModeChans", "Integer"},
                       {"Control_DMXModeDefault", "Boolean"},
                       {"Control_DMXModeParameterList", "varchar"},
                       {"Control_DMXModeCellCount", "Integer"}});
        addEntries(p, {{"Optical_FrontLensName", "varchar"}, {"Optical_FrontLensDefault", "Boolean"}});
        addEntries(p, {{"Optical_InternalLensName", "varchar"}, {"Optical_InternalLensDefault", "Boolean"}});
        addEntries(p, {{"Optical_LampName", "varchar"}, {"Optical_LampWatts", "integer"}, {"Optical_LampDefault", "Boolean"}});

        for (const char* stem : {"Gobo_PositionDMXValues", "Colour_PositionDMXValues", "Effect_PositionDMXValues"})
            p.Family(kProfiles, QLatin1String(stem), 1, 3, kVarchar).Repaint();
        p.Family(kProfiles, QStringLiteral("Effect_IsAnimationWheel"), 1, 3, boolean).Repaint();

        p.Column(kProfiles, QStringLiteral("Effect_HasWheel3"), boolean).Repaint();
        p.Column(kProfiles, QStringLiteral("Effect_PositionsWheel3"), QStringLiteral("Integer")).Repaint();
        p.Column(kProfiles, QStringLiteral("Effect_SizeWheel3"), kVarchar).Repaint();
        p.Column(kProfiles, QStringLiteral("Effect_WheelIsSideways3"), boolean);
        p.Column(kProfiles, QStringLiteral("Effect_ClockwiseWheel3"), boolean);
        p.Column(kProfiles, QStringLiteral("Console_Profiles"), kVarchar).Repaint();
        for (const char* c : {"Creator_Application", "Lightwright_Profiles", "Unique_ProfileID"})
            p.Column(kProfiles, QLatin1String(c), kVarchar).Repaint();

        for (int n = 1; n <= 6; ++n)
            p.Column(QStringLiteral("ShowPreferences"), QStringLiteral("PresetDoc_Priority%1_Colour").arg(n), kVarchar).Repaint();
        p.Column(QStringLiteral("Fixtures"), QStringLiteral("IsSubFixture"), boolean).Repaint();
        p.Column(QStringLiteral("Fixtures"), QStringLiteral("SubFixtureID"), QStringLiteral("integer")).Repaint();
        const QString info = QStringLiteral("PresetData_PresetInfo");
        p.Column(info, QStringLiteral("FocusList_Cue"), kVarchar).Repaint();
        p.Column(info, QStringLiteral("FocusList_CueAsNumeric"), QStringLiteral("double")).Repaint();
        p.Column(info, QStringLiteral("FocusList_SequenceID"), kVarchar).Repaint();
        return p;
    }();
    return plan;
}

// Raises the nil-object exception when rows are to be written into a column
// the table does not have (its addition failed earlier in the step).
void requireColumns(ShowUpgradeStep& step, const QString& table, const QStringList& columns)
{
    const QStringList missing = DBUpgrade::MissingColumns(step.DB(), table, columns);
    if (!missing.isEmpty())
        throw NilObjectException(table + QLatin1Char('.') + missing.first());
}

// Makes a pass's queued writes inside a savepoint of their own; the messages of
// the failed writes and of a failed commit. `afterCommit` gets the message the
// connection holds once the commit is made (none when it succeeded), which the
// undo of a failed one clears.
QStringList writeInBatch(ShowUpgradeStep& step, ShowRowPass& pass, QString* afterCommit = nullptr)
{
    ShowUpgradeStep::Batch batch(step);
    if (!batch.Began()) {
        const QString message = step.DB().ErrorMessage();
        if (afterCommit)
            *afterCommit = message;
        return {message};
    }
    QStringList errors = pass.WriteAll();
    if (step.TransactionEnded()) {
        if (afterCommit)
            *afterCommit = step.DB().ErrorMessage();
        return errors;
    }
    const bool committed = batch.Commit(false);
    if (afterCommit)
        *afterCommit = committed ? step.DB().ErrorMessage() : batch.CommitError();
    if (!committed)
        errors << batch.CommitError();
    return errors;
}

QString lines(const QStringList& messages, const QString& eol)
{
    QString text;
    for (const QString& m : messages)
        text += m + eol;
    return text;
}

struct ConversionTexts {
    QString table;
    QString flag;    // the rows whose flag is 1 are converted
    QString heading; // the box's first line
    QString logStart;
};

// Moves the animation wheel of the rows whose flag is 1 into effect wheel 3:
// `read` are the animation columns, `written` the wheel-3 columns and `values`
// what a row gets. A failed select (a missing table or flag) is logged and
// converts nothing. Failed writes and a failed commit are listed in one box and
// followed by one log line; the step result stays.
void convert(ShowUpgradeStep& step, const ConversionTexts& t, const QStringList& read, const QStringList& written,
             const std::function<std::vector<QVariant>(const SQLiteRow&)>& values)
{
    ShowRowPass pass(step, t.table, read, t.flag + QStringLiteral(" = 1"));
    pass.StandForWholeRows();
    if (!pass.Walk([&](const SQLiteRow& row) { pass.Queue(row.Integer(0), written, values(row)); }))
        return;
    if (pass.Queued() == 0)
        return;
    requireColumns(step, t.table, written);
    QString afterCommit;
    const QStringList errors = writeInBatch(step, pass, &afterCommit);
    if (errors.isEmpty())
        return;
    step.Msg(t.heading + step.EOL() + lines(errors, step.EOL()));
    step.Log(t.logStart + afterCommit);
    step.RequireTransaction();
}

// A NULL text becomes "", as its text value reads.
QVariant text(const SQLiteRow& row, int index) { return row.IsNull(index) ? QString() : row.Text(index); }

void convertLoads(ShowUpgradeStep& step, const QString& table)
{
    convert(step,
            {table, QStringLiteral("EffectLoad_HasAnimation"), table + QStringLiteral(" Update Error !"),
             QStringLiteral("showDB update error (") + table + QStringLiteral(") - Updating profile wheel loads. DB error : ")},
            {QStringLiteral("EffectLoad_Animation_ID"), QStringLiteral("EffectLoad_Animation_Man"),
             QStringLiteral("EffectLoad_Animation_Title")},
            {QStringLiteral("EffectLoad_Wh3_NumPositions"), QStringLiteral("EffectLoad_Wh3_Pos1_ID"),
             QStringLiteral("EffectLoad_Wh3_Pos1_Man"), QStringLiteral("EffectLoad_Wh3_Pos1_Title")},
            [](const SQLiteRow& row) {
                return std::vector<QVariant>{QVariant::fromValue<qint64>(1), text(row, 1), text(row, 2), text(row, 3)};
            });
}

void convertProfiles(ShowUpgradeStep& step)
{
    convert(step,
            {kProfiles, QStringLiteral("Effect_HasAnimationWheel"), QStringLiteral("Profile_FixtureProfiles Update Error !"),
             QStringLiteral("showDB update error (Profile_FixtureProfiles) - Updating profile DB error : ")},
            {QStringLiteral("Effect_AnimationSize")},
            {QStringLiteral("Effect_HasWheel3"), QStringLiteral("Effect_IsAnimationWheel3"),
             QStringLiteral("Effect_PositionsWheel3"), QStringLiteral("Effect_SizeWheel3")},
            [](const SQLiteRow& row) {
                return std::vector<QVariant>{true, true, QVariant::fromValue<qint64>(1), text(row, 1)};
            });
}

const ShowUpgradePlan& version13Plan()
{
    static const ShowUpgradePlan plan = [] {
        ShowUpgradePlan p;
        p.Repaint();
        addWheel3Loads(p, kProfileWheelLoad);
        for (const char* table :
             {"Patch", "CueData", "PresetData", "PresetData_PresetInfo", "PresetData_LastImport", "CueList", "CueList_CueInfo",
              "FixtureTypes", "Groups", "TimecodeList", "MA2_Effect", "MA2_EffectLine", "MA2_EffectData", "MA2_Form"})
            p.Column(QLatin1String(table), QStringLiteral("Console_UID"), kVarchar).Repaint();
        return p;
    }();
    return plan;
}

// The loop value of every cue, copied from Loop into LoopDestination for
// grandMA1 data (format 1) or LoopCount for Eos data (format 3); other data is
// left alone. A failed write or commit fails the step.
void migrateLoops(ShowUpgradeStep& step)
{
    const QString versionTable = QStringLiteral("VersionInfo");
    const QString format = QStringLiteral("ConsoleDataFormat");
    const QString select = QStringLiteral("SELECT * FROM VersionInfo WHERE rowID = 1");
    bool found = false;
    int column = -1;
    int64_t code = 0;
    const bool read = step.DB().SelectEach(select, {}, [&](const SQLiteRow& row) {
        found = true;
        column = row.ColumnIndex(format);
        if (column >= 0)
            code = DBUpgrade::RowInteger(row, column);
        return false;
    });
    if (!read)
        step.ExplainFailedSelect(select, versionTable, {});
    // The version row has no such field.
    if (found && column < 0)
        throw NilObjectException(versionTable + QLatin1Char('.') + format);
    if (!found) {
        step.Log(QStringLiteral("ShowDB - Update Unable to get console data format."));
        return;
    }
    QString destination;
    if (code == 1)
        destination = QStringLiteral("LoopDestination");
    else if (code == 3)
        destination = QStringLiteral("LoopCount");
    else
        return;
    step.Log(QStringLiteral("ShowDB - Update Copying Loop to LoopCount(EOS) or LoopDestination(MA1)"));

    const QString cueList = QStringLiteral("CueList");
    ShowRowPass pass(step, cueList, {QStringLiteral("Loop")});
    pass.StandForWholeRows();
    if (!pass.Walk([&](const SQLiteRow& row) { pass.Queue(row.Integer(0), {destination}, {text(row, 1)}); }))
        return;
    if (pass.Queued() == 0)
        return;
    requireColumns(step, cueList, {destination});
    const QStringList errors = writeInBatch(step, pass);
    if (errors.isEmpty())
        return;
    const QString collected = lines(errors, step.EOL());
    step.Msg(QStringLiteral("CueList Update Error !") + step.EOL() + collected);
    step.Log(QStringLiteral("CueList Update error : ") + collected);
    step.Fail();
    step.RequireTransaction();
}

} // namespace

bool UpdateShowDBVersion_From_11_To_12()
{
    return ShowUpgradeStep::Run(11, QStringLiteral("ShowDBTools.UpdateShowDBVersion_From_11_To_12"),
                                {{QStringLiteral("ShowDatabaseVersion"), 12},
                                 {QStringLiteral("ProfileDatabaseVersion"), 5},
                                 {QStringLiteral("GoboDatabaseVersion"), 3},
                                 {QStringLiteral("ConsoleDataControlType"), QStringLiteral("tracking")}},
                                [](ShowUpgradeStep& step) {
                                    step.ShowProgress();
                                    version12Plan().Run(step);
                                    convertLoads(step, kWheelLoad);
                                    step.Repaint();
                                    convertProfiles(step);
                                    convertLoads(step, kProfileWheelLoad);
                                });
}

bool UpdateShowDBVersion_From_12_To_13()
{
    return ShowUpgradeStep::Run(12, QStringLiteral("ShowDBTools.UpdateShowDBVersion_From_12_To_13"),
                                {{QStringLiteral("ShowDatabaseVersion"), 13},
                                 {QStringLiteral("ProfileDatabaseVersion"), 5},
                                 {QStringLiteral("GoboDatabaseVersion"), 3}},
                                [](ShowUpgradeStep& step) {
                                    step.ShowProgress();
                                    version13Plan().Run(step);
                                    migrateLoops(step);
                                });
}

} // namespace ShowDBTools
