/*
 * Takes a transcript text apart by searching for the prefix and, where a digit follows it,
 * collecting the digits and dots behind it as the cue number. Both results are worked out in the
 * constructor and again when the prefix changes, so the getters just return stored text.
 */
#include "imports/cuetext/CInqScribeComment.h"

#include "platform/text/FwText.h"

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isCueCharacter(QChar c) { return isDigit(c) || c == QLatin1Char('.'); }

} // namespace

CInqScribeComment::CInqScribeComment(const QString& comment, const QString& prefix)
    : mBaseComment(comment), mCuePrefixCharacter(prefix)
{
    ProcessString();
}

void CInqScribeComment::SetCuePrefixCharacter(const QString& prefix)
{
    mCuePrefixCharacter = prefix;
    // CopyCueCharacters appends to the cue text, so a number left from the former prefix would end
    // up in front of the new one.
    mCueString.clear();
    mCommentString.clear();
    ProcessString();
}

void CInqScribeComment::ProcessString()
{
    // Positions count from 1, as the prefix search gives them.
    const int64_t length = mBaseComment.size();
    int64_t p = mCuePrefixCharacter.isEmpty() ? 0 : fw::InStr(mBaseComment, mCuePrefixCharacter);
    while (p > 0 && p <= length) {
        ++p;
        if (p <= length && isDigit(mBaseComment[p - 1]))
            p = CopyCueCharacters(p);
        else
            p = p > length ? 0 : fw::InStr(p, mBaseComment, mCuePrefixCharacter);
    }
    // Without a cue number the text is kept as it came, not even trimmed.
    if (mCueString.isEmpty()) {
        mCommentString = mBaseComment;
        return;
    }
    mCommentString = fw::Trim(fw::Replace(mBaseComment, mCuePrefixCharacter + mCueString, QString()));
}

int64_t CInqScribeComment::CopyCueCharacters(int64_t position)
{
    const int64_t length = mBaseComment.size();
    for (;;) {
        const QChar c = mBaseComment[position - 1];
        const bool taken = isCueCharacter(c);
        if (taken)
            mCueString += c;
        ++position;
        if (!taken || position > length)
            return position;
    }
}
