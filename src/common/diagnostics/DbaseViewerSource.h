#pragma once

#include "common/listsheet/IListRowSource.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class IDiagnosticsDatabase;

// The rows of one table for the database viewer's list, read a page at a
// time as the list draws them (LIMIT/OFFSET in the table's scan order), so
// a table of a million rows costs the pages on screen, never the whole
// table. A few pages are kept; a page that fails to read leaves its rows
// unread. Main thread.
class DbaseViewerSource : public IListRowSource {
public:
    static constexpr int64_t kPageRows = 256;
    static constexpr size_t kPagesKept = 4;

    // `quotedTable` is the table's name already quoted as an identifier;
    // `count` its row count; `firstPage` the rows from 0 (may be empty).
    DbaseViewerSource(std::shared_ptr<IDiagnosticsDatabase> db, QString quotedTable, int64_t count, QStringList columns,
                      std::vector<QStringList> firstPage);

    // The page statement: up to kPageRows rows from `offset`.
    static QString PageSQL(const QString& quotedTable, int64_t offset);
    // A name as an SQL identifier: in double quotes, each one inside doubled.
    static QString QuoteIdentifier(const QString& name);

    const QStringList& Columns() const { return mColumns; }
    // Pages read so far, the first included (tests).
    int64_t PagesRead() const { return mPagesRead; }

    int64_t RecordCount() const override { return mCount; }
    void MoveFirst() override { mRow = 0; }
    void MoveNext() override
    {
        if (mRow < mCount)
            ++mRow;
    }
    bool EndOfRows() const override { return mRow >= mCount; }
    int64_t FieldCount() const override { return mColumns.size(); }
    QVariant Field(int64_t column) const override;

private:
    struct Page {
        int64_t first = 0;
        std::vector<QStringList> rows;
    };
    // The page holding that row, read when it is not kept; null when its read fails.
    const Page* pageFor(int64_t row) const;

    std::shared_ptr<IDiagnosticsDatabase> mDb;
    QString mTable;
    int64_t mCount;
    QStringList mColumns;
    // The fields of the walk's row, its page read on the first field asked;
    // null past the end or when that read failed.
    const QStringList* current() const;

    int64_t mRow = 0;
    mutable std::list<Page> mPages; // most recently used first
    mutable int64_t mPagesRead = 1;
    mutable int64_t mCurrentRow = -1;
    mutable const QStringList* mCurrent = nullptr;
};
