/*
 * Reads one Vx76 export on a worker thread and gathers what its handler finds in mResult, which
 * ProcessFile empties before each run.
 */
#include "imports/vx76/stream/thrdXMLAnalysis.h"

#include "imports/vx76/XMLReaderPlus.h"
#include "imports/vx76/stream/Vx76StreamFile.h"
#include "imports/vx76/stream/Vx76XML_AnalysisHandlers.h"
#include "platform/runtime/OrvException.h"

#include <QFile>

thrdXMLAnalysis::~thrdXMLAnalysis()
{
    // Set before the wait, so that it ends at the next chunk, not at the file's end.
    CancelAnalysis();
    StopAndWait();
}

void thrdXMLAnalysis::ProcessFile(const QString& path)
{
    prepare(path);
    // A cancel left from an earlier run would stop this one before its first chunk.
    mCancelThread.store(false);
    mResult = Vx76AnalysisResult();
    Start();
}

void thrdXMLAnalysis::Run_XMLReaderChunks()
{
    if (mXMLFile.isEmpty()) {
        fail(QStringLiteral("Open file failed."));
        return;
    }
    QFile file(mXMLFile);
    if (!file.open(QIODevice::ReadOnly))
        throw IOException(file.errorString(), int(file.error()));
    mFileSize.store(uint64_t(std::max<qint64>(0, file.size())));
    XMLReaderPlus reader;
    reader.Handler = std::make_shared<Vx76XML_AnalysisDefaultHandler>(mResult);
    Vx76StreamFile::Feed(file, reader, false, mCancelThread, mBytePosition, {}, {});
    reader.Handler.reset();
}
