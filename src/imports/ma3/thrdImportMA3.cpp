#include "imports/ma3/thrdImportMA3.h"

#include "common/modAppGlobals.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ma3/MA3XML_DefaultHandler.h"
#include "imports/ma3/MA3_XML.h"
#include "imports/vx76/XMLReaderPlus.h"
#include "platform/text/FwText.h"

#include <QFile>
#include <QFileInfo>

thrdImportMA3::thrdImportMA3(MA3ImportContext ctx)
    : mCtx(std::move(ctx)),
      mKinds(mCtx.doc.db, mCtx.kept, [this](const QString&, const QStringList& lines) { mCtx.removalLines += lines; })
{
    mCtx.kinds = &mKinds;
}

thrdImportMA3::~thrdImportMA3()
{
    // A thread released mid-file stops before its next chunk.
    CancelImport();
    StopAndWait();
}

bool thrdImportMA3::Replaces(const QString& kind, const ReplacedKinds::Removal& removal, QString& error, QStringList* lines)
{
    if (!mCtx.doc.db) {
        error = QStringLiteral("No show document.");
        return false;
    }
    return mKinds.Defer(kind, removal, error, lines);
}

void thrdImportMA3::ProcessFile(const QString& path)
{
    mXMLFile = path;
    mThreadFinished.store(false);
    mCancelImport.store(false);
    Start();
}

int64_t thrdImportMA3::GetProgressPercent() const
{
    const uint64_t size = mFileSize.load();
    return size > 0 ? int64_t(double(mBytePosition.load()) / double(size) * 100.0) : 0;
}

QString thrdImportMA3::ErrorMessage() const
{
    std::lock_guard lock(mMutex);
    return mErrorMessage;
}

void thrdImportMA3::fail(const QString& message)
{
    {
        std::lock_guard lock(mMutex);
        mErrorMessage = message;
    }
    mError.store(true);
}

void thrdImportMA3::Run()
{
    try {
        Run_XMLReaderChunks();
    } catch (const std::exception& e) {
        // Nothing the parse raises may leave the dialog waiting.
        mUncaught.store(true);
        fail(ExceptionTypeName(e) + QStringLiteral(" - ") + ExceptionMessage(e));
    } catch (...) {
        mUncaught.store(true);
        fail(QStringLiteral("Unknown failure"));
    }
    // What still waits of refused commits goes in now, or is told as lost.
    if (mCtx.doc.db) {
        endReplacedKinds();
        const QStringList refused = EndGrandMAKeptRows(mCtx.kept, *mCtx.doc.db);
        for (const QString& text : mCtx.kept.TakeStoredLines())
            mCtx.LogText(text);
        for (const QString& text : refused)
            mCtx.LogError(text);
        // Beside the commit error lines it answers, a log of errors only included.
        if (const QString storedLater = mCtx.kept.StoredLaterText(); !storedLater.isEmpty())
            mCtx.LogError(storedLater);
        endRun(!refused.isEmpty());
    }
    mThreadFinished.store(true, std::memory_order_release);
}

void thrdImportMA3::endReplacedKinds()
{
    // A file cut short by a failure or a cancel before its object was saved
    // brought no row, and replaces nothing: the show keeps the old rows.
    const bool readWhole = !mError.load();
    mKinds.End(readWhole && !mKinds.TookNone());
    // A removal that went in here is told with its level.
    mCtx.TellRemovalLines();
}

void thrdImportMA3::endRun(bool keptRowsLost)
{
    if (!mConsoleRefusal.isEmpty())
        return;
    const QString refusal = mCtx.kept.NothingStoredReason();
    if (!refusal.isEmpty() || mKinds.TookNone()) {
        mNothingStored = true;
        mNothingStoredReason = refusal.isEmpty() ? mKinds.Refusal() : refusal;
        // The kept rows' end said it, from the step on whose commit was refused.
        if (!keptRowsLost)
            mCtx.LogError(QStringLiteral("ERROR - ") + ConsoleDataOps::NothingStoredText());
        return;
    }
    mRunEnd = ImportRunEnd::Of(mCtx.kept, &mKinds);
    for (const QString& line : mRunEnd.Lines())
        mCtx.LogError(QStringLiteral("ERROR - ") + line);
}

void thrdImportMA3::Run_XMLReaderChunks()
{
    if (mXMLFile.isEmpty()) {
        fail(QStringLiteral("Open file failed."));
        return;
    }
    mFileSize.store(uint64_t(std::max<qint64>(0, QFileInfo(mXMLFile).size())));
    // The show becomes a grandMA3 show with the file's first stored rows; a
    // show that will not take the console keeps the file out.
    if (mCtx.doc.db) {
        if (!ConsoleDataOps::StoreConsoleWithRows(mCtx.doc, mCtx.kept, std::nullopt, mConsoleRefusal)) {
            mCtx.LogError(QStringLiteral("ERROR - ") + ConsoleDataOps::ConsoleKeptOutText());
            mCtx.LogError(QStringLiteral("ERROR - ") + mConsoleRefusal);
            return;
        }
    }
    if (mCtx.progress) {
        mCtx.progress->SetProgressMaximum(100);
        mCtx.progress->SetProgressValue(0);
        mCtx.progress->SetLine2(QStringLiteral("Parsing XML file."));
    }
    XMLReaderPlus reader;
    reader.Handler = std::make_shared<MA3XML_DefaultHandler>(QFileInfo(mXMLFile).fileName(), &mCtx);
    try {
        QFile file(mXMLFile);
        if (!file.open(QIODevice::ReadOnly))
            throw IOException(file.errorString(), int(file.error()));
        MA3_XML::ChunkRewriter rewriter;
        while (!file.atEnd()) {
            if (mCancelImport.load()) {
                fail(QStringLiteral("Import Cancelled. Show document will contain incomplete consoles data."));
                break;
            }
            const QByteArray chunk = file.read(MA3_XML::kChunkBytes);
            if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
                throw IOException(file.errorString(), int(file.error()));
            // The reader is never told that the input has ended: a file that ends
            // inside its root keeps what was saved up to there, without a failure.
            reader.Parse(rewriter.Feed(chunk, file.atEnd()), false);
            mBytePosition.store(uint64_t(file.pos()));
            if (mCtx.progress)
                mCtx.progress->SetProgressValue(GetProgressPercent());
        }
    } catch (const XmlReaderException& e) {
        const QString number = QStringLiteral("XmlReaderException - Error Number = ") + QString::number(e.errorNumber());
        const QString message = QStringLiteral("XmlReaderException - Message = ") + e.message();
        const QString line = QStringLiteral("XmlReaderException - Current Line Number = ") + QString::number(e.LineNumber());
        modAppGlobals::WriteDebugLog(number, true);
        modAppGlobals::WriteDebugLog(message, true);
        modAppGlobals::WriteDebugLog(line, true);
        fail(number + fw::EndOfLine() + message + fw::EndOfLine() + line + fw::EndOfLine());
    } catch (const OrvException& e) {
        if (e.kind() == OrvException::Kind::NilObject)
            fail(QStringLiteral("NilObjectException - ") + QString::number(e.errorNumber()) + " " + e.message());
        else if (e.kind() == OrvException::Kind::IO)
            fail(QStringLiteral("IOException - ") + QString::number(e.errorNumber()) + " " + e.message());
        else
            throw; // not a reading failure: Run reports it as one the run could not handle
    }
    reader.Handler.reset();
}
