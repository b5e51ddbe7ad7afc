/*
 * Moves gobos between three SQLite stores: a library file picked by the user, the program's own
 * library and the copies inside a show. The operations share one pattern: walk the source rows,
 * look for a counterpart with one of the Select functions, then insert a copy or rewrite the first
 * counterpart found. Import and show reconciliation also compare time stamps and ask the user when
 * they differ, keeping the answer for later rows if it was given for all. Writes go through
 * insertCopy and rewriteRow, which take their columns from shared lists. Removing unused gobos
 * works the other way round, from the show's wheel loads to its copies.
 */
#include "profiles/exchange/GoboLibraryExchange.h"

#include "commands/CommandHistory.h"
#include "common/FileTypes.h"
#include "common/KE_UUID.h"
#include "common/modAppGlobals.h"
#include "db/DatabaseRecord.h"
#include "db/GoboDBTools.h"
#include "db/ILibraryExchangeDocument.h"
#include "db/LibraryDBSchema.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "profiles/exchange/ILibraryConflictDialogs.h"
#include "records/profiles/CGobo.h"
#include "records/profiles/CWheelLoad.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <functional>
#include <vector>

namespace GoboLibraryExchange {

namespace {

const QString kLibraryTable = QStringLiteral("GoboLib");
const QString kShowTable = QStringLiteral("Gobo_GoboLib");

QString ref(int n) { return QStringLiteral("Reference") + QString::number(n); }

// Gives -1 when the result has no rowID column. Callers that rewrite use it on rows selected with
// all columns.
int64_t rowIDOf(RecordSet& rs)
{
    DatabaseField* f = rs.Field(QStringLiteral("rowID"));
    return f ? f->IntegerValue() : -1;
}

// A statement that cannot be prepared gives a null record set. The callers pass the result to
// found(), which treats null and empty alike, so a failed query reads as "no match".
RecordSetPtr select(SQLiteDatabase& db, const QString& sql, const QVariantList& values)
{
    auto stmt = db.Prepare(sql);
    return stmt ? stmt->SQLSelect(values) : nullptr;
}

bool found(const RecordSetPtr& rs) { return rs && rs->RecordCount() > 0; }

// Equal time stamps mean the same version of a gobo (a missing column reads as 0).
bool sameTimeStamp(RecordSet& a, RecordSet& b)
{
    auto stamp = [](RecordSet& rs) {
        DatabaseField* f = rs.Field(QStringLiteral("TimeStamp"));
        return f ? f->DoubleValue() : 0.0;
    };
    // The doubles are compared exactly. That works because both column lists carry TimeStamp over
    // as it is: after a copy or rewrite the two rows agree, and the next run passes them by
    // without asking.
    return stamp(a) == stamp(b);
}

void message(const QString& text) { Prompts::instance().MsgBox(text); }

enum class Kind { Text, Boolean, Blob, Double };
struct CopyColumn {
    QString name;
    Kind kind;
};

// Lists 28 columns: 3 texts, 10 references, 10 sizes, 3 flags, the image and the time stamp. The
// names go into SQL as written, so "Catagory" must keep the spelling of the table's column. UUID
// is left out because a copy gets its own.
QList<CopyColumn> buildFullCopy()
{
    QList<CopyColumn> c{{QStringLiteral("Title"), Kind::Text},
                        {QStringLiteral("Manufacturer"), Kind::Text},
                        {QStringLiteral("Catagory"), Kind::Text}};
    for (int n = 1; n <= 10; ++n)
        c.append({ref(n), Kind::Text});
    for (int n = 1; n <= 10; ++n)
        c.append({QStringLiteral("Size") + QString::number(n), Kind::Text});
    for (const char* f : {"IsFullField", "IsAColour", "IsSquare"})
        c.append({QString::fromLatin1(f), Kind::Boolean});
    c.append({QStringLiteral("Image"), Kind::Blob});
    c.append({QStringLiteral("TimeStamp"), Kind::Double});
    return c;
}

// What every gobo copy or merge writes (a new UUID comes with it).
const QList<CopyColumn>& FullCopyColumns()
{
    // Built on first use and kept for the life of the program, so the returned reference stays
    // valid.
    static const QList<CopyColumn> c = buildFullCopy();
    return c;
}

// What a library edit refreshes in the show's copy; everything else stays.
const QList<CopyColumn>& RefreshColumns()
{
    // Lists 15 columns. Catagory, the references and sizes from 5 to 10 and the UUID are missing
    // on purpose of the rule above: a refresh leaves them as the show has them.
    static const QList<CopyColumn> c = [] {
        QList<CopyColumn> out{{QStringLiteral("Title"), Kind::Text}, {QStringLiteral("Manufacturer"), Kind::Text}};
        for (int n = 1; n <= 4; ++n)
            out.append({ref(n), Kind::Text});
        for (int n = 1; n <= 4; ++n)
            out.append({QStringLiteral("Size") + QString::number(n), Kind::Text});
        for (const char* f : {"IsFullField", "IsAColour", "IsSquare"})
            out.append({QString::fromLatin1(f), Kind::Boolean});
        out.append({QStringLiteral("Image"), Kind::Blob});
        out.append({QStringLiteral("TimeStamp"), Kind::Double});
        return out;
    }();
    return c;
}

// Reads one column in a form that can be bound directly. A flag becomes the integer 1 or 0, and a
// column missing from the source gives an empty text, 0, an empty blob or 0.0, so a copy goes on
// without it.
QVariant valueOf(const CopyColumn& c, RecordSet& from)
{
    DatabaseField* f = from.Field(c.name);
    switch (c.kind) {
    case Kind::Text: return f ? f->StringValue() : QString();
    case Kind::Boolean: return QVariant::fromValue<qint64>(f && f->BooleanValue() ? 1 : 0);
    case Kind::Blob: return f ? f->BlobValue() : QByteArray();
    case Kind::Double: return f ? f->DoubleValue() : 0.0;
    }
    return {};
}

// Inserts a new row of `table` from the source row; the database's message after a
// refusal is returned in `error`.
bool insertCopy(SQLiteDatabase& target, const QString& table, RecordSet& from, QString& error)
{
    DatabaseRecord r;
    for (const CopyColumn& c : FullCopyColumns()) {
        const QVariant v = valueOf(c, from);
        // The value is turned back into its own type here, since the record has a separate setter
        // for each kind. A new Kind needs a case both here and in valueOf.
        switch (c.kind) {
        case Kind::Text: r.Column(c.name, v.toString()); break;
        case Kind::Boolean: r.BooleanColumn(c.name, v.toLongLong() != 0); break;
        case Kind::Blob: r.BlobColumn(c.name, v.toByteArray()); break;
        case Kind::Double: r.DoubleColumn(c.name, v.toDouble()); break;
        }
    }
    // The copy never shares the source row's UUID, so the same gobo has different UUIDs in the
    // library and in the show. This is why counterparts are looked up by manufacturer and
    // references instead.
    r.Column(QStringLiteral("UUID"), KE_UUID::GetUUID());
    const bool ok = target.InsertRecord(table, r) && !target.Error();
    error = ok ? QString() : target.ErrorMessage();
    return ok;
}

// Rewrites the row `rowID` of `table` from the source row in one update.
bool rewriteRow(SQLiteDatabase& target, const QString& table, int64_t rowID, RecordSet& from, const QList<CopyColumn>& columns,
                bool newUUID, QString& error)
{
    // `sets` and `values` grow in step, because the placeholders are filled by position. A full
    // copy with a new UUID binds 28 + 1 values and then the row's ID, 30 in all; a refresh binds
    // 15 + 1.
    QStringList sets;
    QVariantList values;
    for (const CopyColumn& c : columns) {
        sets << c.name + QStringLiteral(" = ?");
        values << valueOf(c, from);
    }
    if (newUUID) {
        sets << QStringLiteral("UUID = ?");
        values << KE_UUID::GetUUID();
    }
    values << QVariant::fromValue<qint64>(rowID);
    // Table and column names cannot be bound, so they are joined into the text; they come from the
    // constants and column lists above. Everything read from a row is bound.
    auto stmt = target.Prepare(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QLatin1Char(','))
                               + QStringLiteral(" WHERE rowID = ?"));
    const bool ok = stmt && stmt->SQLExecute(values) && !target.Error();
    error = ok ? QString() : target.ErrorMessage();
    return ok;
}

// Rewrites one row inside its own transaction, so that a failure leaves it untouched.
bool rewriteInTransaction(const std::shared_ptr<SQLiteDatabase>& db, const QString& table, int64_t rowID, RecordSet& from,
                          bool logCommitError)
{
    QString error;
    SQLiteTransaction tx(db);
    // If the transaction does not begin, rewriteRow is not run and `error` stays empty; the
    // failure branch below then takes the database's own message.
    bool ok = tx.Began() && rewriteRow(*db, table, rowID, from, FullCopyColumns(), true, error);
    if (ok && !tx.Commit()) {
        ok = false;
        error = db->ErrorMessage();
        if (logCommitError)
            modAppGlobals::WriteDebugLog(QStringLiteral("Database Commit Error : ") + error, true);
    }
    // The message is fetched before the rollback, because a further statement on the same
    // connection may replace it. It is shown only after the rollback, so the transaction is not
    // held open while the user reads it.
    if (!ok) {
        if (error.isEmpty())
            error = db->ErrorMessage();
        tx.Rollback();
        message(error);
    }
    return ok;
}

// Turns a missing library into an exception carrying the name of the calling operation, so callers
// can use the result without a null check. requireShowDB does the same for the show.
std::shared_ptr<SQLiteDatabase> requireGoboDB(const char* where)
{
    auto db = GoboDBTools::GoboDB();
    if (!db)
        throw NilObjectException(QString::fromLatin1(where));
    return db;
}

std::shared_ptr<SQLiteDatabase> requireShowDB(ILibraryExchangeDocument& doc, const char* where)
{
    auto db = doc.ShowDB();
    if (!db)
        throw NilObjectException(QString::fromLatin1(where));
    return db;
}

void reportAdded(int added)
{
    if (added > 0)
        message(QString::number(added) + QStringLiteral(" Gobos added to Gobo Library."));
}

} // namespace

