#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

struct sqlite3_stmt;

// Where a statement's bound texts live as UTF-8 while it runs: blocks kept with
// the statement and reused by each run, so binding a text costs no heap block and
// no copy by SQLite (which gives back a parameter's own buffer at every bind). A
// block never moves while a run binds, so every text bound stays where it was put
// until the next run starts over.
class SQLiteTextArena {
public:
    // Starts a run: what earlier runs wrote may be overwritten.
    void Reset()
    {
        mBlock = 0;
        mUsed = 0;
    }
    // Room for `bytes` bytes that stays put until the next Reset.
    char* Allocate(size_t bytes);

private:
    struct Block {
        std::unique_ptr<char[]> data;
        size_t size = 0;
    };
    std::vector<Block> mBlocks;
    size_t mBlock = 0; // the block being filled
    size_t mUsed = 0;  // bytes used in it
};

// Binds values to the parameters of a statement about to run (positions count from 0).
// A blob bound from a named value (an lvalue) is not copied: that value must stay
// alive, unchanged, until the statement has run. A temporary is copied by SQLite,
// since it is gone before the statement runs. Text is handed to SQLite as UTF-8:
// written into the statement's arena when the binder has one (SQLite reads it in
// place; the caller runs the statement before the arena's next run and rebinds or
// clears every parameter first), otherwise copied by SQLite.
// Values never become SQL text.
class SQLiteBinder {
public:
    enum class Type { Unset, Integer, Double, Text, Blob, Boolean };

    explicit SQLiteBinder(sqlite3_stmt* stmt, SQLiteTextArena* arena = nullptr) : mStmt(stmt), mArena(arena)
    {
        if (mArena)
            mArena->Reset();
    }

    void Null(int index);
    void Integer(int index, int64_t value);
    void Double(int index, double value);
    void Boolean(int index, bool value) { Integer(index, value ? 1 : 0); }
    void Text(int index, const QString& value);
    void Text(int index, QString&& value);
    void Text(int index, const QString&& value) { Text(index, QString(value)); }
    void Blob(int index, const QByteArray& value);
    void Blob(int index, QByteArray&& value);
    void Blob(int index, const QByteArray&& value) { Blob(index, QByteArray(value)); }
    // A variant by its own type (null variant: NULL), or converted to `as`. Copies.
    void Variant(int index, const QVariant& value, Type as = Type::Unset);

    int ParameterCount() const;
    // First SQLite result code that was not OK, 0 when every bind worked.
    int Result() const { return mRc; }
    // Binds NULL to every parameter this binder has not bound, so nothing from the
    // statement's previous run reaches this one.
    void NullUnbound();

private:
    void check(int index, int rc)
    {
        if (rc != 0 && mRc == 0)
            mRc = rc;
        mark(index);
    }
    void mark(int index)
    {
        if (index < 0)
            return;
        const size_t word = size_t(index) / 64;
        if (word < kInlineWords)
            mBound[word] |= uint64_t(1) << (index % 64);
        else
            markWide(word, index);
    }
    void markWide(size_t word, int index);

    static constexpr size_t kInlineWords = 16; // 1,024 parameters without a heap block
    sqlite3_stmt* mStmt;
    SQLiteTextArena* mArena;
    int mRc = 0;
    uint64_t mBound[kInlineWords] = {};
    std::vector<uint64_t> mBoundWide; // words from kInlineWords on
};
