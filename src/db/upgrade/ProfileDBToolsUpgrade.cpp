#include "db/upgrade/ProfileDBToolsUpgrade.h"

#include "common/modAppGlobals.h"
#include "db/LibraryFiles.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/SQLiteTransaction.h"
#include "db/upgrade/DBUpgrade.h"
#include "db/upgrade/ProfileLayoutConversion.h"
#include "db/upgrade/UpgradeProgressWindow.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <functional>
#include <optional>

namespace ProfileDBTools {

namespace {

const QString kFixtureProfiles = QStringLiteral("FixtureProfiles");
const QString kWheelLoad = QStringLiteral("WheelLoad");
const QString kProgressTitle = QStringLiteral("Updating Profile");

void msg(const QString& text) { Prompts::instance().MsgBox(text); }
void log(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }

// One column a step adds: "ALTER TABLE <table> ADD <column> <type>".
struct AddColumn {
    QString table;
    QString column;
    QString type;
    QString Statement() const
    {
        return QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD ") + column + QLatin1Char(' ') + type;
    }
};
using ColumnList = QList<AddColumn>;

QStringList columnsOf(const ColumnList& list, const QString& table)
{
    QStringList names;
    for (const AddColumn& c : list)
        if (c.table == table)
            names << c.column;
    return names;
}

// Every column of the list exists (letter case ignored).
bool allPresent(SQLiteDatabase& db, const ColumnList& list)
{
    for (const QString& table : {kFixtureProfiles, kWheelLoad, QStringLiteral("ProfileOptions")}) {
        const QStringList names = columnsOf(list, table);
        if (!names.isEmpty() && !DBUpgrade::MissingColumns(db, table, names).isEmpty())
            return false;
    }
    return true;
}

const ColumnList& version2Columns()
{
    static const ColumnList l = [] {
        ColumnList c;
        const QString t = QStringLiteral("ProfileOptions");
        for (int n = 1; n <= 4; ++n)
            c.append({t, QStringLiteral("Option_IsVariableValue") + QString::number(n), QStringLiteral("Boolean")});
        for (int n = 5; n <= 6; ++n) {
            c.append({t, QStringLiteral("Option_Choice") + QString::number(n), QStringLiteral("varchar")});
            c.append({t, QStringLiteral("Option_Description") + QString::number(n), QStringLiteral("varchar")});
            c.append({t, QStringLiteral("Option_Default") + QString::number(n), QStringLiteral("Boolean")});
            c.append({t, QStringLiteral("Option_IsVariableValue") + QString::number(n), QStringLiteral("Boolean")});
        }
        return c;
    }();
    return l;
}

const ColumnList& version3Columns()
{
    static const ColumnList l = [] {
        ColumnList c;
        const QString v = QStringLiteral("varchar");
        for (int n = 1; n <= 10; ++n)
            c.append({kFixtureProfiles, QStringLiteral("Control_DMXModeParameterList") + QString::number(n), v});
        // varchar, not the Integer a new library declares: old libraries were made so.
        for (int n = 1; n <= 10; ++n)
            c.append({kFixtureProfiles, QStringLiteral("Control_DMXModeCellCount") + QString::number(n), v});
        c.append({kFixtureProfiles, QStringLiteral("UUID"), v});
        c.append({kFixtureProfiles, QStringLiteral("Options_ProfileOptions"), v});
        c.append({kWheelLoad, QStringLiteral("UUID"), v});
        return c;
    }();
    return l;
}

const ColumnList& version4Columns()
{
    static const ColumnList l = [] {
        ColumnList c;
        for (int w = 1; w <= 3; ++w)
            for (int p = 21; p <= 32; ++p)
                for (const char* part : {"Man", "ID", "Title"})
                    c.append({kWheelLoad,
                              QStringLiteral("ColourLoad_Wh") + QString::number(w) + QStringLiteral("_Pos") + QString::number(p)
                                  + QLatin1Char('_') + QLatin1String(part),
                              QStringLiteral("varchar")});
        return c;
    }();
    return l;
}

// The 142 profile columns, then the 61 wheel-load columns, in the order they are added.
const ColumnList& version5Columns()
{
    static const ColumnList l = [] {
        ColumnList c;
        const QString t = kFixtureProfiles;
        const QString v = QStringLiteral("varchar"), I = QStringLiteral("Integer"), i = QStringLiteral("integer"),
                      b = QStringLiteral("Boolean");
        auto add = [&](const QString& name, const QString& type) { c.append({t, name, type}); };
        auto n = [](const char* stem, int index) { return QLatin1String(stem) + QString::number(index); };
        add(QStringLiteral("Electrical_DeriveLampPowerFromLampChoice"), b);
        for (int k = 11; k <= 20; ++k) {
            add(n("Control_DMXModeName", k), v);
            add(n("Control_DMXModeChans", k), I);
            add(n("Control_DMXModeDefault", k), b);
            add(n("Control_DMXModeParameterList", k), v);
            add(n("Control_DMXModeCellCount", k), I);
        }
        for (int k = 11; k <= 20; ++k) {
            add(n("Optical_FrontLensName", k), v);
            add(n("Optical_FrontLensDefault", k), b);
        }
        for (int k = 11; k <= 20; ++k) {
            add(n("Optical_InternalLensName", k), v);
            add(n("Optical_InternalLensDefault", k), b);
        }
        for (int k = 11; k <= 20; ++k) {
            add(n("Optical_LampName", k), v);
            add(n("Optical_LampWatts", k), i); // lower case, as a new library declares it
            add(n("Optical_LampDefault", k), b);
        }
        for (const char* stem : {"Gobo_PositionDMXValues", "Colour_PositionDMXValues", "Effect_PositionDMXValues"})
            for (int w = 1; w <= 3; ++w)
                add(n(stem, w), v);
        for (int w = 1; w <= 3; ++w)
            add(n("Effect_IsAnimationWheel", w), b);
        add(QStringLiteral("Effect_HasWheel3"), b);
        add(QStringLiteral("Effect_PositionsWheel3"), I);
        add(QStringLiteral("Effect_SizeWheel3"), v);
        add(QStringLiteral("Effect_WheelIsSideways3"), b);
        add(QStringLiteral("Effect_ClockwiseWheel3"), b);
        for (const char* text : {"Console_Profiles", "Creator_Application", "Lightwright_Profiles", "Unique_ProfileID"})
            add(QLatin1String(text), v);

        c.append({kWheelLoad, QStringLiteral("EffectLoad_Wh3_NumPositions"), I});
        for (int p = 1; p <= 20; ++p)
            for (const char* part : {"_Man", "_ID", "_Title"})
                c.append({kWheelLoad, QStringLiteral("EffectLoad_Wh3_Pos") + QString::number(p) + QLatin1String(part), v});
        return c;
    }();
    return l;
}

// The state of one running step.
struct StepRun {
    std::shared_ptr<SQLiteDatabase> db;
    SQLiteDatabase::Level level = 0; // the step's own transaction level; 0 when it has none
    UpgradeProgressWindow* progress = nullptr;