// ---- matching rules --------------------------------------------------------------------

namespace {

// Rows of `table` of that manufacturer and first reference, or whose reference
// 2 to `lastReference` equals the value given for it; unless `askEmpty`, a
// reference without a value (empty text) is not asked for.
std::shared_ptr<RecordSet> selectByReferences(SQLiteDatabase& db, const QString& table, const QString& manufacturer,
                                              const QString& reference1, int lastReference,
                                              const std::function<QString(int)>& referenceValue, bool askEmpty,
                                              const QString& columns = QStringLiteral("*"))
{
    // With manufacturer M and references "12", "", "A7" and "", the condition becomes
    // (Manufacturer = ? AND Reference1 = ?) OR Reference3 = ?, with the values M, "12" and "A7".
    // The manufacturer limits only the first pair, and that pair is asked for even when its values
    // are empty.
    QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table
                  + QStringLiteral(" WHERE (Manufacturer = ? AND Reference1 = ?)");
    QVariantList values{manufacturer, reference1};
    for (int n = 2; n <= lastReference; ++n) {
        const QString value = referenceValue(n);
        // An empty value would match all rows that leave this column blank, and so tie unrelated
        // gobos together.
        if (value.isEmpty() && !askEmpty)
            continue;
        sql += QStringLiteral(" OR ") + ref(n) + QStringLiteral(" = ?");
        values << value;
    }
    // The order matters to callers that rewrite only the first row: among several matches it is
    // the one with the lowest rowID.
    return select(db, sql + QStringLiteral(" ORDER BY rowID"), values);
}

} // namespace

