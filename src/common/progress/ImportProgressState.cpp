/*
 * Every text is copied in or out under the one mutex, so a reader on another thread gets a whole
 * string, though lines fetched one after another may come from different updates.
 */
#include "common/progress/ImportProgressState.h"

#include "platform/text/FwText.h"

void ImportProgressState::SetLine1(const QString& text)
{
    std::lock_guard lock(mMutex);
    mLine1 = text;
}

void ImportProgressState::SetLine2(const QString& text)
{
    std::lock_guard lock(mMutex);
    mLine2 = text;
}

void ImportProgressState::SetLine3(const QString& text)
{
    std::lock_guard lock(mMutex);
    mLine3 = text;
}

QString ImportProgressState::Line1() const
{
    std::lock_guard lock(mMutex);
    return mLine1;
}

QString ImportProgressState::Line2() const
{
    std::lock_guard lock(mMutex);
    return mLine2;
}

QString ImportProgressState::Line3() const
{
    std::lock_guard lock(mMutex);
    return mLine3;
}

void ImportProgressState::LogText(const QString& text)
{
    std::lock_guard lock(mMutex);
    // An empty text still adds its line end and so leaves a blank line in the log.
    mLogText += text + fw::EndOfLine();
}

QString ImportProgressState::LogTextSoFar() const
{
    std::lock_guard lock(mMutex);
    return mLogText;
}
