/*
 * Converts C++ and Qt values into SQLite bindings, shifting positions that count from 0 to
 * SQLite's, which count from 1. The typed binders pass their result code through check, which
 * keeps the first failure and sets the position's bit. NullUnbound later reads those bits, so it
 * has to run after the caller's binds and before the step. Text converts UTF-16 either into the
 * statement's arena or into a buffer of the thread, and that choice decides whether SQLite reads
 * in place or copies. Variant picks one of these routes by the requested type, or else by the
 * value's own.
 */
#include "db/SQLiteBinder.h"

#include <QDateTime>
#include <algorithm>
#include <bit>
#include <sqlite3.h>
#include <vector>

namespace {

// The text as UTF-8 at `out` (room for 3 bytes per UTF-16 unit); a lone surrogate
// becomes U+FFFD, as it reads back from SQLite's own conversion. Returns the length.
int writeUtf8(const QString& value, char* out)
{
    const qsizetype n = value.size();
    const char16_t* in = reinterpret_cast<const char16_t*>(value.constData());
    qsizetype i = 0;
    // Leading ASCII is copied one byte per unit; the general loop takes over at the first unit of
    // 0x80 or more.
    for (; i < n && in[i] < 0x80; ++i)
        out[i] = char(in[i]);
    char* o = out + i;
    for (; i < n; ++i) {
        uint32_t c = in[i];
        if (c < 0x80) {
            *o++ = char(c);
        } else if (c < 0x800) {
            *o++ = char(0xC0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3F));
        } else {
            if (c >= 0xD800 && c < 0xE000) {
                if (c < 0xDC00 && i + 1 < n && in[i + 1] >= 0xDC00 && in[i + 1] < 0xE000) {
                    // Joins a surrogate pair and steps past its second half. For D83D DE00:
                    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as four bytes, which is
                    // within the six reserved for two units.
                    c = 0x10000 + ((c - 0xD800) << 10) + (uint32_t(in[++i]) - 0xDC00);
                    *o++ = char(0xF0 | (c >> 18));
                    *o++ = char(0x80 | ((c >> 12) & 0x3F));
                    *o++ = char(0x80 | ((c >> 6) & 0x3F));
                    *o++ = char(0x80 | (c & 0x3F));
                    continue;
                }
                c = 0xFFFD;
            }
            *o++ = char(0xE0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3F));
            *o++ = char(0x80 | (c & 0x3F));
        }
    }
    return int(o - out);
}

// Without an arena: a buffer of the calling thread that the next call reuses
// (SQLite copies the text before the call returns).
const char* utf8Of(const QString& value, int& length)
{
    // Grows to the longest text the thread has converted this way and is not shrunk.
    thread_local std::vector<char> buffer(256);
    const size_t need = size_t(value.size()) * 3 + 1;
    if (buffer.size() < need)
        buffer.resize(need);
    length = writeUtf8(value, buffer.data());
    return buffer.data();
}

constexpr size_t kArenaFirstBlock = 1024;
constexpr size_t kArenaBlock = 64 * 1024;
// Counted in UTF-16 units, not bytes: the longest text admitted asks for 16384 * 3 + 1 = 49153
// bytes, which still fits a full-sized block.
constexpr qsizetype kArenaLongest = 16 * 1024;

} // namespace

void SQLiteBinder::Null(int index) { check(index, sqlite3_bind_null(mStmt, index + 1)); }

void SQLiteBinder::Integer(int index, int64_t value) { check(index, sqlite3_bind_int64(mStmt, index + 1, value)); }

void SQLiteBinder::Double(int index, double value) { check(index, sqlite3_bind_double(mStmt, index + 1, value)); }

char* SQLiteTextArena::Allocate(size_t bytes)
{
    // A block too full for the request is left for good until Reset, even if a later, shorter text
    // would fit. With 901 bytes used of a first block of 1024, another 901 do not fit, so a second
    // block of 2048 is made.
    while (mBlock < mBlocks.size() && mBlocks[mBlock].size - mUsed < bytes) {
        ++mBlock;
        mUsed = 0;
    }
    if (mBlock == mBlocks.size()) {
        // Most statements bind a few short texts: blocks start small and double, so
        // the many statements a connection keeps cost little memory each.
        const size_t grown = mBlocks.empty() ? kArenaFirstBlock : std::min(mBlocks.back().size * 2, kArenaBlock);
        const size_t size = std::max(bytes, grown);
        // Growing the vector moves only the owning pointers, so addresses already handed to SQLite
        // stay valid.
        mBlocks.push_back({std::make_unique<char[]>(size), size});
    }
    char* at = mBlocks[mBlock].data.get() + mUsed;
    mUsed += bytes;
    return at;
}

void SQLiteBinder::Text(int index, const QString& value)
{
    // Most of a wide row's texts are empty: they need neither room nor conversion.
    if (value.isEmpty()) {
        // A null QString lands here too and is stored as empty text, not NULL.
        check(index, sqlite3_bind_text(mStmt, index + 1, "", 0, SQLITE_STATIC));
        return;
    }
    // A long text goes the copying way: the arena keeps its blocks for the statement's life.
    if (mArena && value.size() <= kArenaLongest) {
        char* utf8 = mArena->Allocate(size_t(value.size()) * 3 + 1);
        const int length = writeUtf8(value, utf8);
        // The length is passed explicitly because writeUtf8 writes no terminating zero.
        check(index, sqlite3_bind_text(mStmt, index + 1, utf8, length, SQLITE_STATIC));
        return;
    }
    int length = 0;
    const char* utf8 = utf8Of(value, length);
    // SQLite must copy here, since the next long text on this thread overwrites the buffer.
    check(index, sqlite3_bind_text(mStmt, index + 1, utf8, length, SQLITE_TRANSIENT));
}

