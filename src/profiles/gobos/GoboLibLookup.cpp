/*
 * Matches wheel positions with library gobos by comparing a row's size texts with the wheel's. The
 * lookups run a bound query and walk its rows with one of two rules: title by reference uses the
 * row rule, reference by title the pair rule. The row set's cursor is their shared state, since a
 * match leaves it on the row that is read next.
 */
#include "profiles/gobos/GoboLibLookup.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "profiles/exchange/GoboLibraryExchange.h"

namespace GoboLibLookup {
namespace {

QString sizeOf(RecordSet& row, int n) { return row.FieldText(QStringLiteral("Size%1").arg(n)); }
QString referenceOf(RecordSet& row, int n) { return row.FieldText(QStringLiteral("Reference%1").arg(n)); }

// The library's text must occur inside the wheel's: "37.5mm" fits "E Size (37.5mm)", not the
// reverse. The empty test is needed because contains() is true for an empty text.
bool fits(const QString& size, const QString& wheelSize)
{
    return !size.isEmpty() && wheelSize.contains(size, Qt::CaseInsensitive);
}

std::shared_ptr<RecordSet> select(SQLiteDatabase& db, const QString& sql, const QVariantList& values)
{
    auto stmt = db.Prepare(sql);
    return stmt ? stmt->SQLSelect(values) : nullptr;
}

// The row rule for the set's current row alone.
bool rowQualifies(RecordSet& row, const QString& wheelSize)
{
    for (int n = 1; n <= 10; ++n) {
        const QString size = sizeOf(row, n);
        // A pair blank in both columns is unused and does not qualify the row.
        if (fits(size, wheelSize) || (size.isEmpty() && !referenceOf(row, n).isEmpty()))
            return true;
    }
    return false;
}

} // namespace

QString LookupColumns()
{
    QString columns = QStringLiteral("Title, Manufacturer, IsAColour, IsFullField, IsSquare");
    // One arg() fills both places, so n = 3 adds ", Size3, Reference3".
    for (int n = 1; n <= 10; ++n)
        columns += QStringLiteral(", Size%1, Reference%1").arg(n);
    return columns;
}

bool ChooseRow(RecordSet& rows, const QString& wheelSize)
{
    // Starts at the current row without rewinding, so the set must come in fresh.
    for (; !rows.AfterLastRow(); rows.MoveNext())
        if (rowQualifies(rows, wheelSize))
            return true;
    return false;
}

std::optional<QString> ChoosePair(RecordSet& row, const QString& wheelSize)
{
    for (int n = 1; n <= 10; ++n)
        if (fits(sizeOf(row, n), wheelSize))
            return referenceOf(row, n);
    // A second pass, so that a fitting size in pair 7 wins over an empty size in pair 1.
    for (int n = 1; n <= 10; ++n)
        if (sizeOf(row, n).isEmpty())
            return referenceOf(row, n);
    return std::nullopt;
}

std::optional<QString> GetGoboNameFromReference(SQLiteDatabase* library, const QString& manufacturer, const QString& reference,
                                                const QString& wheelSize)
{
    if (reference.isEmpty())
        return QString();
    auto rows
        = library ? GoboLibraryExchange::SelectLibraryGobosForItem(*library, manufacturer, reference, LookupColumns()) : nullptr;
    if (!rows)
        return std::nullopt;
    return ChooseRow(*rows, wheelSize) ? rows->FieldText(QStringLiteral("Title")) : QString();
}

QString GetGoboReferenceFromName(SQLiteDatabase* library, const QString& manufacturer, const QString& title,
                                 const QString& wheelSize)
{
    if (!library)
        return QString();
    auto rows = select(*library,
                       QStringLiteral("SELECT ") + LookupColumns()
                           + QStringLiteral(" FROM GoboLib WHERE Manufacturer = ?1 AND Title = ?2"),
                       {manufacturer, title});
    // A row whose chosen pair has no reference is passed over for the next of that title.
    for (; rows && !rows->AfterLastRow(); rows->MoveNext())
        if (const std::optional<QString> reference = ChoosePair(*rows, wheelSize); reference && !reference->isEmpty())
            return *reference;
    return QString();
}

QString GetSize(SQLiteDatabase* profiles, const QString& profileName, int wheelType, int wheelNumber)
{
    static const char* const kinds[] = {"Gobo", "Colour", "Effect"};
    if (!profiles)
        return QString();
    auto rows = select(*profiles, QStringLiteral("SELECT * FROM FixtureProfiles WHERE Name = ?1"), {profileName});
    if (!rows || rows->AfterLastRow() || wheelType < 1 || wheelType > 3 || wheelNumber < 1 || wheelNumber > 3)
        return QString();
    // The range checks above keep the index valid; type 2, wheel 3 reads "Colour_SizeWheel3".
    return rows->FieldText(QString::fromLatin1(kinds[wheelType - 1]) + QStringLiteral("_SizeWheel%1").arg(wheelNumber));
}

} // namespace GoboLibLookup
