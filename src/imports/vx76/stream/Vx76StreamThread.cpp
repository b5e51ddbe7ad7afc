/*
 * Runs a streaming pass on its worker thread, turns whatever it throws into a stored error and
 * raises the finished flag last.
 */
#include "imports/vx76/stream/Vx76StreamThread.h"

#include "imports/vx76/stream/Vx76StreamFile.h"

int64_t Vx76StreamThread::GetProgressPercent() const { return Vx76StreamFile::Percent(mBytePosition.load(), mFileSize.load()); }

QString Vx76StreamThread::ErrorMessage() const
{
    std::lock_guard lock(mMutex);
    return mErrorMessage;
}

void Vx76StreamThread::fail(const QString& message)
{
    {
        std::lock_guard lock(mMutex);
        mErrorMessage = message;
    }
    // The text is stored before the flag, so whoever sees Error() true finds the message already
    // in place.
    mError.store(true);
}

void Vx76StreamThread::prepare(const QString& path)
{
    mXMLFile = path;
    mThreadFinished.store(false);
}

void Vx76StreamThread::Run()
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
