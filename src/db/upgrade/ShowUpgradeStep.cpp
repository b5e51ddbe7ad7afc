/*
 * Runs one upgrade step of the show database and supplies the building blocks its body uses. The
 * static Run logs the start, calls the body, writes the version record if nothing has failed, and
 * logs the result. Schema statements are built as data and executed by the other Run overloads,
 * while the UUID and profile passes change existing rows. The parts share the connection, the
 * transaction level noted at its first use, and the success flag. A failure is reported first and
 * only then checked for a lost transaction, because that check can end the step by exception.
 */
#include "db/upgrade/ShowUpgradeStep.h"

#include "common/KE_UUID.h"
#include "common/modAppGlobals.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "db/upgrade/DBUpgrade.h"
#include "db/upgrade/ProfileLayoutConversion.h"
#include "db/upgrade/ShowDBToolsUpgradeSteps.h"
#include "db/upgrade/ShowRowPass.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

namespace {

const QString kProgressTitle = QStringLiteral("Updating Show Document");

// For example, 3 gives "version 3 to version 4".
QString versions(int64_t from)
{
    return QStringLiteral("version ") + QString::number(from) + QStringLiteral(" to version ") + QString::number(from + 1);
}

const QString kProfiles = QStringLiteral("Profile_FixtureProfiles");

// The show keeps its profiles' old rows in tables of its own; a mode whose
// channels have no rows there keeps the list it has.
ProfileLayoutConversion::Rules profileRules()
{
    ProfileLayoutConversion::Rules r;
    r.profileTable = kProfiles;
    r.parameterTable = QStringLiteral("Profile_Parameters");
    r.optionTable = QStringLiteral("Profile_ProfileOptions");
    r.setTimeStamp = false;
    r.keepListWithoutRows = true;
    // ProfilePass gathers the problems and writes them as one log line itself.
    r.logFailures = false;
    return r;
}

} // namespace

// This form sets no failureLogStart, so a failed statement shows its box but writes no log line
// unless the caller fills that in.
ShowUpgradeStep::Statement ShowUpgradeStep::Column(const QString& table, const QString& column, const QString& type)
{
    Statement s;
    s.kind = Statement::Kind::Column;
    s.sql = QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD ") + column + QLatin1Char(' ') + type;
    s.table = table;
    s.name = column;
    s.duplicateLine = QStringLiteral("ShowDB - Duplicate column: ") + column;
    s.boxTitle = QStringLiteral("Show Database Update Error.");
    s.boxLine = QStringLiteral("Unable to add columns - ") + column + QLatin1Char('.');
    return s;
}

// The text ends in "DB error : " because Run appends the database's message directly to it.
QString ShowUpgradeStep::ColumnFailureLog(const QString& table, const QString& column)
{
    return QStringLiteral("showDB update error (") + table + QStringLiteral(") - Unable to add column ") + column
           + QStringLiteral(". DB error : ");
}

// Takes the statement of the shorter form and replaces its texts. With NameAndTable, column
// GateGobo of table Fixtures is named "GateGobo (Fixtures)" in the duplicate line and the box; the
// failure log line names the table in its own brackets whatever the label.
ShowUpgradeStep::Statement ShowUpgradeStep::Column(const QString& table, const QString& column, const QString& type, Label label,
                                                   LogForm form)
{
    Statement s = Column(table, column, type);
    const QString named = label == Label::Name ? column : column + QStringLiteral(" (") + table + QLatin1Char(')');
    s.duplicateLine = QStringLiteral("ShowDB - Duplicate column: ") + named;
    s.boxLine = QStringLiteral("Unable to add columns - ") + named + QLatin1Char('.');
    s.failureLogStart = form == LogForm::FullStop
                            ? ColumnFailureLog(table, column)
                            : QStringLiteral("showDB update error (") + table + QStringLiteral(") - Unable to add column ")
                                  + column + QStringLiteral(" DB error : ");
    return s;
}

