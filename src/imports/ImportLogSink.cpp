/*
 * Keeps the log as one growing string under a mutex, and folds a run's collected lines into
 * entries cut at each error line.
 */
#include "imports/ImportLogSink.h"

#include "platform/text/FwText.h"

void ImportLogSink::LogText(const QString& text, bool isError)
{
    if (!isError && mLogOnlyErrors.load())
        return;
    std::lock_guard guard(mMutex);
    mText += text + fw::EndOfLine();
}

void ImportLogSink::LogCollected(const std::vector<ImportLogLine>& lines)
{
    QString ordinary;
    bool open = false;
    // Lines a, b, error E, c become the entries "a, b", "E" and "c"; the last carries one more
    // line end. With no lines, or an error last, the closing entry is a bare line end.
    for (const ImportLogLine& line : lines) {
        if (line.isError) {
            if (open)
                LogText(ordinary, false);
            ordinary.clear();
            open = false;
            LogText(line.text, true);
            continue;
        }
        // The flag, not the text's length, tells whether a line is waiting, so an empty line still
        // counts as one.
        if (open)
            ordinary += fw::EndOfLine();
        ordinary += line.text;
        open = true;
    }
    // The one entry's own line end, after its last line's.
    LogText(open ? ordinary + fw::EndOfLine() : QString(), false);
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