std::shared_ptr<RecordSet> SelectLibraryMatches(SQLiteDatabase& library, RecordSet& gobo)
{
    return selectByReferences(
        library, QStringLiteral("GoboLib"), gobo.FieldText(QStringLiteral("Manufacturer")), gobo.FieldText(ref(1)), 4,
        [&](int n) { return gobo.FieldText(ref(n)); }, false);
}

// Empty values are asked for here, so an empty reference would find rows by their blank columns.
// AddGoboToShowDB turns empty ones away before it calls.
std::shared_ptr<RecordSet> SelectLibraryGobosForItem(SQLiteDatabase& library, const QString& manufacturer,
                                                     const QString& reference, const QString& columns)
{
    // Any of the ten references may carry the item's one reference number.
    return selectByReferences(
        library, QStringLiteral("GoboLib"), manufacturer, reference, 10, [&](int) { return reference; }, true, columns);
}

std::shared_ptr<RecordSet> SelectShowCopies(SQLiteDatabase& show, const QString& manufacturer, RecordSet& libraryRow)
{
    return selectByReferences(
        show, QStringLiteral("Gobo_GoboLib"), manufacturer, libraryRow.FieldText(ref(1)), 10,
        [&](int n) { return libraryRow.FieldText(ref(n)); }, false);
}