// No separate handling is needed for a temporary: both routes have converted the text before
// returning.
void SQLiteBinder::Text(int index, QString&& value) { Text(index, static_cast<const QString&>(value)); }

void SQLiteBinder::markWide(size_t word, int index)
{
    // Requires word >= kInlineWords, or the subtraction wraps. Index 1100 is word 17, so it uses
    // entry 1 here and bit 12.
    if (mBoundWide.size() <= word - kInlineWords)
        mBoundWide.resize(word - kInlineWords + 1, 0);
    mBoundWide[word - kInlineWords] |= uint64_t(1) << (index % 64);
}

void SQLiteBinder::NullUnbound()
{
    // A word at a time: a wide row binds every parameter, and then no bit is missing.
    const int n = sqlite3_bind_parameter_count(mStmt);
    for (int first = 0; first < n; first += 64) {
        const size_t word = size_t(first) / 64;
        const uint64_t bits = word < kInlineWords
                                  ? mBound[word]
                                  : (word - kInlineWords < mBoundWide.size() ? mBoundWide[word - kInlineWords] : 0);
        // The last word may be partial: with 70 parameters the second pass has 6 left and the mask
        // is 0x3F. A full word is handled apart because shifting by 64 is undefined.
        const uint64_t wanted = n - first >= 64 ? ~uint64_t(0) : (uint64_t(1) << (n - first)) - 1;
        // Visits only the missing bits: countr_zero finds the lowest one and missing & (missing -
        // 1) clears it.
        for (uint64_t missing = wanted & ~bits; missing; missing &= missing - 1)
            sqlite3_bind_null(mStmt, first + std::countr_zero(missing) + 1);
    }
}

namespace {

// An empty blob stays a (zero-length) blob, never NULL.
const char kEmptyBlob = 0;

} // namespace

void SQLiteBinder::Blob(int index, const QByteArray& value)
{
    // SQLite binds NULL for a null data pointer, so an empty value passes the address of a real
    // byte with length 0.
    check(index, sqlite3_bind_blob(mStmt, index + 1, value.isEmpty() ? &kEmptyBlob : value.constData(), int(value.size()),
                                   SQLITE_STATIC));
}

void SQLiteBinder::Blob(int index, QByteArray&& value)
{
    check(index, sqlite3_bind_blob(mStmt, index + 1, value.isEmpty() ? &kEmptyBlob : value.constData(), int(value.size()),
                                   SQLITE_TRANSIENT));
}

void SQLiteBinder::Variant(int index, const QVariant& value, Type as)
{
    if (!value.isValid() || value.isNull()) {
        // A null variant of string type becomes empty text even when a number was asked for; only
        // a request for a blob turns it into NULL.
        if (value.typeId() == QMetaType::QString && as != Type::Blob) {
            check(index, sqlite3_bind_text(mStmt, index + 1, "", 0, SQLITE_STATIC));
            return;
        }
        // A null byte array requested as a blob goes on to the Blob case below; the other null
        // values end here as NULL.
        if (value.typeId() != QMetaType::QByteArray || as != Type::Blob) {
            Null(index);
            return;
        }
    }
    switch (as) {
    case Type::Integer: Integer(index, value.toLongLong()); return;
    case Type::Boolean: Integer(index, value.toBool() ? 1 : 0); return;
    case Type::Double: Double(index, value.toDouble()); return;
    case Type::Text: {
        if (value.typeId() == QMetaType::QString) {
            Text(index, value.toString());
            return;
        }
        // The converted bytes are local to this case, so SQLite has to take its own copy.
        const QByteArray utf8 = value.toString().toUtf8();
        check(index, sqlite3_bind_text(mStmt, index + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
        return;
    }
    case Type::Blob: {
        // Anything but a byte array is stored as the UTF-8 of its text form: the integer 12
        // becomes the two bytes "12".
        const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
        check(index, sqlite3_bind_blob(mStmt, index + 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT));
        return;
    }
    // Without a requested type, the value's own type decides in the switch below.
    case Type::Unset: break;
    }
    switch (value.typeId()) {
    case QMetaType::Bool: Integer(index, value.toBool() ? 1 : 0); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort: Integer(index, value.toLongLong()); return;
    case QMetaType::Double:
    case QMetaType::Float: Double(index, value.toDouble()); return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        static const char empty = 0;
        check(index, sqlite3_bind_blob(mStmt, index + 1, bytes.isEmpty() ? &empty : bytes.constData(), int(bytes.size()),
                                       SQLITE_TRANSIENT));
        return;
    }
    case QMetaType::QDateTime: {
        // The text stops at whole seconds; milliseconds and the time zone are not stored.
        const QByteArray utf8 = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        check(index, sqlite3_bind_text(mStmt, index + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
        return;
    }
    case QMetaType::QString: Text(index, value.toString()); return;
    default: {
        // Other types are stored as their text form, which is empty when QVariant has no
        // conversion to a string.
        const QByteArray utf8 = value.toString().toUtf8();
        check(index, sqlite3_bind_text(mStmt, index + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
        return;
    }
    }
}

int SQLiteBinder::ParameterCount() const { return sqlite3_bind_parameter_count(mStmt); }
