/*
 * Fills a text document from RTF in a single pass over the bytes. The reader keeps a stack of
 * formatting states: an opening brace copies the top one, control words change it and a closing
 * brace drops it, so a change lasts only as long as its group. Visible characters go through
 * text(), which inserts them at the cursor in the format of the top state. Font names are gathered
 * while the font table is read, so the table must come before the text that uses it.
 */
#include "platform/files/RtfReader.h"

#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace {

// The formatting in force within one group. Sizes are in half-points, so 24 is 12 points; font -1
// means that none has been chosen.
struct State {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;
    int font = -1;
    Qt::Alignment align = Qt::AlignLeft;
    bool skip = false;      // inside a destination we do not show
    bool fontTable = false; // inside \fonttbl
};

class Reader {
public:
    // The bytes are held by reference and must outlive the reader.
    Reader(const QByteArray& in, QTextDocument* doc) : mIn(in), mCursor(doc) {}

    void run()
    {
        std::vector<State> stack{State{}};
        bool firstBlock = true;
        QString pendingFontName;
        int pendingFontNumber = -1;
        while (mPos < mIn.size()) {
            const char c = mIn[mPos];
            State& s = stack.back();
            if (c == '{') {
                ++mPos;
                // Pushing may move the states in memory, so `s` must not be used after this; the
                // code below asks for stack.back() again.
                stack.push_back(s);
                // A group that opens with \* is an optional destination and is skipped whole,
                // since groups inside it copy the flag. The star itself is consumed on a later
                // pass.
                if (mPos + 1 < mIn.size() && mIn[mPos] == '\\' && mIn[mPos + 1] == '*')
                    stack.back().skip = true;
                continue;
            }
            if (c == '}') {
                ++mPos;
                // An entry such as {\f0\fswiss Arial;} is complete at its closing brace: font 0
                // becomes "Arial". Resetting the number keeps the table's own closing brace from
                // storing it again.
                if (stack.back().fontTable && pendingFontNumber >= 0) {
                    mFonts.insert(pendingFontNumber, pendingFontName.trimmed());
                    pendingFontNumber = -1;
                    pendingFontName.clear();
                }
                // The bottom state is never dropped, so a surplus closing brace does no harm and
                // stack.back() stays valid.
                if (stack.size() > 1)
                    stack.pop_back();
                continue;
            }
            if (c == '\\') {
                ++mPos;
                if (mPos >= mIn.size())
                    break;
                const char n = mIn[mPos];
                if (n == '\\' || n == '{' || n == '}') {
                    ++mPos;
                    text(stack.back(), QString(QLatin1Char(n)), firstBlock);
                    continue;
                }
                if (n == '\'') {
                    // Two hex digits give one Latin-1 character: \'e9 is 233, "é". The step of 3
                    // passes the apostrophe and both digits; digits that do not parse yield no
                    // text.
                    const QByteArray hex = mIn.mid(mPos + 1, 2);
                    mPos += 3;
                    bool ok = false;
                    const int code = hex.toInt(&ok, 16);
                    if (ok)
                        text(stack.back(), QString::fromLatin1(QByteArray(1, char(code))), firstBlock);
                    continue;
                }
                if (n == '*') {
                    ++mPos;
                    stack.back().skip = true;
                    continue;
                }
                if (!std::isalpha(static_cast<unsigned char>(n))) {
                    ++mPos; // control symbol such as \~ or \-
                    if (n == '~')
                        text(stack.back(), QString(QChar(0xA0)), firstBlock);
                    continue;
                }
                // A control word is letters, then an optional signed number, then at most one
                // space that belongs to the word. "\fs28 Hi" gives "fs" with 28, and the text
                // starts at "H".
                QByteArray word;
                while (mPos < mIn.size() && std::isalpha(static_cast<unsigned char>(mIn[mPos])))
                    word += mIn[mPos++];
                bool hasParam = false;
                int param = 0;
                int sign = 1;
                if (mPos < mIn.size() && mIn[mPos] == '-') {
                    sign = -1;
                    ++mPos;
                }
                while (mPos < mIn.size() && std::isdigit(static_cast<unsigned char>(mIn[mPos]))) {
                    param = param * 10 + (mIn[mPos++] - '0');
                    hasParam = true;
                }
                param *= sign;
                if (mPos < mIn.size() && mIn[mPos] == ' ')
                    ++mPos;
                State& st = stack.back();
                if (word == "fonttbl") {
                    st.fontTable = true;
                } else if (st.fontTable && word == "f") {
                    // In the font table \f says which entry is being defined. This test must come
                    // before the ordinary \f further down, which chooses the font for text.
                    pendingFontNumber = param;
                    pendingFontName.clear();
                } else if (word == "colortbl" || word == "stylesheet" || word == "info" || word == "pict" || word == "header"
                           || word == "footer") {
                    // The flag ends with the group, so text after the closing brace shows again.
                    st.skip = true;
                } else if (word == "par" || word == "line") {
                    if (!st.skip && !st.fontTable)
                        newBlock(st, firstBlock);
                } else if (word == "pard") {
                    st.align = Qt::AlignLeft;
                } else if (word == "plain") {
                    st.bold = st.italic = st.underline = false;
                    st.halfPoints = 24;
                } else if (word == "b") {
                    st.bold = !hasParam || param != 0;
                } else if (word == "i") {
                    st.italic = !hasParam || param != 0;
                } else if (word == "ul") {
                    st.underline = !hasParam || param != 0;
                } else if (word == "ulnone") {
                    st.underline = false;
                } else if (word == "fs") {
                    st.halfPoints = hasParam ? param : 24;
                } else if (word == "f") {
                    st.font = param;
                } else if (word == "qc") {
                    st.align = Qt::AlignHCenter;
                } else if (word == "qr") {
                    st.align = Qt::AlignRight;
                } else if (word == "qj") {
                    st.align = Qt::AlignJustify;
                } else if (word == "ql") {
                    st.align = Qt::AlignLeft;
                } else if (word == "tab") {
                    text(st, QStringLiteral("\t"), firstBlock);
                } else if (word == "u" && hasParam) {
                    // RTF writes the code as a signed 16-bit number, so the upper half comes
                    // negative: -4064 + 65536 = 61472.
                    text(st, QString(QChar(ushort(param < 0 ? param + 65536 : param))), firstBlock);
                    if (mPos < mIn.size() && mIn[mPos] == '?')
                        ++mPos; // the fallback character
                }
                // Words not listed above, such as \rtf1, change nothing, and their number and
                // space are already consumed, so they leave no stray text.
                continue;
            }
            if (c == '\r' || c == '\n') {
                // Line breaks in the source only wrap it; paragraphs come from \par and \line.
                ++mPos;
                continue;
            }
            // Plain text run.
            QByteArray run;
            while (mPos < mIn.size() && mIn[mPos] != '\\' && mIn[mPos] != '{' && mIn[mPos] != '}' && mIn[mPos] != '\r'
                   && mIn[mPos] != '\n')
                run += mIn[mPos++];
            if (stack.back().fontTable) {
                // Appended, because a name may arrive in several runs. The semicolon ends the
                // entry and is not part of the name.
                pendingFontName += QString::fromLatin1(run).remove(QLatin1Char(';'));
                continue;
            }
            text(stack.back(), QString::fromLatin1(run), firstBlock);
        }
    }

private:
    // Alignment belongs to the whole paragraph, so the last one in force when text is inserted or
    // the paragraph ends decides it.
    void applyBlock(const State& s)
    {
        QTextBlockFormat bf = mCursor.blockFormat();
        bf.setAlignment(s.align);
        mCursor.setBlockFormat(bf);
    }