// The brackets make the manufacturer apply to all four references, unlike in selectByReferences,
// where a later reference matches under any manufacturer. The one reference is bound four times,
// once per column.
std::shared_ptr<RecordSet> SelectEditedLibraryGobo(SQLiteDatabase& library, const QString& manufacturer, const QString& reference)
{
    return select(library,
                  QStringLiteral("SELECT * FROM GoboLib WHERE Manufacturer = ? AND (Reference1 = ? OR Reference2 = ? OR "
                                 "Reference3 = ? OR Reference4 = ?) ORDER BY rowID"),
                  {manufacturer, reference, reference, reference, reference});
}

std::shared_ptr<RecordSet> SelectShowCopiesToRefresh(SQLiteDatabase& show, const QString& manufacturer, RecordSet& libraryRow)
{
    QStringList terms;
    QVariantList values{manufacturer};
    for (int n = 1; n <= 4; ++n) {
        const QString value = libraryRow.FieldText(ref(n));
        if (value.isEmpty())
            continue;
        terms << ref(n) + QStringLiteral(" = ?");
        values << value;
    }
    // Without terms the condition would end in "AND ()", which is not valid SQL. Null reads as "no
    // copy" in found().
    if (terms.isEmpty())
        return nullptr;
    return select(show,
                  QStringLiteral("SELECT * FROM Gobo_GoboLib WHERE Manufacturer = ? AND (") + terms.join(QStringLiteral(" OR "))
                      + QStringLiteral(") ORDER BY rowID"),
                  values);
}

bool IsGoboUsedByLoad(const CWheelLoad& load, const CGobo& gobo)
{
    // The load's own test comes first. Only a gobo without a manufacturer goes on to the search
    // below; for the others this answer is final.
    if (load.IsGoboInLoad(&gobo))
        return true;
    if (!gobo.Manufacturer.isEmpty())
        return false;
    // An entry without a manufacturer is named by positions without one.
    using Getter = QString (CWheelLoad::*)(int64_t, int64_t) const;
    struct KindGetters {
        Getter man;
        Getter id;
        int positions;
    };
    // The gobo, colour and effect positions are read through member pointers, so one loop serves
    // all three kinds. The limits 20, 32 and 20 are fixed and do not follow the load's position
    // counts: a gobo named beyond the count still is in use and is not removed from the show.
    for (const KindGetters& k : {KindGetters{&CWheelLoad::GetGoboManufacturer, &CWheelLoad::GetGoboID, 20},
                                 KindGetters{&CWheelLoad::GetColourManufacturer, &CWheelLoad::GetColourID, 32},
                                 KindGetters{&CWheelLoad::GetEffectManufacturer, &CWheelLoad::GetEffectID, 20}}) {
        for (int wheel = 1; wheel <= 3; ++wheel) {
            for (int pos = 1; pos <= k.positions; ++pos) {
                const QString id = (load.*k.id)(pos, wheel);
                // An empty ID has to be skipped, since it would equal any blank reference of the
                // gobo and make nearly every such gobo look used. A position that names a
                // manufacturer belongs to another entry.
                if (id.isEmpty() || !(load.*k.man)(pos, wheel).isEmpty())
                    continue;
                for (int n = 1; n <= 10; ++n)
                    if (fw::TextEquals(id, gobo.ReferenceNumber(n)))
                        return true;
            }
        }
    }
    return false;
}

// ---- import ------------------------------------------------------------------------------

