#pragma once

#include "db/DatabaseField.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class SQLiteDatabase;
struct RecordSetColumns;
struct sqlite3_stmt;

// The rows of one select, read fully when the select ran (so no statement stays open
// and no lock is held while the caller walks them). A row can be edited and written
// back, or deleted, by the integer primary key (rowID) of the table its columns come
// from; a set without that column refuses Update with an error.
class RecordSet {
public:
    ~RecordSet();
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;

    int64_t RecordCount() const { return int64_t(mRowCount); }
    int ColumnCount() const;
    // The framework's end test (EOF is a C macro, hence the name).
    bool AfterLastRow() const { return mRow >= mRowCount; }
    void MoveNext();
    void MovePrevious();
    void MoveFirst();
    int64_t CurrentRow() const { return int64_t(mRow); } // from 0
    void Close();

    // The current row's column of that name (letter case ignored); null when the set has none.
    DatabaseField* Field(const QString& name);
    // That column's text in the current row; empty when the set has no such column.
    QString FieldText(const QString& name);
    // Column by position, counting from 1 as the framework does; null when out of range.
    DatabaseField* IdxField(int index);
    QString ColumnName(int index) const; // from 1
    // The result layout (names, source columns), shared by every set of one statement.
    const std::shared_ptr<const RecordSetColumns>& Columns() const { return mColumns; }

    // Editing the current row; Update writes it (or deletes it) and sets the
    // connection's error state for the calling thread.
    void Edit();
    void DeleteRecord();
    bool Update();

private:
    friend class SQLiteDatabase;
    friend class SQLitePreparedStatement;
    friend class DatabaseField;

    struct Cell {
        uint8_t type = 0;  // SQLITE_INTEGER .. SQLITE_NULL; 0 only while unset
        uint32_t size = 0; // bytes of text or blob
        union {
            int64_t i;
            double d;
            uint64_t offset; // into mArena
        };
        Cell() : i(0) {}
    };

    explicit RecordSet(std::weak_ptr<SQLiteDatabase> db);
    void setColumns(std::shared_ptr<const RecordSetColumns> cols);
    void appendRow(sqlite3_stmt* stmt);
    const Cell* cell(int column) const;
    QVariant cellValue(const Cell& c) const;
    // A text cell of that column as a string; short values met before in the set come
    // back as the same shared string, so records loaded from it share them too.
    QString textValue(const Cell& c, int column) const;
    void setCell(Cell& c, const QVariant& v);
    void rewriteCurrentRow(const std::vector<std::pair<int, QVariant>>& changes);
    void setPending(int column, const QVariant& v);

    std::weak_ptr<SQLiteDatabase> mDb;
    std::shared_ptr<const RecordSetColumns> mColumns;
    std::vector<DatabaseField> mFields;
    // Rows are packed: only non-NULL values take a cell, found through a bitmap per row,
    // so a wide row with few values (cue data uses a fifth of its columns) stays small.
    struct RowIndex {
        uint64_t cellStart;
        uint32_t cellCount;
    };
    std::vector<RowIndex> mRows;
    std::vector<uint64_t> mNonNull; // mWordsPerRow words per row
    size_t mWordsPerRow = 0;
    std::vector<Cell> mCells;
    std::vector<char> mArena;
    size_t mRowCount = 0;
    size_t mRow = 0;
    bool mEditing = false;
    bool mDeletePending = false;
    std::vector<std::pair<int, QVariant>> mPending;
    // Short texts already read, by column (keys are copies of the stored bytes).
    mutable std::vector<QHash<QByteArray, QString>> mTextPools;
    mutable size_t mPooledTexts = 0;
};
