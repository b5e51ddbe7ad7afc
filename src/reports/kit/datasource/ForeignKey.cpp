/*
 * Builds foreign keys from three sources (a stored JSON object, a result row, or an arrow text)
 * and writes them back to JSON. The stored form and the arrow text bring their own Name, while a
 * row has none, so that path ends in CreateName. Helpers turn a missing column or separator into
 * an exception, so a half-read key never reaches a caller.
 */
#include "reports/kit/datasource/ForeignKey.h"

#include "db/RecordSet.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"

namespace PAF_DatabaseKit {

namespace {

// The column is looked up first so that a missing one raises an exception naming it, before its
// text is read.
QString column(RecordSet& row, const QString& name)
{
    DatabaseField* field = row.Field(name);
    if (!field)
        throw NilObjectException(QStringLiteral("PAF_DatabaseKit.ForeignKey: the row has no column \"%1\".").arg(name));
    return row.FieldText(name);
}

// `needed` is a minimum: extra parts are returned too, and the callers ignore them.
QStringList splitAt(const QString& text, const QString& separator, int needed)
{
    QStringList parts = text.split(separator);
    if (parts.size() < needed)
        throw OutOfBoundsException(QStringLiteral("PAF_DatabaseKit.ForeignKey: \"%1\" has no \"%2\".").arg(text, separator));
    return parts;
}

} // namespace

ForeignKey::ForeignKey(const QJsonObject& stored)
    : Table(JsonText(stored.value(QStringLiteral("Table")))), Column(JsonText(stored.value(QStringLiteral("Column")))),
      ForeignTable(JsonText(stored.value(QStringLiteral("ForeignTable")))),
      ForeignColumn(JsonText(stored.value(QStringLiteral("ForeignColumn")))),
      Name(JsonText(stored.value(QStringLiteral("name")))), ManualEntry(stored.value(QStringLiteral("ManualEntry")).toBool())
{}

ForeignKey::ForeignKey(RecordSet& row)
{
    Table = column(row, QStringLiteral("table_name"));
    Column = column(row, QStringLiteral("column_name"));
    ForeignTable = column(row, QStringLiteral("foreign_table_name"));
    ForeignColumn = column(row, QStringLiteral("foreign_column_name"));
    // Must come after the four assignments above, since the name is put together from them.
    CreateName();
}

ForeignKey::ForeignKey(const QString& text, bool)
{
    // The name is the given text with the arrow exchanged: "Orders.CustId -> Customers.Id" becomes
    // "Orders.CustId = Customers.Id", the same form CreateName produces.
    Name = QString(text).replace(QStringLiteral(" -> "), QStringLiteral(" = "));
    const QStringList sides = splitAt(text, QStringLiteral(" -> "), 2);
    const QStringList left = sides[0].split(QLatin1Char('.'));
    Table = left[0];
    // Takes the second part alone, so "a.b.c" on the left gives Table "a" and Column "b", while
    // Name still shows "a.b.c".
    Column = splitAt(sides[0], QStringLiteral("."), 2)[1];
    const QStringList right = sides[1].split(QLatin1Char('.'));
    ForeignTable = right[0];
    ForeignColumn = splitAt(sides[1], QStringLiteral("."), 2)[1];
}

void ForeignKey::CreateName()
{
    Name = Table + QLatin1Char('.') + Column + QStringLiteral(" = ") + ForeignTable + QLatin1Char('.') + ForeignColumn;
}

OrderedJsonObject ForeignKey::ToJSON() const
{
    OrderedJsonObject o;
    o.insert(QStringLiteral("ManualEntry"), ManualEntry);
    o.insert(QStringLiteral("Column"), Column);
    o.insert(QStringLiteral("ForeignColumn"), ForeignColumn);
    o.insert(QStringLiteral("ForeignTable"), ForeignTable);
    // The key is lower-case "name", unlike the others; the constructor reads that exact spelling
    // and would otherwise find an empty name.
    o.insert(QStringLiteral("name"), Name);
    o.insert(QStringLiteral("Table"), Table);
    return o;
}

// The copy is a separate object, so changing it leaves this key alone. A field added to the class
// must be added here as well.
std::shared_ptr<ForeignKey> ForeignKey::Clone() const
{
    auto copy = std::make_shared<ForeignKey>();
    copy->ManualEntry = ManualEntry;
    copy->Column = Column;
    copy->ForeignColumn = ForeignColumn;
    copy->ForeignTable = ForeignTable;
    copy->Name = Name;
    copy->Table = Table;
    return copy;
}

} // namespace PAF_DatabaseKit