void DoImportGoboLibrary(const std::function<void()>& refreshLibraryList)
{
    auto source = std::make_shared<SQLiteDatabase>();
    QList<Prompts::FileFilter> filters;
    if (auto type = FileTypesDocument::GoboLibrary())
        filters.append({type->Name, FileType::PatternsForFilter(type->Name)});
    const QString chosen = Prompts::instance().OpenFile(
        QStringLiteral("Select a Gobo Library"), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), filters);
    if (!chosen.isEmpty() && QFileInfo::exists(chosen))
        source->SetDatabaseFile(chosen);
    // Covers a cancelled prompt as well as a file that is gone: in both cases no file was set
    // above, and the method ends without a message.
    if (source->DatabaseFile().isEmpty() || !QFileInfo::exists(source->DatabaseFile())) {
        source->Close();
        return;
    }
    const QString eol = fw::EndOfLine();
    if (!source->Connect()) {
        message(QStringLiteral("Import Gobo - Database Error: ") + QString::number(source->ErrorCode()) + eol + eol
                + source->ErrorMessage());
        source->Close();
        return;
    }
    // The chosen file belongs to the user: nothing through this connection may write it.
    source->SQLExecute(QStringLiteral("PRAGMA query_only = 1"));
    RecordSetPtr rs = source->SQLSelect(QStringLiteral("SELECT * FROM VersionInfo WHERE rowID = 1"));
    // A missing table, row or column all end in the same null pointer, so a file that is no gobo
    // library is refused with one message.
    DatabaseField* versionField = rs && rs->RecordCount() > 0 ? rs->Field(QStringLiteral("GoboDatabaseVersion")) : nullptr;
    if (!versionField) {
        message(QStringLiteral("Unable to get Gobo Database version."));
        source->Close();
        return;
    }
    // The number is read before the record set is closed, because the field was obtained from that
    // record set.
    const int64_t version = versionField->IntegerValue();
    rs->Close();
    // Only an equal version is merged. Rows are copied by column name, and a missing column would
    // read as empty instead of failing, so an unequal version is refused before any row is
    // touched.
    if (version < LibraryDBSchema::kGoboDatabaseVersion) {
        message(QStringLiteral("Gobo Library created with an earlier software version.") + eol
                + QStringLiteral("It is not possible to use this database."));
    } else if (version > LibraryDBSchema::kGoboDatabaseVersion) {
        message(QStringLiteral("Gobo Library created with an newer software version.") + eol
                + QStringLiteral("It is not possible to use this database."));
    } else {
        ProcessImportGoboDatabase(source);
        if (refreshLibraryList)
            refreshLibraryList();
    }
    source->Close();
}

void ProcessImportGoboDatabase(const std::shared_ptr<SQLiteDatabase>& source)
{
    if (!source)
        throw NilObjectException(QStringLiteral("App.ProcessImportGoboDatabase"));
    auto library = requireGoboDB("App.ProcessImportGoboDatabase");
    // A gobo the file replaces is written under a fresh UUID: a gobo step's
    // undo or redo, saving under the UUID the row had, would find no row and
    // store the gobo a second time.
    const CommandHistory::OutsideRoad outside(library, {kLibraryTable});
    RecordSetPtr rows = source->SQLSelect(QStringLiteral("SELECT * FROM GoboLib"));
    if (!found(rows))
        return;
    int added = 0;
    // Both flags live outside the loop, so an answer given for all gobos decides the later
    // conflicts without a dialog.
    bool applyToAll = false;
    bool leaveUnchanged = false;
    for (; !rows->AfterLastRow(); rows->MoveNext()) {
        // The library is asked anew for each row, so gobos inserted earlier in this run count too.
        // If the file holds the same manufacturer and first reference twice, the second row is
        // compared with the copy of the first and not inserted again.
        RecordSetPtr match = SelectLibraryMatches(*library, *rows);
        QString error;
        if (!found(match)) {
            if (insertCopy(*library, kLibraryTable, *rows, error))
                ++added;
            else
                message(error);
            continue;
        }
        // Only the first match is compared and, if need be, rewritten; further matching rows stay
        // as they are.
        if (sameTimeStamp(*match, *rows))
            continue;
        if (!applyToAll) {
            // Answer 1 replaces this gobo and 2 keeps it; 3 replaces this and all later ones; 4
            // and 5 keep them all. Any other result keeps this gobo and asks again at the next
            // conflict. After a 3, for example, `applyToAll` is true and `leaveUnchanged` false,
            // so each later conflict goes straight to the rewrite.
            switch (ILibraryConflictDialogs::instance().ShowImportGoboConflictDialog(*match, *rows)) {
            case 1:
                leaveUnchanged = false;
                applyToAll = false;
                break;
            case 2:
                leaveUnchanged = true;
                applyToAll = false;
                break;
            case 3:
                leaveUnchanged = false;
                applyToAll = true;
                break;
            case 4:
            case 5:
                leaveUnchanged = true;
                applyToAll = true;
                break;
            default:
                leaveUnchanged = true;
                applyToAll = false;
                break;
            }
        }
        // A refused write is shown and the loop goes on with the next gobo. Replaced gobos are not
        // counted, so the closing message tells only of new ones.
        if (!leaveUnchanged && !rewriteRow(*library, kLibraryTable, rowIDOf(*match), *rows, FullCopyColumns(), true, error))
            message(error);
    }
    reportAdded(added);
}

