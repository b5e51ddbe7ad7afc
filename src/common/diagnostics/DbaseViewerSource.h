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
    bool ReadRow(int64_t n) override;
    int64_t FieldCount() const override { return mColumns.size(); }
    QVariant Field(int64_t column) const override;

private:
    struct Page {
        int64_t first = 0;
        std::vector<QStringList> rows;
    };
    const Page* pageFor(int64_t row);

    std::shared_ptr<IDiagnosticsDatabase> mDb;
    QString mTable;
    int64_t mCount;
    QStringList mColumns;
    std::list<Page> mPages; // most recently used first
    const QStringList* mCurrent = nullptr;
    int64_t mPagesRead = 1;
};
