#include "imports/ma2/thrdImportMA2Frame.h"

#include "common/modAppGlobals.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteRow.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/ma2/MA2ImportProgress.h"
#include "imports/ma2/MA2ParseSession.h"
#include "platform/files/XmlDoc.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kSeparator = QStringLiteral("----------------------------------");

} // namespace

thrdImportMA2Frame::thrdImportMA2Frame(modMA2::MA2ParseSession& session, DocContext ctx, modMA2::MA2ImportProgress* progress)
    : mSession(session), mCtx(std::move(ctx)), mProgress(progress)
{}

thrdImportMA2Frame::~thrdImportMA2Frame() { StopAndWait(); }

void thrdImportMA2Frame::ProcessFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        mThreadFinished.store(true);
        return;
    }
    mFile = path;
    if (!Start())
        mThreadFinished.store(true);
}

QString thrdImportMA2Frame::DisplayName() const { return QFileInfo(mFile).fileName(); }

void thrdImportMA2Frame::SetProgressTextLine1(const QString& text)
{
    if (mProgress)
        mProgress->state.SetLine1(text);
}

void thrdImportMA2Frame::SetProgressTextLine2(const QString& text)
{
    if (mProgress)
        mProgress->state.SetLine2(text);
}

void thrdImportMA2Frame::SetProgressTextLine3(const QString& text)
{
    if (mProgress)
        mProgress->state.SetLine3(text);
}

void thrdImportMA2Frame::SetProgressMaximum(int64_t maximum)
{
    if (mProgress)
        mProgress->SetProgressMaximum(maximum);
}

void thrdImportMA2Frame::SetProgressValue(int64_t value)
{
    if (mProgress)
        mProgress->SetProgressValue(value);
}

void thrdImportMA2Frame::LogCountText(const QString& text)
{
    // A count waits with rows a refused commit of the file kept.
    for (const QString& line : mKept.CountLine(text))
        LogText(line);
}

void thrdImportMA2Frame::HoldRemovalLines(const QStringList& lines)
{
    for (const QString& line : lines)
        holdRemovalLine(line);
}

void thrdImportMA2Frame::holdRemovalLine(const QString& text)
{
    if (mProgress)
        mRemovalLines.emplace_back(mProgress->LineCount(), text);
}

void thrdImportMA2Frame::tellRemovalLines(bool removed)
{
    const auto held = std::exchange(mRemovalLines, {});
    if (!removed || !mProgress)
        return;
    // Each line told shifts the places of those after it by one.
    size_t shift = 0;
    for (const auto& [at, text] : held)
        mProgress->InsertLines(at + shift++, {{text, false}});
}

void thrdImportMA2Frame::LogText(const QString& text, bool isError)
{
    if (mProgress)
        mProgress->LogText(text, isError);
}

modMA2::ParseStatus thrdImportMA2Frame::ParseFile(const QByteArray& bytes) { return Parse(XmlDoc::DecodeBytes(bytes)); }

void thrdImportMA2Frame::removeConflicting(const QString& table, const QString& conflictLine, const QString& errorPrefix,
                                           const QString& where, const QVariantList& values, const QString& select,
                                           const std::function<void()>& alongside)
{
    if (mRemovalRefused)
        return;
    const QString from = QStringLiteral(" FROM ") + SQLiteDatabase::QuoteIdentifier(table)
                         + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    const QString test = select.isEmpty() ? QStringLiteral("SELECT 1") + from + QStringLiteral(" LIMIT 1") : select;
    auto query = mCtx.db->Prepare(test);
    auto found = query ? query->SQLSelect(values) : nullptr;
    if (!found)
        ShowDBQuery::LogSelectError(*mCtx.db, test);
    if (!found || found->RecordCount() == 0) {
        if (alongside)
            deferRemoval(
                [alongside](QStringList&, QString&) {
                    alongside();
                    return true;
                },
                errorPrefix);
        return;
    }
    holdRemovalLine(conflictLine);
    NoteReplacesRows();
    const QString sql = QStringLiteral("DELETE") + from;
    deferRemoval(
        [this, alongside, sql, values](QStringList&, QString& error) {
            if (alongside)
                alongside();
            auto remove = mCtx.db->Prepare(sql);
            if (remove && remove->SQLExecute(values))
                return true;
            error = mCtx.db->ErrorMessage();
            return false;
        },
        errorPrefix);
}

