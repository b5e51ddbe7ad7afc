/*
 * Serves a table's rows to a forward walk from a small cache of pages. Field asks current() for
 * the walk's row, which looks it up once per row through pageFor; that finds the page in the list
 * or selects it from the database. The row pointer kept between fields points into a cached page,
 * so pages may be dropped only when the walk has moved to another row.
 */
#include "common/diagnostics/DbaseViewerSource.h"

#include "common/diagnostics/IDiagnosticsHost.h"

DbaseViewerSource::DbaseViewerSource(std::shared_ptr<IDiagnosticsDatabase> db, QString quotedTable, int64_t count,
                                     QStringList columns, std::vector<QStringList> firstPage)
    : mDb(std::move(db)), mTable(std::move(quotedTable)), mCount(count), mColumns(std::move(columns))
{
    // Kept as page 0 even when it came empty, so rows 0 to 255 cause no select while it stays in
    // the list.
    mPages.push_front(Page{0, std::move(firstPage)});
}

QString DbaseViewerSource::PageSQL(const QString& quotedTable, int64_t offset)
{
    return QStringLiteral("SELECT * FROM ") + quotedTable + QStringLiteral(" LIMIT ") + QString::number(kPageRows)
           + QStringLiteral(" OFFSET ") + QString::number(offset);
}

QString DbaseViewerSource::QuoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

const DbaseViewerSource::Page* DbaseViewerSource::pageFor(int64_t row) const
{
    // Rounds down to the page start: row 300 gives 300 / 256 * 256 = 256, and current() then takes
    // index 44 of that page.
    const int64_t first = row / kPageRows * kPageRows;
    for (auto it = mPages.begin(); it != mPages.end(); ++it)
        if (it->first == first) {
            // Splicing moves the list node without copying, so the rows stay where they are in
            // memory.
            mPages.splice(mPages.begin(), mPages, it);
            return &mPages.front();
        }
    if (!mDb)
        return nullptr;
    IDiagnosticsDatabase::Result page = mDb->Select(PageSQL(mTable, first));
    // Counted before the result is checked, so failed reads count too.
    ++mPagesRead;
    if (!page.ok)
        return nullptr;
    mPages.push_front(Page{first, std::move(page.rows)});
    while (mPages.size() > kPagesKept)
        mPages.pop_back();
    return &mPages.front();
}

const QStringList* DbaseViewerSource::current() const
{
    // One page read per row the walk stops on, also when that read fails.
    if (mCurrentRow == mRow)
        return mCurrent;
    mCurrentRow = mRow;
    mCurrent = nullptr;
    if (EndOfRows())
        return nullptr;
    if (const Page* page = pageFor(mRow)) {
        const size_t index = size_t(mRow - page->first);
        if (index < page->rows.size())
            mCurrent = &page->rows[index];
    }
    return mCurrent;
}

QVariant DbaseViewerSource::Field(int64_t column) const
{
    const QStringList* row = current();
    if (!row || column < 0 || column >= row->size())
        return {};
    return row->at(column);
}