    // Runs one statement; false with the database's message. A failure that ended
    // the step's transaction stops the step.
    bool Execute(const QString& sql, QString& message)
    {
        if (db->SQLExecute(sql))
            return true;
        message = db->ErrorMessage();
        DBUpgrade::RequireTransaction(*db, level);
        return false;
    }
    void Repaint()
    {
        if (progress)
            progress->Repaint();
    }
};

// A Begin/CommitProfileDBTransaction pair that is rolled back to its start
// when the step is left by an exception (or the commit failed). Its own level
// goes however the transaction ended: one SQLite rolled back itself (a full
// disk) keeps its levels open until their owners end them, and a level left
// open would refuse every later write to the library.
class TransactionPair {
public:
    explicit TransactionPair(std::shared_ptr<SQLiteDatabase> db) : mDb(std::move(db))
    {
        const SQLiteDatabase::Level before = mDb->InnermostLevel();
        BeginProfileDBTransaction();
        if (const SQLiteDatabase::Level level = mDb->InnermostLevel(); level != before)
            mLevel = level;
    }
    ~TransactionPair()
    {
        if (mLevel != 0)
            mDb->RollbackLevel(mLevel);
    }
    TransactionPair(const TransactionPair&) = delete;
    TransactionPair& operator=(const TransactionPair&) = delete;

