#include "imports/ImportLogSink.h"

#include "platform/text/FwText.h"

void ImportLogSink::LogText(const QString& text, bool isError)
{
    if (!isError && mLogOnlyErrors.load())
        return;
    std::lock_guard guard(mMutex);
    mText += text + fw::EndOfLine();
}

QString ImportLogSink::Text() const
{
    std::lock_guard guard(mMutex);
    return mText;
}

QString ImportLogSink::TakeText()
{
    std::lock_guard guard(mMutex);
    QString text;
    text.swap(mText);
    return text;
}
