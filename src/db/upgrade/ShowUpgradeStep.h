#pragma once

#include "db/upgrade/UpgradeProgressWindow.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class SQLiteDatabase;
class SQLiteRow;

// The frame and the tools of one upgrade step of the show database (version n
// to n + 1), which every step from version 1 to 13 is built from:
//
// - the context: the show's connection, taken once from ShowDBTools::GetShowDB
//   when the step starts and required at its first use; the prompt service for its boxes; debug lines written
//   whatever the debug switch says; the platform's line end;
// - the statement runner: a schema statement described as data (what it adds,
//   the duplicate line, the box, the failure log form). A failed column
//   statement that lets an existing column excuse it counts as done when the
//   database's message says "duplicate column"; a table or an index that lets
//   an existing one excuse it, when it exists (sqlite_master, PRAGMA
//   table_info); some failures only show their box;
// - row passes over a table (ShowRowPass) and the UUID pass of DBUpgrade's rule;
// - the version writer, and the progress window, closed on every way out.
//
// Run() is the frame: start line, the step's body, then, while the step
// result is still True, the version write, then the end line. A step never commits: the driver runs
// the whole chain inside one transaction on the working copy. When SQLite ends
// that transaction by itself (an I/O error, a full disk), the step ends at the
// failed statement once that statement has given its own report, instead of
// writing on outside it. An OrvException gets
// the step's qualified name as its message and is raised again; the progress
// window is closed on that path too. Main thread only.
class ShowUpgradeStep {
public:
    // One schema statement and its texts.
    struct Statement {
        enum class Kind { Column, Table, Index };
        Kind kind = Kind::Column;
        QString sql;
        QString table;           // the table altered or created, or indexed
        QString name;            // the column, table or index it adds
        QStringList needed;      // Table: the columns an existing table must hold to count as done
        QString duplicateLine;   // logged when what it adds is there already
        QString boxTitle;        // first line of the failure box
        QString boxLine;         // second line; the database's message follows
        QString failureLogStart; // the failure log line, the message following it; empty: none
        // Whether what it adds being there already excuses a failure. Tables and
        // indexes whose creation must fail when they exist say no.
        bool existingExcuses = true;
        // Whether a failure clears the step result (some indexes only show their box).
        bool failureFails = true;
    };
    // "ALTER TABLE <table> ADD <column> <type>" with the usual texts:
    // "ShowDB - Duplicate column: <column>", "Unable to add columns - <column>."
    // under "Show Database Update Error.", no failure log line.
    static Statement Column(const QString& table, const QString& column, const QString& type);
    // The failure log line "showDB update error (<table>) - Unable to add column <column>. DB error : ".
    static QString ColumnFailureLog(const QString& table, const QString& column);
    // The column statements of the later steps, which always log a failure: the
    // label names the column in the duplicate line and the box ("C" or "C (T)"),
    // and the failure log line has a full stop after the column name or none
    // ("...column C. DB error : " or "...column C DB error : ").
    enum class Label { Name, NameAndTable };
    enum class LogForm { FullStop, NoFullStop };
    static Statement Column(const QString& table, const QString& column, const QString& type, Label label, LogForm form);
    // A CREATE TABLE that fails when the table exists: the box "Show Database
    // Update Error." + "Unable to add table - <table>." and the failure log line.
    static Statement NewTable(const QString& table, const QString& sql, const QString& failureLogStart);

    enum class Outcome { Done, Existed, Failed };

    // Runs one step from `from` to from + 1. `qualifiedName` is the step's full
    // name ("ShowDBTools.UpdateShowDBVersion_From_3_To_4"); `version` the version
    // record columns it writes, in order. Answers the step result.
    using Body = std::function<void(ShowUpgradeStep&)>;
    static bool Run(int64_t from, const QString& qualifiedName, const QList<QPair<QString, QVariant>>& version, const Body& body);

    ShowUpgradeStep(const ShowUpgradeStep&) = delete;
    ShowUpgradeStep& operator=(const ShowUpgradeStep&) = delete;