bool thrdImportMA2Frame::deferRemoval(const ReplacedKinds::Removal& removal, const QString& errorPrefix)
{
    QString error;
    if (mKinds.Defer(Kind(), removal, error))
        return true;
    mRemovalErrorPrefix = errorPrefix;
    mRemovalRefusal = error;
    mRemovalRefused = true;
    return false;
}

bool thrdImportMA2Frame::replaceStep()
{
    if (ReplacesInSave())
        return true;
    // Nothing is removed here: the removal waits for the first row of the
    // file's kind the show takes, so a kind it takes none of keeps its rows.
    RemoveReplaced();
    if (!mRemovalRefused)
        return true;
    LogText(mRemovalErrorPrefix + mRemovalRefusal, true);
    KeepFileOut(mRemovalRefusal);
    return false;
}

bool thrdImportMA2Frame::tableOpen(const SQLiteTransaction& table) { return table.IsOpen(); }

void thrdImportMA2Frame::KeepFileOut(const QString& reason)
{
    LogText(QStringLiteral("ERROR - ") + ConsoleDataOps::FileKeptOutText(), true);
    mKeptOutReason = reason;
    KeepOut();
}

bool thrdImportMA2Frame::storeConsole()
{
    if (ConsoleDataOps::StoreConsoleWithRows(mCtx, mKept, mShowFileName, mConsoleRefusal))
        return true;
    LogText(QStringLiteral("ERROR - ") + ConsoleDataOps::ConsoleKeptOutText(), true);
    LogText(QStringLiteral("ERROR - ") + mConsoleRefusal, true);
    return false;
}

QString thrdImportMA2Frame::saveRow(const std::function<bool()>& save, const std::function<QString()>& recordError)
{
    // A record saved on its own, outside a table's transaction, while the
    // show does not hold the run's console yet, goes in a level of its own
    // with the console.
    if (mKept.MarkPending() && !mCtx.db->TransactionOwnedByThisThread()) {
        bool saved = false;
        const auto landed = mKept.WriteRow(mCtx.db, QStringLiteral("a row saved on its own"), [&] { return saved = save(); });
        if (!saved)
            return recordError();
        return landed == KeptImportRows::Landed::Lost ? mKept.Refusal() : QString();
    }
    return save() ? QString() : recordError();
}

void thrdImportMA2Frame::showFileNamed(const QString& name)
{
    // Before the file's first stored rows the name joins the console they go
    // in with; after them it is written as a step of its own.
    if (!mKept.MarkPending()) {
        ConsoleDataOps::SetProductionInfoLastImportedFileName(mCtx, name, &mKept);
        return;
    }
    mShowFileName = name;
    mConsoleRefused = mConsoleRefused || !storeConsole();
}

KeptImportRows::Landed thrdImportMA2Frame::commitTable(SQLiteTransaction& transaction, const QString& errorPrefix,
                                                       const QString& step, QStringList* errors, CueRowsUnit* unit, int64_t rows)
{
    // Not begun: its rows went in one by one, each told on its own.
    if (!transaction.Began())
        return KeptImportRows::Landed::Stored;
    const KeptImportRows::Landed landed
        = unit ? unit->Commit(transaction, step, rows) : mKept.Commit(transaction, *mCtx.db, step, rows);
    if (landed == KeptImportRows::Landed::Stored)
        return landed;
    if (errors)
        *errors << errorPrefix + mKept.Refusal();
    else
        LogText(errorPrefix + mKept.Refusal(), true);
    return landed;
}

KeptImportRows::Landed thrdImportMA2Frame::commitKindTable(SQLiteTransaction& transaction, bool anyRowSaved,
                                                           const QString& errorPrefix, const QString& step, int64_t rows)
{
    if (anyRowSaved)
        return commitTable(transaction, errorPrefix, step, nullptr, nullptr, rows);
    if (transaction.IsOpen())
        transaction.Rollback();
    return KeptImportRows::Landed::Lost;
}