    void Commit(bool showError) { CommitProfileDBTransaction(showError); }

private:
    std::shared_ptr<SQLiteDatabase> mDb;
    SQLiteDatabase::Level mLevel = 0;
};

// Writes the next version into row 1 of VersionInfo; a failure shows its box.
bool writeVersion(const std::shared_ptr<SQLiteDatabase>& db, int64_t version)
{
    QString error;
    bool rowFound = false;
    if (LibraryFiles::WriteVersion(db, QStringLiteral("ProfileDatabaseVersion"), version, error, rowFound))
        return true;
    if (!rowFound)
        msg(QStringLiteral("Unable to update Fixture Profile version."));
    else
        msg(QStringLiteral("FixtureProfiles Database Update Error.") + fw::EndOfLine() + error);
    return false;
}

// What a step's body hands back: the step's result, and whether the version it
// upgrades to is written.
struct StepOutcome {
    bool ok = false;
    bool writeVersion = false;
};

// How a step's statements take effect. Most take effect one by one and stay
// whatever happens later: a later run meets the columns already added as
// duplicates and passes them. The step from version 2 has no such tolerance, so
// its work is kept only together with its version: a library left at version 2
// meets the next run of the step as this one met it, not with 23 refused
// columns for ever.
enum class StepWork { OnItsOwn, WithItsVersion };

// Runs one step's body, then writes the next version where the body asks for
// it. A failed version write shows its box and leaves the result as it was.
bool runStep(int64_t from, bool withProgress, StepWork work, const std::function<StepOutcome(StepRun&)>& body)
{
    auto db = RequireProfileDB("ProfileDBTools.UpdateProfileDatabaseSchema");
    const QString eol = fw::EndOfLine();
    const QString versions
        = QStringLiteral("version ") + QString::number(from) + QStringLiteral(" to version ") + QString::number(from + 1);
    log(QStringLiteral("ProfileDB - Updating ") + versions);
    std::optional<UpgradeProgressWindow> progress;
    if (withProgress)
        progress.emplace(kProgressTitle);

    bool ok = false;
    if (work == StepWork::OnItsOwn) {
        StepRun run{db, 0, progress ? &*progress : nullptr};
        const StepOutcome outcome = body(run);
        ok = outcome.ok;
        if (outcome.writeVersion)
            writeVersion(db, from + 1);
    } else {
        SQLiteTransaction tx(db);
        if (!tx.Began()) {
            msg(QStringLiteral("FixtureProfiles Database Update Error.") + eol + db->ErrorMessage());
        } else {
            StepRun run{db, db->InnermostLevel(), progress ? &*progress : nullptr};
            bool stored = false;
            try {
                const StepOutcome outcome = body(run);
                ok = outcome.ok;
                stored = outcome.writeVersion && writeVersion(db, from + 1);
            } catch (const DBUpgrade::TransactionEndedException& e) {
                msg(QStringLiteral("FixtureProfiles Database Update Error.") + eol + e.message());
                log(QStringLiteral("ProfileDB - The update's transaction ended: ") + e.message());
                ok = false;
            }
            if (stored && !tx.Commit()) {
                msg(QStringLiteral("FixtureProfiles Database Update Error.") + eol + db->ErrorMessage());
                ok = false;
            }
        }
    } // the step from version 2 is rolled back here unless its version was written
    log(QStringLiteral("ProfileDB - Update ") + versions
        + (ok ? QStringLiteral(" COMPLETE") : QStringLiteral(" ENCOUNTERED ERRORS")));
    return ok;
}

ProfileLayoutConversion::Rules libraryRules()
{
    ProfileLayoutConversion::Rules r;
    r.profileTable = kFixtureProfiles;
    r.parameterTable = QStringLiteral("Parameters");
    r.optionTable = QStringLiteral("ProfileOptions");
    r.setTimeStamp = true;
    r.keepListWithoutRows = false;
    r.logFailures = true;
    return r;
}

// The three-line box of a failed addition in the steps from versions 1 and 2.
void showAddFailure(const QString& tableLine, const AddColumn& c, const QString& message)
{
    const QString eol = fw::EndOfLine();
    msg(tableLine + eol + QStringLiteral("Unable to add columns - ") + c.column + QStringLiteral(".") + eol + message);
}

// Collects the failed additions of the steps from versions 3 and 4: their
// messages, each followed by a line end.
struct CollectedErrors {
    bool flag = false;
    QString text;
    void Add(const QString& message)
    {
        flag = true;
        text += message + fw::EndOfLine();
    }
};

void addAll(StepRun& run, const ColumnList& list, CollectedErrors& errors)
{
    for (const AddColumn& c : list) {
        QString message;
        if (!run.Execute(c.Statement(), message))
            errors.Add(message);
    }
}

// One animation-wheel conversion of the step from version 4: the rows whose
// `flag` is 1 get `update`. A table without such rows is left alone; one with
// them but without a column the update needs raises the nil-object exception.
void convertAnimation(StepRun& run, const QString& table, const QString& flag, const QStringList& needed, const QString& update,
                      CollectedErrors& errors, bool& failed)
{
    bool any = false;
    run.db->SelectEach(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE ") + flag
                           + QStringLiteral(" = 1 LIMIT 1"),
                       {}, [&](const SQLiteRow&) {
                           any = true;
                           return false;
                       });
    if (!any)
        return;
    const QStringList missing = DBUpgrade::MissingColumns(*run.db, table, needed);
    if (!missing.isEmpty())
        throw NilObjectException(table + QLatin1Char('.') + missing.first());
    QString message;
    if (!run.Execute(update, message)) {
        errors.Add(message);
        failed = true;
    }
}

} // namespace

void BeginProfileDBTransaction()
{
    RequireProfileDB("ProfileDBTools.BeginProfileDBTransaction")->SQLExecute(QStringLiteral("BEGIN TRANSACTION"));
}

void CommitProfileDBTransaction(bool showError)
{
    auto db = RequireProfileDB("ProfileDBTools.CommitProfileDBTransaction");
    if (!db->Commit() && showError)
        msg(db->ErrorMessage());
}

bool UpdateProfileDBVersion_From_1_To_2()
{
    return runStep(1, false, StepWork::OnItsOwn, [](StepRun& run) {
        bool ok = true;
        for (const AddColumn& c : version2Columns()) {
            QString message;
            if (!run.Execute(c.Statement(), message)) {
                showAddFailure(QStringLiteral("FixtureProfiles Database Update Error."), c, message);
                ok = false;
            }
        }

        // One moment for every profile, taken before the rows are read.
        const double moment = DBUpgrade::TimeStampNow();
        std::vector<int64_t> rowIDs;
        run.db->SelectEach(QStringLiteral("SELECT rowID FROM FixtureProfiles ORDER BY rowID"), {}, [&](const SQLiteRow& row) {
            rowIDs.push_back(row.Integer(0));
            return true;
        });
        QString remembered;
        if (!rowIDs.empty()) {
            TransactionPair pair(run.db);
            for (int64_t id : rowIDs) {
                if (!run.db->UpdateRowColumns(kFixtureProfiles, {QStringLiteral("TimeStamp")}, {moment}, id)) {
                    remembered = run.db->ErrorMessage();
                    DBUpgrade::RequireTransaction(*run.db, run.level);
                }
            }
            pair.Commit(false);
            if (run.db->Error())
                remembered = run.db->ErrorMessage();
        }
        if (!remembered.isEmpty())
            msg(QStringLiteral("Unable to set TimeStamp.") + fw::EndOfLine() + remembered);

        // Version 2 is written whatever the additions gave, but not over option
        // rows that lack a column of it: the step from version 2 reads every one
        // of them and would stop on the missing one at every start.
        const QString options = QStringLiteral("ProfileOptions");
        const bool optionsReadable
            = !DBUpgrade::TableHasRows(*run.db, options)
              || DBUpgrade::MissingColumns(*run.db, options, columnsOf(version2Columns(), options)).isEmpty();
        return StepOutcome{ok, optionsReadable};
    });
}

bool UpdateProfileDBVersion_From_2_To_3()
{
    return runStep(2, true, StepWork::WithItsVersion, [](StepRun& run) {
        const QString eol = fw::EndOfLine();
        bool ok = true;
        for (const AddColumn& c : version3Columns()) {
            QString message;
            if (run.Execute(c.Statement(), message))
                continue;
            showAddFailure(c.table + QStringLiteral(" Database Update Error."), c, message);
            log(QStringLiteral("profileDB update error (") + c.table + QStringLiteral(") - Unable to add column ") + c.column
                + QStringLiteral(". DB error : ") + message);
            ok = false;
        }
        run.Repaint();

        // The profiles, one by one. A profile that cannot be loaded or saved is
        // listed in the box; the result stays as the additions left it.
        const ProfileLayoutConversion::Outcome converted = ProfileLayoutConversion::ConvertEach(
            *run.db, run.level, kFixtureProfiles, UpdateProfile_ParametersAndOptions_2_To_3, [&] { run.Repaint(); });
        if (!converted.problems.isEmpty()) {
            msg(QStringLiteral("Profile Update Error !") + eol + converted.problems.join(eol) + eol);
            log(QStringLiteral("profileDB update error (FixtureProfiles) - Updating profile fields. DB error : ")
                + run.db->ErrorMessage());
        }
        if (converted.transactionEnded)
            DBUpgrade::RequireTransaction(*run.db, run.level);

        // The wheel loads' keys, in one transaction. Failed writes and a failed
        // commit are listed in the box and leave the result as it was.
        QString problems;
        const DBUpgrade::UUIDScan scan = DBUpgrade::RowsForNewUUIDs(*run.db, kWheelLoad);
        if (!scan.read && DBUpgrade::TableHasRows(*run.db, kWheelLoad)
            && !DBUpgrade::MissingColumns(*run.db, kWheelLoad, {QStringLiteral("UUID")}).isEmpty())
            throw NilObjectException(QStringLiteral("WheelLoad.UUID"));
        std::optional<TransactionPair> pair;
        if (scan.read && scan.rowCount > 0) {
            pair.emplace(run.db);
            const QStringList errors = DBUpgrade::WriteNewUUIDs(*run.db, kWheelLoad, scan.rowIDs);
            if (!errors.isEmpty()) {
                DBUpgrade::RequireTransaction(*run.db, run.level);
                for (const QString& e : errors)
                    problems += e + eol;
            }
            pair->Commit(false);
            if (run.db->Error())
                problems += run.db->ErrorMessage() + eol;
        }
        if (!problems.isEmpty()) {
            msg(QStringLiteral("Wheel Load Update Error !") + eol + problems);
            // Written before a batch whose commit failed is undone, so the line
            // carries the message the connection still holds.
            log(QStringLiteral("profileDB update error (WheelLoad) - Updating profile wheel loads. DB error : ")
                + run.db->ErrorMessage());
        }
        pair.reset();
        run.Repaint();
        return StepOutcome{ok, ok};
    });
}

bool UpdateProfileDBVersion_From_3_To_4()
{
    return runStep(3, true, StepWork::OnItsOwn, [](StepRun& run) {
        const QString eol = fw::EndOfLine();
        CollectedErrors errors;
        addAll(run, version4Columns(), errors);
        const bool duplicates = errors.flag && DBUpgrade::MentionsDuplicateColumn(errors.text);
        if (duplicates) {
            log(QStringLiteral("ProfileDB - Duplicate column: ColourLoad_Wh"));
            log(QStringLiteral("ProfileDB - ErrorMessage: ") + errors.text);
        }
        // A duplicate-column message excuses only the columns that are there.
        const bool columns = allPresent(*run.db, version4Columns());
        bool ok = columns;
        if (errors.flag && (!duplicates || !columns)) {
            msg(QStringLiteral("Profile Database Update Error.") + eol + QStringLiteral("Unable to add columns - ColourLoad_Wh.")
                + eol + errors.text);
            log(QStringLiteral("Profile update error (WheelLoad) - Unable to add column ColourLoad_Wh. DB error : ")
                + errors.text);
            ok = false;
        }
        run.Repaint();
        return StepOutcome{ok, ok};
    });
}

bool UpdateProfileDBVersion_From_4_To_5()
{
    return runStep(4, true, StepWork::OnItsOwn, [](StepRun& run) {
        const QString eol = fw::EndOfLine();
        CollectedErrors errors;
        addAll(run, version5Columns(), errors);

        bool conversionFailed = false;
        convertAnimation(run, kFixtureProfiles, QStringLiteral("Effect_HasAnimationWheel"),
                         {QStringLiteral("Effect_AnimationSize"), QStringLiteral("Effect_HasWheel3"),
                          QStringLiteral("Effect_IsAnimationWheel3"), QStringLiteral("Effect_PositionsWheel3"),
                          QStringLiteral("Effect_SizeWheel3")},
                         QStringLiteral("UPDATE FixtureProfiles SET Effect_HasWheel3 = 1, Effect_IsAnimationWheel3 = 1, "
                                        "Effect_PositionsWheel3 = 1, Effect_SizeWheel3 = IFNULL(Effect_AnimationSize, '') "
                                        "WHERE Effect_HasAnimationWheel = 1"),
                         errors, conversionFailed);
        convertAnimation(run, kWheelLoad, QStringLiteral("EffectLoad_HasAnimation"),
                         {QStringLiteral("EffectLoad_Animation_ID"), QStringLiteral("EffectLoad_Animation_Man"),
                          QStringLiteral("EffectLoad_Animation_Title"), QStringLiteral("EffectLoad_Wh3_NumPositions"),
                          QStringLiteral("EffectLoad_Wh3_Pos1_ID"), QStringLiteral("EffectLoad_Wh3_Pos1_Man"),
                          QStringLiteral("EffectLoad_Wh3_Pos1_Title")},
                         QStringLiteral("UPDATE WheelLoad SET EffectLoad_Wh3_NumPositions = 1, "
                                        "EffectLoad_Wh3_Pos1_ID = IFNULL(EffectLoad_Animation_ID, ''), "
                                        "EffectLoad_Wh3_Pos1_Man = IFNULL(EffectLoad_Animation_Man, ''), "
                                        "EffectLoad_Wh3_Pos1_Title = IFNULL(EffectLoad_Animation_Title, '') "
                                        "WHERE EffectLoad_HasAnimation = 1"),
                         errors, conversionFailed);
        if (!errors.text.isEmpty())
            log(QStringLiteral("profileDB update error (WheelLoad) - Updating profile wheel loads. DB error : ")
                + run.db->ErrorMessage());
        run.Repaint();

        const bool duplicates = errors.flag && DBUpgrade::MentionsDuplicateColumn(errors.text);
        if (duplicates) {
            log(QStringLiteral("ProfileDB - Duplicate column:"));
            log(QStringLiteral("ProfileDB - ErrorMessage: ") + errors.text);
        }
        // A duplicate-column message excuses only the columns that are there, and
        // never a failed conversion.
        const bool columns = allPresent(*run.db, version5Columns());
        bool ok = columns && !conversionFailed;
        if (errors.flag && !(duplicates && ok)) {
            msg(QStringLiteral("Profile Database Update Error.") + eol + QStringLiteral("Unable to add columns - ") + eol
                + errors.text);
            log(QStringLiteral("Profile update error (WheelLoad) - Unable to add column DB error : ") + errors.text);
            ok = false;
        }
        run.Repaint();
        return StepOutcome{ok, ok};
    });
}

QString UpdateProfile_ParametersAndOptions_2_To_3(int64_t rowID)
{
    ProfileLayoutConversion conversion(RequireProfileDB("ProfileDBTools.UpdateProfile_ParametersAndOptions_2_To_3"),
                                       libraryRules());
    return conversion.ConvertOne(rowID);
}

} // namespace ProfileDBTools
