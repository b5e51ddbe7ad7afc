#include "imports/ma2/thrdImportMA2Frame.h"

#include "common/modAppGlobals.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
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

void thrdImportMA2Frame::LogText(const QString& text, bool isError)
{
    if (mProgress)
        mProgress->LogText(text, isError);
}

modMA2::ParseStatus thrdImportMA2Frame::ParseFile(const QByteArray& bytes) { return Parse(XmlDoc::DecodeBytes(bytes)); }

bool thrdImportMA2Frame::tableHasRows(const QString& table)
{
    bool any = false;
    const QString sql = QStringLiteral("SELECT 1 FROM ") + SQLiteDatabase::QuoteIdentifier(table) + QStringLiteral(" LIMIT 1");
    const bool ok = mCtx.db->SelectEach(sql, {}, [&](const SQLiteRow&) {
        any = true;
        return false;
    });
    if (!ok) {
        ShowDBQuery::LogSelectError(*mCtx.db, sql);
        throw DatabaseException(mCtx.db->ErrorMessage());
    }
    return any;
}

void thrdImportMA2Frame::deleteAllRows(const QString& table, const QString& errorPrefix)
{
    if (!mCtx.db->SQLExecute(QStringLiteral("DELETE FROM ") + SQLiteDatabase::QuoteIdentifier(table)))
        throw DatabaseException(
            (errorPrefix.isEmpty() ? QStringLiteral("ERROR - DELETE FROM ") + table + QStringLiteral(" : ") : errorPrefix)
            + mCtx.db->ErrorMessage());
}

void thrdImportMA2Frame::requireOpenTransaction()
{
    if (!mCtx.db->TransactionOwnedByThisThread())
        throw DatabaseException(QStringLiteral("ERROR - The database ended the import's transaction: ")
                                + mCtx.db->ErrorMessage());
}

void thrdImportMA2Frame::Run()
{
    try {
        if (mFile.isEmpty() || !QFileInfo::exists(mFile)) {
            mThreadFinished.store(true);
            return;
        }
        const QString name = DisplayName();
        SetProgressTextLine2(QStringLiteral("Importing file..."));
        LogText(kSeparator);
        LogText(ImportingLine(name));
        QFile file(mFile);
        if (!QFileInfo(mFile).isFile() || !file.open(QIODevice::ReadOnly))
            throw IOException(QStringLiteral("Could not open ") + mFile);
        const QByteArray bytes = StreamsFile() ? QByteArray() : file.readAll();
        file.close();
        mSession.BeginParse(name);
        mSession.SetDeferProductionInfo(true);
        int64_t count = 0;
        bool saved = false;
        if (StreamsFile()) {
            try {
                SQLiteTransaction transaction(mCtx.db);
                if (!transaction.Began())
                    throw DatabaseException(QStringLiteral("ERROR - Could not begin the import: ") + mCtx.db->ErrorMessage());
                if (ParseFileStreamed(mFile) != modMA2::ParseStatus::Unreadable) {
                    mSession.FlushProductionInfo();
                    count = Save();
                    if (!transaction.Commit())
                        throw DatabaseException(QStringLiteral("ERROR - Could not commit the import: ")
                                                + mCtx.db->ErrorMessage());
                    saved = true;
                    mStored.store(true);
                }
            } catch (const DatabaseException& e) {
                // The guard has rolled the file's writes back: the old rows stand.
                LogText(e.message(), true);
                count = 0;
            }
        } else if (ParseFile(bytes) != modMA2::ParseStatus::Unreadable) {
            try {
                SQLiteTransaction transaction(mCtx.db);
                if (!transaction.Began())
                    throw DatabaseException(QStringLiteral("ERROR - Could not begin the import: ") + mCtx.db->ErrorMessage());
                mSession.FlushProductionInfo();
                requireOpenTransaction();
                count = Save();
                if (!transaction.Commit())
                    throw DatabaseException(QStringLiteral("ERROR - Could not commit the import: ") + mCtx.db->ErrorMessage());
                saved = true;
                mStored.store(true);
            } catch (const DatabaseException& e) {
                // The guard has rolled the file's writes back: the old rows stand.
                LogText(e.message(), true);
                count = 0;
            }
        }
        if (!mCancelThread.load() || LogsCountWhenCancelled())
            LogCountLines(count, saved);
        mSession.SetDeferProductionInfo(false);
        Clear();
    } catch (const std::exception& e) {
        mSession.SetDeferProductionInfo(false);
        LogText(FailureLine(), true);
        modAppGlobals::WriteDebugLog(ClassName() + QStringLiteral(".Run: ") + QString::fromUtf8(e.what()), true);
        mFailed.store(true);
        try {
            Clear();
        } catch (...) {
        }
    }
    mThreadFinished.store(true);
}