// ---- the show's copies ------------------------------------------------------------------

void AddGoboToShowDB(ILibraryExchangeDocument& doc, const QString& manufacturer, const QString& reference, bool rewrite)
{
    if (manufacturer.isEmpty() || reference.isEmpty())
        return;
    // The body runs as a lambda, so a `return` inside it ends only the lambda and the method
    // finishes through RenameFailures.
    RenameFailures("windMain.AddGoboToShowDB", [&] {
        auto library = requireGoboDB("windMain.AddGoboToShowDB");
        auto show = requireShowDB(doc, "windMain.AddGoboToShowDB");
        RecordSetPtr libraryRows = SelectLibraryGobosForItem(*library, manufacturer, reference);
        if (!found(libraryRows))
            return;
        // One reference can name several library rows. Without `rewrite`, each row that has no
        // copy yet is inserted; with it, rows are inserted until one with a copy turns up.
        for (; !libraryRows->AfterLastRow(); libraryRows->MoveNext()) {
            RecordSetPtr copies = SelectShowCopies(*show, manufacturer, *libraryRows);
            QString error;
            if (found(copies)) {
                if (!rewrite)
                    continue;
                // The first copy found is rewritten, and that ends the whole call, also when the
                // database refused it. The show is marked as changed only after a successful
                // write.
                if (rewriteRow(*show, kShowTable, rowIDOf(*copies), *libraryRows, FullCopyColumns(), true, error))
                    doc.MakeShowDocumentDirty();
                else
                    message(error);
                return;
            }
            if (insertCopy(*show, kShowTable, *libraryRows, error))
                doc.MakeShowDocumentDirty();
            else
                message(error);
        }
    });
}

void ProcessShowGoboDatabase(ILibraryExchangeDocument& doc)
{
    auto library = requireGoboDB("windMain.ProcessShowGoboDatabase");
    auto show = requireShowDB(doc, "windMain.ProcessShowGoboDatabase");
    bool applyToAll = false;
    bool takeLibrary = false;
    bool leaveUnchanged = false;
    int added = 0;
    RecordSetPtr rows = show->SQLSelect(QStringLiteral("SELECT * FROM Gobo_GoboLib"));
    if (!found(rows))
        return;
    for (; !rows->AfterLastRow(); rows->MoveNext()) {
        // Here the show's row is the one looked up, and the library supplies the counterpart. A
        // gobo the library lacks is added to it without asking.
        RecordSetPtr match = SelectLibraryMatches(*library, *rows);
        if (!found(match)) {
            QString error;
            if (insertCopy(*library, kLibraryTable, *rows, error))
                ++added;
            else
                message(error);
            continue;
        }
        if (sameTimeStamp(*match, *rows))
            continue;
        if (!applyToAll) {
            // Answer 1 writes the show's version into the library, and 2 writes the library's
            // version into the show. Answers 3 and 4 do the same for all later conflicts, and 5
            // leaves all of them alone. Cases 1 and 2 need not reset `applyToAll`, since the
            // dialog is shown only while it is false.
            switch (ILibraryConflictDialogs::instance().ShowShowGoboConflictDialog(*match, *rows)) {
            case 1:
                takeLibrary = false;
                leaveUnchanged = false;
                break;
            case 2:
                takeLibrary = true;
                leaveUnchanged = false;
                break;
            case 3:
                applyToAll = true;
                takeLibrary = false;
                leaveUnchanged = false;
                break;
            case 4:
                applyToAll = true;
                takeLibrary = true;
                leaveUnchanged = false;
                break;
            case 5:
                applyToAll = true;
                leaveUnchanged = true;
                break;
            default:
                applyToAll = false;
                leaveUnchanged = true;
                break;
            }
        }
        // This test comes before the direction is looked at, so `takeLibrary` may hold an old
        // value when the answer was to leave the gobo unchanged.
        if (leaveUnchanged)
            continue;
        if (takeLibrary) {
            // The show counts as changed once its copy was written, also when the
            // database refused it.
            rewriteInTransaction(show, kShowTable, rowIDOf(*rows), *match, true);
            doc.MakeShowDocumentDirty();
        } else {
            // This direction changes only the library, so the show is not marked as changed.
            rewriteInTransaction(library, kLibraryTable, rowIDOf(*match), *rows, false);
        }
    }
    reportAdded(added);
}