    void newBlock(const State& s, bool& firstBlock)
    {
        // Set before the break, so that a paragraph without text gets its alignment too.
        applyBlock(s);
        mCursor.insertBlock();
        firstBlock = false;
    }

    void text(const State& s, const QString& t, bool& firstBlock)
    {
        if (s.skip || s.fontTable || t.isEmpty())
            return;
        (void)firstBlock;
        applyBlock(s);
        QTextCharFormat f;
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        // The lower bound keeps the size above zero: \fs0 gives 0.5 points, \fs28 gives 14.
        f.setFontPointSize(qMax(1, s.halfPoints) / 2.0);
        // A font number the table does not name leaves the family unset, so the document's default
        // font applies.
        if (mFonts.contains(s.font) && !mFonts.value(s.font).isEmpty())
            f.setFontFamilies({mFonts.value(s.font)});
        mCursor.insertText(t, f);
    }

    const QByteArray& mIn;
    qsizetype mPos = 0;
    QTextCursor mCursor;
    QHash<int, QString> mFonts;
};

} // namespace

bool ReadRtf(const QByteArray& rtf, QTextDocument* document)
{
    // Cleared before the test, so input that is not RTF returns false and leaves the document
    // empty. `document` must not be null.
    document->clear();
    if (!rtf.trimmed().startsWith("{\\rtf"))
        return false;
    Reader r(rtf, document);
    r.run();
    return true;
}
