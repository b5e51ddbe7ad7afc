/*
 * Collects named values for one insert in a list that keeps the order in which the names were
 * first set. The typed setters all end in set(), which holds one entry per name.
 */
#include "db/DatabaseRecord.h"

#include "platform/graphics/FwPicture.h"

void DatabaseRecord::set(const QString& name, QVariant value)
{
    // Names match without regard to case, as in SQLite. Setting "Name" and then "NAME" leaves one
    // entry, still spelled "Name", with the second value.
    for (auto& c : mColumns)
        if (c.first.compare(name, Qt::CaseInsensitive) == 0) {
            c.second = std::move(value);
            return;
        }
    mColumns.append({name, std::move(value)});
}

// A null string is stored as empty text; NullColumn is the way to ask for NULL.
void DatabaseRecord::Column(const QString& name, const QString& value) { set(name, value.isNull() ? QStringLiteral("") : value); }

void DatabaseRecord::IntegerColumn(const QString& name, int64_t value) { set(name, QVariant::fromValue<qint64>(value)); }
void DatabaseRecord::DoubleColumn(const QString& name, double value) { set(name, value); }
void DatabaseRecord::BooleanColumn(const QString& name, bool value) { set(name, QVariant::fromValue<qint64>(value ? 1 : 0)); }

void DatabaseRecord::BlobColumn(const QString& name, const QByteArray& value)
{
    set(name, value.isNull() ? QByteArray("") : value);
}

void DatabaseRecord::PictureColumn(const QString& name, const FwPicture& value) { BlobColumn(name, value.bytes()); }
void DatabaseRecord::NullColumn(const QString& name) { set(name, QVariant()); }
