#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <utility>

class FwPicture;

// The column values of one row to insert (SQLiteDatabase::InsertRecord): exactly the
// columns set here are written, each value bound.
class DatabaseRecord {
public:
    void Column(const QString& name, const QString& value);
    void IntegerColumn(const QString& name, int64_t value);
    void Int64Column(const QString& name, int64_t value) { IntegerColumn(name, value); }
    void DoubleColumn(const QString& name, double value);
    void BooleanColumn(const QString& name, bool value);
    void BlobColumn(const QString& name, const QByteArray& value);
    void PictureColumn(const QString& name, const FwPicture& value);
    void NullColumn(const QString& name);

    int FieldCount() const { return int(mColumns.size()); }
    const QList<std::pair<QString, QVariant>>& Columns() const { return mColumns; }

private:
    void set(const QString& name, QVariant value);
    QList<std::pair<QString, QVariant>> mColumns;
};
