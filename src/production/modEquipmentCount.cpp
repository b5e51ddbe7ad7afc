/*
 * Reads the rig with one select, groups its rows in memory and appends the result to a list shared
 * by the whole program, which BuildCountOutput then renders as text. CountByField counts fixtures
 * and hands the slots column to CountDMXSlots, which adds up slots; both read through readRig and
 * group second-level values through addToBreakdown. Counts append, so a caller wanting a fresh
 * result runs ClearCountItems first, then a count, then BuildCountOutput.
 */
#include "production/modEquipmentCount.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsRig.h"
#include "platform/text/FwText.h"
#include "records/profiles/ProfileCacheTools.h"

#include <QHash>
#include <optional>

namespace modEquipmentCount {

namespace {

// Address columns the label lookup knows that the count's pickers leave out.
const char* const kHiddenColumns[] = {"BeamDMXAddress", "IntensityDMXAddress"};

bool isHidden(const QString& column)
{
    for (const char* hidden : kHiddenColumns)
        if (column == QLatin1String(hidden))
            return true;
    return false;
}

const QString kSlotsColumn = QStringLiteral("NumDMXChans");
const QString kFixtureTypeColumn = QStringLiteral("FixtureType");

// The platform's own line end, as the window shows and saves the text.
const QString kLineEnd = fw::EndOfLine();

// A null set means the read failed, and error then says why.
struct Rows {
    std::shared_ptr<RecordSet> set;
    QString error;
};

// The rig in row order: the count column's text (none for the DMX slot
// count), the breakdown column's text and the DMX slots of each fixture.
Rows readRig(const std::optional<QString>& countColumn, const QString& breakdownColumn)
{
    for (const QString& c : {countColumn.value_or(QString()), breakdownColumn})
        if (!c.isEmpty() && !IsRigFieldColumn(c))
            return {nullptr, QStringLiteral("no such rig field: ") + c};
    // Qualified, so a column the table lacks fails instead of reading as a
    // text; an empty count column names no column and fails the same way.
    auto text
        = [](const QString& c) { return QStringLiteral("CAST(Fixtures.%1 AS TEXT)").arg(SQLiteDatabase::QuoteIdentifier(c)); };
    // The three result columns keep fixed places, 1 for the counted value, 2 for the breakdown and
    // 3 for the slots; NULL stands in for a column not asked for, so the IdxField numbers in the
    // callers hold either way.
    const QString sql = QStringLiteral("SELECT ") + (countColumn ? text(*countColumn) : QStringLiteral("NULL"))
                        + QStringLiteral(", ") + (breakdownColumn.isEmpty() ? QStringLiteral("NULL") : text(breakdownColumn))
                        + QStringLiteral(", Fixtures.NumDMXChans FROM Fixtures ORDER BY rowID");
    Rows rows;
    rows.set = ShowDBTools::ShowDBSelect(sql);
    if (!rows.set) {
        const auto db = ShowDBTools::GetShowDB();
        rows.error = db ? db->ErrorMessage() : QStringLiteral("The show document holds no database connection");
    }
    return rows;
}

void fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

// Adds `amount` to the breakdown line of `value`, made on first sight.
void addToBreakdown(CCountItem& item, QHash<QString, size_t>& lines, const QString& column, const QString& value, int64_t amount)
{
    const QString key = value.toCaseFolded();
    const auto found = lines.constFind(key);
    if (found != lines.constEnd()) {
        item.SubItems[*found].ItemCount += amount;
        return;
    }
    // Stores an index rather than a pointer, since SubItems may move its elements as it grows; the
    // size before push_back is the new line's index.
    lines.insert(key, item.SubItems.size());
    CCountItem line;
    line.ItemType = 1;
    line.ItemName = value;
    line.ItemDBField = column;
    line.ItemCount = amount;
    item.SubItems.push_back(std::move(line));
}

QString label(const CCountItem& item, QHash<QString, QString>& manufacturers)
{
    if (!fw::TextEquals(item.ItemDBField, kFixtureTypeColumn))
        return item.ItemName;
    // The cache belongs to one BuildCountOutput call, so a later build looks the manufacturers up
    // afresh.
    auto found = manufacturers.constFind(item.ItemName);
    if (found == manufacturers.constEnd())
        found = manufacturers.insert(item.ItemName, ProfileCacheTools::GetProfileManufacturer(item.ItemName));
    return *found + QLatin1Char(' ') + item.ItemName;
}

} // namespace

std::vector<CCountItem>& CountItems()
{
    static std::vector<CCountItem> items;
    return items;
}

void ClearCountItems()
{
    auto& items = CountItems();
    while (!items.empty())
        items.pop_back();
}

bool CountByField(const QString& countColumn, const QString& breakdownColumn, QString* error)
{
    // Tested before the rig is read, because readRig's column check is exact: "numdmxchans" would
    // be refused there but counts slots here.
    if (fw::TextEquals(countColumn, kSlotsColumn))
        return CountDMXSlots(breakdownColumn, error);
    const Rows rows = readRig(countColumn, breakdownColumn);
    if (!rows.set) {
        fail(error, rows.error);
        return false;
    }
    // Filled apart from the shared list and moved over after the last row, so a read that breaks
    // off leaves that list unchanged.
    std::vector<CCountItem> items;
    QHash<QString, size_t> itemOf;
    // Runs parallel to items: linesOf[i] maps breakdown values to the lines of items[i], so both
    // must grow together.
    std::vector<QHash<QString, size_t>> linesOf;
    RecordSet& rs = *rows.set;
    for (rs.MoveFirst(); !rs.AfterLastRow(); rs.MoveNext()) {
        const QString value = rs.IdxField(1)->StringValue();
        // Fixtures without a value in the counted field get no line.
        if (value.isEmpty())
            continue;
        auto found = itemOf.constFind(value);
        if (found == itemOf.constEnd()) {
            found = itemOf.insert(value, items.size());
            CCountItem item;
            item.ItemType = 1;
            item.ItemName = value;
            item.ItemDBField = countColumn;
            items.push_back(std::move(item));
            linesOf.emplace_back();
        }
        // Taken after the push_back above, which may move the items and leave an earlier reference
        // dangling.
        CCountItem& item = items[*found];
        ++item.ItemCount;
        // An empty breakdown value still gets a line, so an item's lines add up to its count.
        if (!breakdownColumn.isEmpty())
            addToBreakdown(item, linesOf[*found], breakdownColumn, rs.IdxField(2)->StringValue(), 1);
    }
    auto& list = CountItems();
    for (CCountItem& item : items)
        list.push_back(std::move(item));
    return true;
}

bool CountDMXSlots(const QString& breakdownColumn, QString* error)
{
    const Rows rows = readRig(std::nullopt, breakdownColumn);
    if (!rows.set) {
        fail(error, rows.error);
        return false;
    }
    RecordSet& rs = *rows.set;
    // An empty rig is a success that adds nothing, rather than an item of 0 slots.
    if (rs.RecordCount() == 0)
        return true;
    CCountItem item;
    item.ItemType = 1;
    item.ItemName = QStringLiteral("DMX Slots");
    item.ItemDBField = kSlotsColumn;
    QHash<QString, size_t> lines;
    for (rs.MoveFirst(); !rs.AfterLastRow(); rs.MoveNext()) {
        // Adds slots, not fixtures: two fixtures of 16 and one of 4 make the item 36, and the same
        // amounts go to the breakdown lines.
        const int64_t slots = rs.IdxField(3)->IntegerValue();
        item.ItemCount += slots;
        if (!breakdownColumn.isEmpty())
            addToBreakdown(item, lines, breakdownColumn, rs.IdxField(2)->StringValue(), slots);
    }
    CountItems().push_back(std::move(item));
    return true;
}

QString BuildCountOutput()
{
    QString out;
    QHash<QString, QString> manufacturers;
    for (const CCountItem& item : CountItems()) {
        out += QString::number(item.ItemCount) + QLatin1Char('\t') + label(item, manufacturers) + kLineEnd;
        for (const CCountItem& line : item.SubItems)
            out += QLatin1Char('\t') + QString::number(line.ItemCount) + QLatin1Char('\t') + label(line, manufacturers)
                   + kLineEnd;
        out += kLineEnd;
    }
    return out;
}

QStringList FieldLabels(const QStringList& userColumnNames)
{
    QStringList labels;
    for (const ShowDBTools::RigDisplayName& name : ShowDBTools::RigDisplayNames())
        if (!isHidden(name.column))
            labels << name.label;
    // value(n) gives an empty text when fewer than six names are passed, so the labels still end
    // in six user entries.
    for (int n = 0; n < 6; ++n)
        labels << userColumnNames.value(n);
    return labels;
}

bool IsRigFieldColumn(const QString& column)
{
    // The match is exact, letter case included. It does not consult isHidden, which trims the
    // popup labels but does not bar a column from being counted.
    for (const ShowDBTools::RigDisplayName& name : ShowDBTools::RigDisplayNames())
        if (column == name.column)
            return true;
    for (int n = 1; n <= 6; ++n)
        if (column == QStringLiteral("UserField") + QString::number(n))
            return true;
    return false;
}

} // namespace modEquipmentCount
