#include "production/modEquipmentCount.h"

#include "common/modRigDataLanguageStrings.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/FwText.h"
#include "records/ProfileCacheTools.h"

#include <QHash>

namespace modEquipmentCount {

namespace {

namespace lang = modRigDataLanguageStrings;

struct Field {
    const char* fixed;                       // the label when it is not a heading
    QString (*heading)(const QString& lang); // the label in the current language
    const char* column;
};

// The rig fields in popup order.
const Field kFields[] = {
    {"Accessory", nullptr, "Accessory"},
    {nullptr, &lang::kRigDataColumnHeading_Address, "DMXAddress"},
    {"Baffle", nullptr, "Baffle"},
    {"Case Colour", nullptr, "CaseColour"},
    {"Channel", nullptr, "Channel"},
    {"Circuit", nullptr, "SupplyCircuit"},
    {nullptr, &lang::kRigDataColumnHeading_ColourAddress, "ColourDMXAddress"},
    {"Filter", nullptr, "ColourFilter"},
    {"Console Fixture Profile", nullptr, "ConsoleFixtureProfile"},
    {"Console ID", nullptr, "ConsoleID"},
    {"Console Patch Layer", nullptr, "ConsolePatchLayer"},
    {"Device Type", nullptr, "DeviceType"},
    {"DMX Mode", nullptr, "DMXProfile"},
    {"System", nullptr, "DMXSystem"},
    {"External ID", nullptr, "ExternalID"},
    {"Fixture ID", nullptr, "FixtureID"},
    {"Fixture Number", nullptr, "FixtureNumber"},
    {"Fixture Options", nullptr, "FixtureOptionState"},
    {"Fixture Type", nullptr, "FixtureType"},
    {"Frost", nullptr, "FrostInstalled"},
    {"Gate Gobo", nullptr, "GateGobo"},
    {"Gobo/Colour Load", nullptr, "WheelLoad"},
    {"Instrument Type", nullptr, "InstrumentType"},
    {nullptr, &lang::kRigDataColumnHeading_InternalLens, "InternalLens"},
    {nullptr, &lang::kRigDataColumnHeading_Lamp, "Lamp"},
    {nullptr, &lang::kRigDataColumnHeading_Lens, "FrontLens"},
    {"Location X", nullptr, "LocationX"},
    {"Location Y", nullptr, "LocationY"},
    {"Location Z", nullptr, "LocationZ"},
    {"Match Flag", nullptr, "MatchFlag"},
    {"Mounting", nullptr, "Mounting"},
    {nullptr, &lang::kRigDataColumnHeading_Name, "Name"},
    {"DMX Slots", nullptr, "NumDMXChans"},
    {nullptr, &lang::kRigDataColumnHeading_OptionBay1, "Bay1Option"},
    {nullptr, &lang::kRigDataColumnHeading_OptionBay2, "Bay2Option"},
    {"Orientation", nullptr, "Orientation"},
    {nullptr, &lang::kRigDataColumnHeading_Position, "Position"},
    {nullptr, &lang::kRigDataColumnHeading_Purpose, "Purpose"},
    {nullptr, &lang::kRigDataColumnHeading_Repeater, "Repeater"},
    {nullptr, &lang::kRigDataColumnHeading_RepeaterPort, "RepeaterPort"},
    {"Rotation X", nullptr, "RotationX"},
    {"Rotation Y", nullptr, "RotationY"},
    {"Rotation Z", nullptr, "RotationZ"},
    {"Serial Number", nullptr, "SerialNumber"},
    {nullptr, &lang::kRigDataColumnHeading_SupplyAddress, "SupplyDMXAddress"},
    {"Multicore", nullptr, "SupplyMulti"},
    {"Multicore Way", nullptr, "SupplyMultiWay"},
    {nullptr, &lang::kRigDataColumnHeading_UnitNumber, "UnitNumber"},
};

// Known to the label lookup without a row of their own.
const char* const kHiddenColumns[] = {"BeamDMXAddress", "IntensityDMXAddress"};

const QString kSlotsColumn = QStringLiteral("NumDMXChans");
const QString kFixtureTypeColumn = QStringLiteral("FixtureType");

// Every line ends as the saved file does.
const QString kLineEnd = QStringLiteral("\r\n");

struct Rows {
    std::shared_ptr<RecordSet> set;
    QString error;
};

// The rig in row order: the count column's text, the breakdown column's text
// and the DMX slots of each fixture.
Rows readRig(const QString& countColumn, const QString& breakdownColumn)
{
    for (const QString& c : {countColumn, breakdownColumn})
        if (!c.isEmpty() && !IsRigFieldColumn(c))
            return {nullptr, QStringLiteral("no such rig field: ") + c};
    // Qualified, so a column the table lacks fails instead of reading as a text.
    auto text = [](const QString& c) {
        return c.isEmpty() ? QStringLiteral("NULL")
                           : QStringLiteral("CAST(Fixtures.%1 AS TEXT)").arg(SQLiteDatabase::QuoteIdentifier(c));
    };
    const QString sql = QStringLiteral("SELECT ") + text(countColumn) + QStringLiteral(", ") + text(breakdownColumn)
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
    if (fw::TextEquals(countColumn, kSlotsColumn))
        return CountDMXSlots(breakdownColumn, error);
    if (countColumn.isEmpty())
        return true;
    const Rows rows = readRig(countColumn, breakdownColumn);
    if (!rows.set) {
        fail(error, rows.error);
        return false;
    }
    std::vector<CCountItem> items;
    QHash<QString, size_t> itemOf;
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
        CCountItem& item = items[*found];
        ++item.ItemCount;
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
    const Rows rows = readRig(QString(), breakdownColumn);
    if (!rows.set) {
        fail(error, rows.error);
        return false;
    }
    RecordSet& rs = *rows.set;
    if (rs.RecordCount() == 0)
        return true;
    CCountItem item;
    item.ItemType = 1;
    item.ItemName = QStringLiteral("DMX Slots");
    item.ItemDBField = kSlotsColumn;
    QHash<QString, size_t> lines;
    for (rs.MoveFirst(); !rs.AfterLastRow(); rs.MoveNext()) {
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
    for (const Field& f : kFields)
        labels << (f.heading ? f.heading(QString()) : QString::fromLatin1(f.fixed));
    for (int n = 0; n < 6; ++n)
        labels << userColumnNames.value(n);
    return labels;
}

bool IsRigFieldColumn(const QString& column)
{
    for (const Field& f : kFields)
        if (column == QLatin1String(f.column))
            return true;
    for (const char* hidden : kHiddenColumns)
        if (column == QLatin1String(hidden))
            return true;
    for (int n = 1; n <= 6; ++n)
        if (column == QStringLiteral("UserField") + QString::number(n))
            return true;
    return false;
}

} // namespace modEquipmentCount