ShowUpgradeStep::Statement ShowUpgradeStep::NewTable(const QString& table, const QString& sql, const QString& failureLogStart)
{
    Statement s;
    s.kind = Statement::Kind::Table;
    s.sql = sql;
    s.table = s.name = table;
    s.boxTitle = QStringLiteral("Show Database Update Error.");
    s.boxLine = QStringLiteral("Unable to add table - ") + table + QLatin1Char('.');
    s.failureLogStart = failureLogStart;
    // With this off, Run does not look whether the table exists: a CREATE that fails because it
    // does is reported like other failures.
    s.existingExcuses = false;
    return s;
}

ShowUpgradeStep::ShowUpgradeStep() : mEol(fw::EndOfLine()) {}

// The connection is taken at its first use, so a step run without a show still
// writes its start line and shows its window before it raises.
SQLiteDatabase& ShowUpgradeStep::DB()
{
    if (!mDb) {
        mDb = ShowDBQuery::RequireShowDB();
        // Later checks ask whether this level is still open, so it must be noted before a Batch
        // opens a level of its own; the Batch constructor that takes a step does so by calling
        // DB() first.
        mLevel = mDb->InnermostLevel();
    }
    return *mDb;
}

bool ShowUpgradeStep::Run(int64_t from, const QString& qualifiedName, const QList<QPair<QString, QVariant>>& version,
                          const Body& body)
{
    try {
        ShowUpgradeStep step;
        step.Log(QStringLiteral("ShowDB - Updating ") + versions(from));
        try {
            body(step);
            // A body that recorded a failure leaves the version record unwritten, so the show
            // keeps its old version number.
            if (step.mOk)
                step.WriteVersion(version);
        } catch (const DBUpgrade::TransactionEndedException&) {
            // The failing statement has given its report. Nothing more may be
            // written: it would land outside the chain's transaction.
            step.Fail();
        }
        // Logged after WriteVersion, which can itself fail the step.
        step.Log(QStringLiteral("ShowDB - Update ") + versions(from)
                 + (step.mOk ? QStringLiteral(" COMPLETE") : QStringLiteral(" ENCOUNTERED ERRORS")));
        if (step.mProgress)
            step.mProgress->Close();
        return step.mOk;
    } catch (OrvException& e) {
        // The caught object is changed in place and raised again, so its type survives while its
        // earlier message, such as a table and column name, is replaced.
        e.setMessage(qualifiedName);
        throw;
    }
}

void ShowUpgradeStep::Msg(const QString& text) const { Prompts::instance().MsgBox(text); }

void ShowUpgradeStep::Log(const QString& line) const { modAppGlobals::WriteDebugLog(line, true); }

void ShowUpgradeStep::ShowProgress()
{
    if (!mProgress)
        mProgress.emplace(kProgressTitle);
}

void ShowUpgradeStep::Repaint()
{
    // Does nothing until ShowProgress has opened the window, so bodies and passes may call it
    // freely.
    if (mProgress)
        mProgress->Repaint();
}

bool ShowUpgradeStep::TransactionEnded() { return DBUpgrade::TransactionEnded(DB(), mLevel); }

void ShowUpgradeStep::RequireTransaction() { DBUpgrade::RequireTransaction(DB(), mLevel); }

bool ShowUpgradeStep::Execute(const QString& sql, QString& message)
{
    if (DB().SQLExecute(sql))
        return true;
    message = DB().ErrorMessage();
    return false;
}

// A column counts as there when the database's message says "duplicate column",
// whichever column it names; a table or an index when it exists.
bool ShowUpgradeStep::alreadyThere(const Statement& s, const QString& message)
{
    switch (s.kind) {
    case Statement::Kind::Column: return DBUpgrade::MentionsDuplicateColumn(message);
    case Statement::Kind::Table:
        // An existing table excuses the failure only if it has every column listed in needed; a
        // table of the same name with a different layout does not.
        return DBUpgrade::TableExists(DB(), s.name) && DBUpgrade::MissingColumns(DB(), s.name, s.needed).isEmpty();
    case Statement::Kind::Index: {
        bool found = false;
        // SQLite compares index names without regard to case, and so must this lookup.
        DB().SelectEach(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"),
            [&](SQLiteBinder& b) { b.Text(0, s.name); },
            [&](const SQLiteRow&) {
                found = true;
                return false;
            });
        return found;
    }
    }
    return false;
}

