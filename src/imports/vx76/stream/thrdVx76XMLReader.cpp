#include "imports/vx76/stream/thrdVx76XMLReader.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "imports/ConsoleDataOps.h"
#include "imports/vx76/XMLReaderPlus.h"
#include "imports/vx76/stream/Vx76StreamFile.h"
#include "imports/vx76/stream/Vx76XML_Handlers.h"
#include "platform/runtime/OrvException.h"

#include <QFile>
#include <optional>

thrdVx76XMLReader::thrdVx76XMLReader(Vx76ImportContext ctx, WriterFactory factory)
    : mCtx(std::move(ctx)), mFactory(std::move(factory))
{}

thrdVx76XMLReader::~thrdVx76XMLReader()
{
    // A thread released mid-file stops before its next chunk and rolls back.
    CancelImport();
    StopAndWait();
}

void thrdVx76XMLReader::ProcessFile(const QString& path, const Vx76ImportOptions& options)
{
    prepare(path);
    mOptions = options;
    mCancelImport.store(false);
    mWriter = mFactory ? mFactory(mCtx, mOptions) : std::make_unique<modVx76StreamImport>(mCtx, mOptions);
    Start();
}

modVx76StreamImport::Counts thrdVx76XMLReader::ImportCounts() const
{
    return mWriter ? mWriter->ImportCounts() : modVx76StreamImport::Counts{};
}

void thrdVx76XMLReader::Run_XMLReaderChunks()
{
    if (mXMLFile.isEmpty() || !mWriter) {
        fail(QStringLiteral("Open file failed."));
        return;
    }
    QFile file(mXMLFile);
    if (!file.open(QIODevice::ReadOnly))
        throw IOException(file.errorString(), int(file.error()));
    mFileSize.store(uint64_t(std::max<qint64>(0, file.size())));
    if (!mCtx.doc.db)
        throw NilObjectException(QStringLiteral("thrdVx76XMLReader - no show database"));

    std::optional<SQLiteTransaction> tx;
    tx.emplace(mCtx.doc.db);
    if (!tx->Began()) {
        fail(QStringLiteral("Database Error : ") + mCtx.doc.db->ErrorMessage());
        return;
    }
    bool completed = false;
    try {
        ConsoleDataOps::SetConsoleDataFormat(mCtx.doc, Vx76ImportContext::kConsoleDataFormat);
        ConsoleDataOps::RequireTransaction(*tx, mCtx.doc, QStringLiteral("Database Error : "));
        mWriter->DeleteData();
        XMLReaderPlus reader;
        reader.LowerCaseNames = true;
        reader.Handler = std::make_shared<Vx76XML_DefaultHandler>(*mWriter);
        const bool whole = Vx76StreamFile::Feed(file, reader, true, mCancelImport, mBytePosition, [this] { chunkParsed(); });
        reader.Handler.reset();
        if (!whole) {
            mCancelled.store(true);
            fail(QStringLiteral("Import Cancelled. The show was left as it was before the import."));
        } else {
            completed = true;
        }
    } catch (...) {
        tx->Rollback();
        tx.reset();
        mWriter->ResetImportCounts();
        throw;
    }
    if (completed && !tx->Commit()) {
        fail(QStringLiteral("Database Commit Error : ") + mCtx.doc.db->ErrorMessage());
        completed = false;
    }
    if (!completed) {
        tx->Rollback();
        mWriter->ResetImportCounts();
        return;
    }
    mVersionInfoSaved.store(mWriter->VersionInfoSaved());
}
