#include "imports/vx76/stream/thrdXMLAnalysis.h"

#include "imports/vx76/XMLReaderPlus.h"
#include "imports/vx76/stream/Vx76StreamFile.h"
#include "imports/vx76/stream/Vx76XML_AnalysisHandlers.h"
#include "platform/OrvException.h"

#include <QFile>

thrdXMLAnalysis::~thrdXMLAnalysis()
{
    CancelAnalysis();
    StopAndWait();
}

void thrdXMLAnalysis::ProcessFile(const QString& path)
{
    mXMLFile = path;
    mThreadFinished.store(false);
    mCancelThread.store(false);
    mResult = Vx76AnalysisResult();
    Start();
}

int64_t thrdXMLAnalysis::GetProgressPercent() const { return Vx76StreamFile::Percent(mBytePosition.load(), mFileSize.load()); }

QString thrdXMLAnalysis::ErrorMessage() const
{
    std::lock_guard lock(mMutex);
    return mErrorMessage;
}

void thrdXMLAnalysis::fail(const QString& message)
{
    {
        std::lock_guard lock(mMutex);
        mErrorMessage = message;
    }
    mError.store(true);
}

void thrdXMLAnalysis::Run()
{
    try {
        Run_XMLReaderChunks();
    } catch (const std::exception& e) {
        fail(Vx76StreamFile::FailureText(e));
    } catch (...) {
        fail(QStringLiteral("Unknown failure"));
    }
    mThreadFinished.store(true, std::memory_order_release);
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
    reader.LowerCaseNames = true;
    reader.Handler = std::make_shared<Vx76XML_AnalysisDefaultHandler>(mResult);
    Vx76StreamFile::Feed(file, reader, false, mCancelThread, mBytePosition, {});
    reader.Handler.reset();
}
