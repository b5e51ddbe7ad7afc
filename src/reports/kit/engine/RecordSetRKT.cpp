/*
 * Reads a whole query result into memory, then serves it by row position and case-folded column
 * name. Select gathers the names and rows and hands them to the constructor, which builds the
 * index that Field looks names up in. The position starts on the first row, so a caller reads
 * before it calls MoveNext.
 */
#include "reports/kit/engine/RecordSetRKT.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/engine/ReportPictures.h"

// QHash::insert replaces the value of an existing key, so walking backwards leaves the lowest
// index: for columns ID, Name, id the key "id" ends at 0.
RecordSetRKT::RecordSetRKT(QStringList columns, std::vector<std::vector<QVariant>> rows)
    : mColumns(std::move(columns)), mRows(std::move(rows))
{
    // The first column of a name answers Field.
    for (int i = int(mColumns.size()) - 1; i >= 0; --i)
        mIndex.insert(mColumns[i].toCaseFolded(), i);
}

std::shared_ptr<RecordSetRKT> RecordSetRKT::Select(SQLiteDatabase& db, const QString& sql,
                                                   const QHash<QString, QSize>& pictureColumns,
                                                   const std::function<void()>& checkpoint, QString& error)
{
    QStringList columns;
    std::vector<QSize> boxes;
    std::vector<std::vector<QVariant>> rows;
    const bool ok = db.SelectEachGuarded(sql, {}, [&](const SQLiteRow& row) {
        if (checkpoint)
            checkpoint();
        // Names and boxes are taken from the first row only and run in parallel, one box per
        // column. A column that is no picture column gets a default QSize, which is invalid, and
        // so takes the plain branch below.
        if (columns.isEmpty() && row.ColumnCount() > 0) {
            for (int i = 0; i < row.ColumnCount(); ++i) {
                columns << row.ColumnName(i);
                boxes.push_back(pictureColumns.value(row.ColumnName(i).toCaseFolded()));
            }
        }
        std::vector<QVariant> values;
        values.reserve(size_t(row.ColumnCount()));
        for (int i = 0; i < row.ColumnCount(); ++i) {
            if (boxes[size_t(i)].isValid() && !row.IsNull(i)) {
                // A photo far larger than its box is decoded at the box's size
                // here, so the rows never hold the originals.
                const FwPicture picture = ReportPictures::Decode(row.Blob(i), boxes[size_t(i)]);
                values.push_back(picture.isNull() ? QVariant() : QVariant(picture.bytes()));
            } else {
                values.push_back(row.Value(i));
            }
        }
        rows.push_back(std::move(values));
        return true;
    });
    // Rows read before the failure are dropped, so a caller does not get a partial set.
    if (!ok) {
        error = db.ErrorMessage();
        return nullptr;
    }
    return std::make_shared<RecordSetRKT>(std::move(columns), std::move(rows));
}

int RecordSetRKT::columnIndex(const QString& name) const { return mIndex.value(name.toCaseFolded(), -1); }

QVariant RecordSetRKT::Field(const QString& name) const
{
    // A query that gave no row told no columns either: every name reads as nothing.
    if (mColumns.isEmpty() && mRows.empty())
        return {};
    // The name is checked before the position, so an unknown column raises even past the last row.
    const int column = columnIndex(name);
    if (column < 0)
        throw NilObjectException(QStringLiteral("RecordSetRKT.Field"));
    if (AfterLastRow())
        return {};
    return mRows[mRow][size_t(column)];
}

Dictionary RecordSetRKT::CurrentValues() const
{
    Dictionary values;
    for (int i = 0; i < mColumns.size(); ++i)
        values.SetValue(mColumns[i], AfterLastRow() ? QVariant() : mRows[mRow][size_t(i)]);
    return values;
}