void UpdateGoboInShowDB(ILibraryExchangeDocument& doc, const QString& manufacturer, const QString& reference)
{
    auto library = requireGoboDB("windMain.UpdateGoboInShowDB");
    auto show = requireShowDB(doc, "windMain.UpdateGoboInShowDB");
    RecordSetPtr libraryRow = SelectEditedLibraryGobo(*library, manufacturer, reference);
    if (!found(libraryRow))
        return;
    RecordSetPtr showRow = SelectShowCopiesToRefresh(*show, manufacturer, *libraryRow);
    if (!found(showRow))
        return;
    QString error;
    // Only the first matching copy is refreshed. It keeps its UUID, as the row remains the same
    // entry with newer contents, whereas the full rewrites above give a new one.
    if (rewriteRow(*show, kShowTable, rowIDOf(*showRow), *libraryRow, RefreshColumns(), false, error))
        doc.MakeShowDocumentDirty();
    else
        message(error);
}

void CopyGobosForLoadToShowDB(ILibraryExchangeDocument& doc, const CWheelLoad* load)
{
    if (!load)
        return;
    RenameFailures("windMain.CopyGobosForLoadToShowDB", [&] {
        using Getter = QString (CWheelLoad::*)(int64_t, int64_t) const;
        struct Wheel {
            int64_t count;
            Getter man;
            Getter id;
            int wheel;
        };
        // Pairs each of the nine wheels with its position count and the two getters that read it.
        // The last number is the wheel within its kind: the second colour wheel uses the colour
        // getters with wheel 2.
        const Wheel wheels[]
            = {{load->GoboLoad_Wh1_NumPositions, &CWheelLoad::GetGoboManufacturer, &CWheelLoad::GetGoboID, 1},
               {load->GoboLoad_Wh2_NumPositions, &CWheelLoad::GetGoboManufacturer, &CWheelLoad::GetGoboID, 2},
               {load->GoboLoad_Wh3_NumPositions, &CWheelLoad::GetGoboManufacturer, &CWheelLoad::GetGoboID, 3},
               {load->ColourLoad_Wh1_NumPositions, &CWheelLoad::GetColourManufacturer, &CWheelLoad::GetColourID, 1},
               {load->ColourLoad_Wh2_NumPositions, &CWheelLoad::GetColourManufacturer, &CWheelLoad::GetColourID, 2},
               {load->ColourLoad_Wh3_NumPositions, &CWheelLoad::GetColourManufacturer, &CWheelLoad::GetColourID, 3},
               {load->EffectLoad_Wh1_NumPositions, &CWheelLoad::GetEffectManufacturer, &CWheelLoad::GetEffectID, 1},
               {load->EffectLoad_Wh2_NumPositions, &CWheelLoad::GetEffectManufacturer, &CWheelLoad::GetEffectID, 2},
               {load->EffectLoad_Wh3_NumPositions, &CWheelLoad::GetEffectManufacturer, &CWheelLoad::GetEffectID, 3}};
        for (const Wheel& w : wheels) {
            // Positions count from 1, and the count itself is included. A wheel with a count of 0
            // is passed over.
            for (int64_t pos = 1; pos <= w.count; ++pos) {
                const QString man = (load->*w.man)(pos, w.wheel);
                const QString id = (load->*w.id)(pos, w.wheel);
                // A position needs both names to point at a library entry. `rewrite` is false, so
                // a copy the show already holds is not overwritten by loading a wheel.
                if (!man.isEmpty() && !id.isEmpty())
                    AddGoboToShowDB(doc, man, id, false);
            }
        }
    });
}