    // --- context
    // The show's connection; the nil-object exception when the show has none.
    SQLiteDatabase& DB();
    const QString& EOL() const { return mEol; }
    void Msg(const QString& text) const;
    void Log(const QString& line) const;
    bool Ok() const { return mOk; }
    // Clears the step result; nothing sets it back.
    void Fail() { mOk = false; }

    // --- progress: the window "Updating Show Document", closed when the step ends
    void ShowProgress();
    void Repaint();

    // --- statements
    // Runs one statement; false with the database's message. The caller reports
    // a failure, then calls RequireTransaction.
    bool Execute(const QString& sql, QString& message);
    // Whether SQLite has ended the chain's transaction; a writer stops writing
    // then.
    bool TransactionEnded();
    // Ends the step (DBUpgrade::TransactionEndedException) when the chain's
    // transaction is no longer open; every writer calls it once it has
    // reported a failure.
    void RequireTransaction();
    // Runs a described statement: done, there already (its duplicate line), or
    // failed (its box, its log line, the step result cleared; then the step
    // ends if that failure ended the chain's transaction).
    Outcome Run(const Statement& statement);
    void Run(const QList<Statement>& statements);

    // --- passes
    // A failed select of a pass: the select's log line when the table is missing
    // (false); the nil-object exception when the table has rows but lacks one of
    // `columns` (a field the pass must read or write cannot be had); false and
    // nothing else for an empty table without them.
    bool ExplainFailedSelect(const QString& sql, const QString& table, const QStringList& columns);
    // Gives every row of `table` a new UUID, whatever it held, one write each.
    // Failed writes: one box (`boxTitle`, line end, each message and a line end)
    // and one log line (`logStart` and the same messages); the step result
    // stays. False when a write failed. A failure that ended the chain's
    // transaction stops the writes, is reported so, and ends the step.
    bool UUIDPass(const QString& table, const QString& boxTitle, const QString& logStart);

    // Converts every profile of Profile_FixtureProfiles from the old tables by
    // the rules of ShowDBTools::UpdateProfile_From_2_To_3, repainting after each.
    // Problems: one box "Error " + each problem and a line end, one log line
    // "Profile_FixtureProfiles Update error : " + the same; the step result stays.
    // A failure that ended the chain's transaction stops the pass, is reported
    // so, and ends the step.
    void ProfilePass();
    // One profile by those rules, on the open show (see UpdateProfile_From_2_To_3).
    static QString ConvertProfile(int64_t rowID);

    // A batch of writes inside the step: a BeginShowDBTransaction /
    // CommitShowDBTransaction pair, which inside the chain's transaction is a
    // savepoint. Left without Commit (an exception among them), or when the
    // commit fails, it is rolled back to where it began. `db` is the open show's
    // connection (the one those two functions reach).
    class Batch {
    public:
        explicit Batch(ShowUpgradeStep& step);
        explicit Batch(SQLiteDatabase& db);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        bool Began() const { return mLevel != 0; }
        // CommitShowDBTransaction(showError); false when the batch is undone.
        bool Commit(bool showError);
        // The database's message of a failed commit (the undo clears the connection's).
        const QString& CommitError() const { return mCommitError; }

    private:
        void rollBack();
        SQLiteDatabase& mDb;
        uint64_t mLevel = 0; // the batch's own level (SQLiteDatabase::Level); 0 once it ended
        QString mCommitError;
    };

    // --- the version record, row 1 of VersionInfo: the columns in order.
    // "Unable to update Show Database version." when the row cannot be selected,
    // "Show Document Database Update Error." + line end + message when the write
    // fails; either clears the step result.
    bool WriteVersion(const QList<QPair<QString, QVariant>>& columns);

private:
    ShowUpgradeStep();
    bool alreadyThere(const Statement& s, const QString& message);

    std::shared_ptr<SQLiteDatabase> mDb;
    uint64_t mLevel = 0; // the chain's transaction level when the step began (SQLiteDatabase::Level)
    QString mEol;
    bool mOk = true;
    std::optional<UpgradeProgressWindow> mProgress;
};
