#pragma once

#include <QString>
#include <cstdint>

// A transcript text of an InqScribe export, taken apart: the cue number that
// follows the prefix character ("Q12 Go" with prefix Q: "12") and the rest of
// the text ("Go"). An empty prefix finds no cue number.
class CInqScribeComment {
public:
    CInqScribeComment(const QString& comment, const QString& prefix);

    QString GetCueString() const { return mCueString; }
    QString GetCommentString() const { return mCommentString; }
    void SetCuePrefixCharacter(const QString& prefix);

private:
    void ProcessString();
    int64_t CopyCueCharacters(int64_t position);

    QString mBaseComment;
    QString mCueString;
    QString mCommentString;
    QString mCuePrefixCharacter;
};