// Executes one statement and sorts the result: done, excused because the object is already there,
// or failed. The error message is saved before alreadyThere runs its own queries on the same
// connection.
ShowUpgradeStep::Outcome ShowUpgradeStep::Run(const Statement& s)
{
    QString message;
    if (Execute(s.sql, message))
        return Outcome::Done;
    if (s.existingExcuses && alreadyThere(s, message)) {
        if (!s.duplicateLine.isEmpty())
            Log(s.duplicateLine);
        return Outcome::Existed;
    }
    Msg(s.boxTitle + mEol + (s.boxLine.isEmpty() ? QString() : s.boxLine + mEol) + message);
    if (!s.failureLogStart.isEmpty())
        Log(s.failureLogStart + message);
    // A statement with failureFails off still shows its box, but the step can succeed.
    if (s.failureFails)
        Fail();
    // SQLite may roll back the whole transaction on some errors. This raises in that case, so that
    // no later statement of the body runs outside it.
    RequireTransaction();
    return Outcome::Failed;
}

// A failed statement does not stop the list; only an exception, such as that of a lost
// transaction, does.
void ShowUpgradeStep::Run(const QList<Statement>& statements)
{
    for (const Statement& s : statements)
        Run(s);
}

// Always returns false when it returns, so a caller can pass the result on. A missing table or an
// unexplained error is logged, a missing column raises if the table has rows, and a missing column
// in an empty table passes silently.
bool ShowUpgradeStep::ExplainFailedSelect(const QString& sql, const QString& table, const QStringList& columns)
{
    // Built first, because the checks below run further queries on the connection whose error it
    // reports.
    const QString line = ShowDBQuery::SelectErrorLine(DB(), sql);
    if (!DBUpgrade::TableExists(DB(), table)) {
        Log(line);
        return false;
    }
    const QStringList missing = DBUpgrade::MissingColumns(DB(), table, columns);
    if (!missing.isEmpty()) {
        if (DBUpgrade::TableHasRows(DB(), table))
            throw NilObjectException(table + QLatin1Char('.') + missing.first());
        return false;
    }
    Log(line);
    return false;
}

// Answers false only when a write failed. A table that cannot be read counts as true, since
// nothing was converted. The result is not recorded in the step here; that is left to the caller.
bool ShowUpgradeStep::UUIDPass(const QString& table, const QString& boxTitle, const QString& logStart)
{
    // The pass reads only the keys; a failure is logged under the whole-row
    // select the pass stands for.
    const QString logged = QStringLiteral("SELECT * FROM ") + table;
    ShowRowPass pass(*this, table, {QStringLiteral("UUID")});
    if (!DBUpgrade::TableExists(DB(), table) || !DBUpgrade::MissingColumns(DB(), table, {QStringLiteral("UUID")}).isEmpty()) {
        DB().SelectEach(pass.SelectSQL(), {}, [](const SQLiteRow&) { return false; }); // fails, and says why
        ExplainFailedSelect(logged, table, {QStringLiteral("UUID")});
        return true;
    }
    // The rowIDs are collected before the first write, so updating the rows cannot disturb the
    // scan.
    const DBUpgrade::UUIDScan scan = DBUpgrade::RowsForNewUUIDs(DB(), table);
    if (!scan.read) {
        ExplainFailedSelect(logged, table, {QStringLiteral("UUID")});
        return true;
    }
    QString text;
    for (int64_t id : scan.rowIDs) {
        if (DB().UpdateRowColumns(table, {QStringLiteral("UUID")}, {KE_UUID::GetUUID()}, id))
            continue;
        text += DB().ErrorMessage() + mEol;
        if (TransactionEnded())
            break;
    }
    if (text.isEmpty())
        return true;
    Msg(boxTitle + mEol + text);
    Log(logStart + text);
    RequireTransaction();
    return false;
}