bool CopyLoadFromProfileToShow(ILibraryExchangeDocument& doc, const QString& libraryLoadUUID, const QString& loadName, bool)
{
    return RenameFailures("windMain.CopyLoadFromProfileToShow", [&] {
        auto profileDB = ProfileDBTools::ProfileDB();
        if (!profileDB)
            throw NilObjectException(QStringLiteral("windMain.CopyLoadFromProfileToShow"));
        auto show = requireShowDB(doc, "windMain.CopyLoadFromProfileToShow");
        CWheelLoad load(libraryLoadUUID, profileDB, QStringLiteral("WheelLoad"));
        const QString eol = fw::EndOfLine();
        if (load.Error() || load.IsNew()) {
            // Nothing was read: saving would insert an empty load under the given name.
            message(QStringLiteral("Unable to create wheel load entry.") + eol
                    + (load.Error() ? load.ErrorMessage() : QStringLiteral("The wheel load was not found in the library.")));
            return false;
        }
        // The order counts: the record read from the library is first directed to the show and
        // made new, and only then named and saved. Saving earlier would aim at the library's own
        // entry.
        load.ChangeDatabase(show, QStringLiteral("WheelLoad"));
        load.MakeNew();
        load.WheelLoad_Name = loadName;
        load.Save();
        if (load.Error()) {
            message(QStringLiteral("Unable to create wheel load entry.") + eol + load.ErrorMessage());
            return false;
        }
        // The gobos follow only once the load itself is stored, so a failed save brings none into
        // the show. A gobo the database refuses gives its own message but does not turn the result
        // into False.
        CopyGobosForLoadToShowDB(doc, &load);
        doc.MakeShowDocumentDirty();
        return true;
    });
}

void RemoveUnusedGobosFromShowGoboDatabase(ILibraryExchangeDocument& doc)
{
    auto show = requireShowDB(doc, "windMain.RemoveUnusedGobosFromShowGoboDatabase");
    const QString sql = QStringLiteral("SELECT * FROM Gobo_GoboLib");
    RecordSetPtr gobos = show->SQLSelect(sql);
    if (show->Error())
        ShowDBQuery::LogSelectError(*show, sql);
    if (!found(gobos))
        return;
    // The keys are taken first, so deleting an entry never disturbs the walk.
    QStringList goboUUIDs;
    for (; !gobos->AfterLastRow(); gobos->MoveNext())
        goboUUIDs << gobos->FieldText(QStringLiteral("UUID"));
    gobos->Close();

    // Every load of the show counts, read once: nothing here changes them.
    std::vector<std::unique_ptr<CWheelLoad>> loads;
    // Both tables have to be read before anything is deleted. A gobo used only by a load in the
    // second one would otherwise look unused.
    for (const QString& table : {QStringLiteral("WheelLoad"), QStringLiteral("Profile_WheelLoad")}) {
        RecordSetPtr rs = show->SQLSelect(QStringLiteral("SELECT * FROM ") + table);
        if (!rs)
            return; // which gobos are in use cannot be told: delete none of them
        // Filled from their rows: a load without a UUID still keeps its gobos.
        for (auto& load : ShowDBQuery::RecordsFromRows<CWheelLoad>(rs, show, table))
            loads.push_back(std::move(load));
    }

    // An entry that no load uses is deleted, each by itself, and its line is written
    // whether or not the deletion went, but for a deletion that another program's
    // read of the file held back past the busy wait: the entry is still there,
    // and the refusal is logged instead. A row without a UUID loads as an empty
    // entry, which nothing uses and whose deletion does nothing.
    for (const QString& uuid : goboUUIDs) {
        CGobo gobo(uuid, show, kShowTable);
        bool used = false;
        // The assignment inside the condition is intended: `used` keeps the result after the loop
        // stops at the first load that needs the gobo. If the show has no loads, it stays false
        // and the entry is deleted.
        for (const auto& load : loads)
            if ((used = IsGoboUsedByLoad(*load, gobo)))
                break;
        if (used)
            continue;
        gobo.Delete();
        if (gobo.Error() && show->Refused()) {
            modAppGlobals::WriteDebugLog(QStringLiteral("Database Commit Error : ") + gobo.ErrorMessage(), true);
            continue;
        }
        modAppGlobals::WriteDebugLog(QStringLiteral("RemoveUnusedGobosFromShowGoboDatabase - Removed Unused Gobo from show : ")
                                         + gobo.Manufacturer + QLatin1Char(' ') + gobo.Title,
                                     true);
    }
}

} // namespace GoboLibraryExchange