void thrdImportMA2Frame::Run()
{
    // The show file the file's "Info" names goes in with the run's rows.
    mSession.SetShowFileTarget([this](const QString& name) { showFileNamed(name); });
    try {
        if (mFile.isEmpty() || !QFileInfo::exists(mFile)) {
            mSession.SetShowFileTarget({});
            mThreadFinished.store(true);
            return;
        }
        const QString name = DisplayName();
        SetProgressTextLine2(QStringLiteral("Importing file..."));
        LogText(kSeparator);
        LogText(ImportingLine(name));
        bool keptOut = !storeConsole() || (RemovesBeforeOpening() && !replaceStep());
        QByteArray bytes;
        if (!keptOut) {
            QFile file(mFile);
            if (!QFileInfo(mFile).isFile() || !file.open(QIODevice::ReadOnly))
                throw IOException(QStringLiteral("Could not open ") + mFile);
            bytes = file.readAll();
            file.close();
            keptOut = !RemovesBeforeOpening() && !replaceStep();
        }
        mKeptOut.store(keptOut);
        if (!keptOut) {
            // A text that is no XML even without its control characters parses
            // to nothing: what it replaces is gone all the same, and nothing is saved.
            ParseFile(bytes);
            keptOut = mConsoleRefused;
            mKeptOut.store(keptOut);
        }
        if (!keptOut) {
            const int64_t count = Save();
            mStored.store(true);
            if (!mCancelThread.load() || LogsCountWhenCancelled())
                LogCountLines(count);
        }
        Clear();
    } catch (const std::exception& e) {
        LogText(FailureLine(), true);
        modAppGlobals::WriteDebugLog(ClassName() + QStringLiteral(".Run: ") + QString::fromUtf8(e.what()), true);
        mFailed.store(true);
        try {
            Clear();
        } catch (...) {
        }
    }
    mSession.SetShowFileTarget({});
    const bool keptOut = mKeptOut.load();
    // The waiting removals of what the file brought no row of go in before
    // the run's last commit, so they go in, or are taken back, with its rows;
    // a file that brought rows the show took none of removes nothing.
    mKinds.End(!keptOut && !mKinds.TookNone());
    const QStringList refused = EndGrandMAKeptRows(mKept, *mCtx.db);
    for (const QString& text : mKept.TakeStoredLines())
        LogText(text);
    for (const QString& text : refused)
        LogText(text, true);
    // The steps whose refused commit a later one stored: their error lines
    // would otherwise stand for rows the show holds.
    if (const QString storedLater = mKept.StoredLaterText(); !storedLater.isEmpty())
        LogText(storedLater);
    endFile();
    // Every commit of the file refused and taken back, or every row: none of it went in.
    if (mKept.StoredNothing() || mKinds.TookNone())
        mKeptOut.store(true);
    // A row saved in a commit that was then taken back is not in the show.
    mSavedRows.store(mRowsSaved > 0 && !mKept.StoredNothing());
    mStoredRows.store(mKept.StoredSome());
    mThreadFinished.store(true);
}

void thrdImportMA2Frame::endFile()
{
    // A file kept out before its conflict step has been told as such; a
    // removal the show refused is told with the lines that asked for it.
    // Named in a box that tells several files, a file kept out too.
    mEnd.file = DisplayName();
    if (!mKeptOutReason.isEmpty() || !mConsoleRefusal.isEmpty()) {
        tellRemovalLines(!mKeptOutReason.isEmpty());
        return;
    }
    ImportRunEnd end = ImportRunEnd::Of(mKept, &mKinds);
    // Every row refused, every commit, or the rows taken back by the class
    // (cue lists whose cue data the show took none of): the show holds none
    // of the file, and what it replaces keeps its rows.
    const bool brought = mKinds.TookNone() || !mKept.Lost().isEmpty() || end.refusedRows > 0;
    const bool heldNone = brought && (mRowsSaved == 0 || !mKept.StoredSome());
    if (heldNone && mReplacesRows && !end.keptKinds.contains(Kind()))
        end.keptKinds.prepend(Kind());
    if (end.reason.isEmpty() && (heldNone || !end.IsEmpty()))
        end.reason = !mKept.Refusal().isEmpty() ? mKept.Refusal() : mKinds.Refusal();
    end.file = mEnd.file;
    end.nothingStored = heldNone;
    mEnd = end;
    mNothingStored.store(heldNone);
    // A line that names a removal stands only where the removal went in.
    tellRemovalLines(!heldNone && !end.keptKinds.contains(Kind()) && !end.unremovedKinds.contains(Kind()));
    // The log says what the run's box says: a run of which the show holds
    // nothing is told as such, not by the kinds it keeps.
    if (heldNone) {
        LogText(QStringLiteral("ERROR - ") + ConsoleDataOps::NothingStoredText(), true);
        return;
    }
    for (const QString& line : end.Lines())
        LogText(QStringLiteral("ERROR - ") + line, true);
}