// Converts the profiles one by one and shows the problems together. It does not call Fail, so a
// profile that cannot be converted leaves the step's result alone.
void ShowUpgradeStep::ProfilePass()
{
    if (!DBUpgrade::TableExists(DB(), kProfiles)) {
        DB().SelectEach(QStringLiteral("SELECT rowID FROM ") + kProfiles, {}, [](const SQLiteRow&) { return false; });
        ExplainFailedSelect(QStringLiteral("SELECT * FROM ") + kProfiles, kProfiles, {});
        return;
    }
    const ProfileLayoutConversion::Outcome outcome = ProfileLayoutConversion::ConvertEach(
        DB(), mLevel, kProfiles, [](int64_t rowID) { return ShowDBTools::UpdateProfile_From_2_To_3(rowID); }, [&] { Repaint(); });
    if (!outcome.problems.isEmpty()) {
        QString text;
        for (const QString& p : outcome.problems)
            text += p + mEol;
        Msg(QStringLiteral("Error ") + text);
        Log(QStringLiteral("Profile_FixtureProfiles Update error : ") + text);
    }
    // Checked after the box and the log line, as it raises and would otherwise swallow the report.
    if (outcome.transactionEnded)
        RequireTransaction();
}

QString ShowUpgradeStep::ConvertProfile(int64_t rowID)
{
    auto db = ShowDBTools::GetShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    ProfileLayoutConversion conversion(db, profileRules());
    return conversion.ConvertOne(rowID);
}

ShowUpgradeStep::Batch::Batch(ShowUpgradeStep& step) : Batch(step.DB()) {}

ShowUpgradeStep::Batch::Batch(SQLiteDatabase& db) : mDb(db)
{
    // Comparing levels shows whether the begin opened one. If the level goes from 1 to 2, the
    // batch owns level 2; if it stays at 1, mLevel remains 0 and the batch has nothing to commit
    // or roll back.
    const SQLiteDatabase::Level before = mDb.InnermostLevel();
    ShowDBTools::BeginShowDBTransaction();
    if (const SQLiteDatabase::Level level = mDb.InnermostLevel(); level != before)
        mLevel = level;
}

// Undoes a batch left early, for instance by an exception. After a successful Commit mLevel is 0
// and nothing happens.
ShowUpgradeStep::Batch::~Batch() { rollBack(); }

// The batch's own level goes, however its transaction ended: a level of one
// SQLite rolled back itself is open until its owner ends it.
void ShowUpgradeStep::Batch::rollBack()
{
    if (mLevel != 0)
        mDb.RollbackLevel(mLevel);
    mLevel = 0;
}

bool ShowUpgradeStep::Batch::Commit(bool showError)
{
    if (mLevel == 0)
        return false;
    if (ShowDBTools::CommitShowDBTransaction(showError)) {
        mLevel = 0;
        return true;
    }
    // Read before the rollback, which uses the same connection and could replace the message.
    mCommitError = mDb.ErrorMessage();
    rollBack();
    return false;
}

// Sets the given fields of the record with rowID 1 in a single update, so they change together or
// not at all. A failed select and an absent record are treated alike: a box, and the step fails.
bool ShowUpgradeStep::WriteVersion(const QList<QPair<QString, QVariant>>& columns)
{
    auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM VersionInfo WHERE rowID = 1"));
    const bool found = rs && rs->RecordCount() > 0;
    if (!found) {
        if (rs)
            rs->Close();
        Msg(QStringLiteral("Unable to update Show Database version."));
        Fail();
        return false;
    }
    QStringList names;
    std::vector<QVariant> values;
    // Every field is checked before anything is written, so an unknown name raises with the record
    // unchanged.
    for (const auto& [name, value] : columns) {
        // A field the record does not have cannot be set.
        if (!rs->Field(name)) {
            rs->Close();
            throw NilObjectException(QStringLiteral("VersionInfo.") + name);
        }
        names << name;
        values.push_back(value);
    }
    rs->Close();
    if (DB().UpdateRowColumns(QStringLiteral("VersionInfo"), names, values, 1))
        return true;
    const QString message = DB().ErrorMessage();
    Msg(QStringLiteral("Show Document Database Update Error.") + mEol + message);
    Fail();
    RequireTransaction();
    return false;
}
