// The rig data view's rows: the fixture query, the row fill, the address
// overlap check and the lookups by fixture UUID.
#include "rig/view/cntRigData.h"

#include "commands/IDocumentWindow.h"
#include "common/listsheet/ListMarker.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "common/preferences/OpenShowPreferences.h"
#include "common/text/modDMXAddress.h"
#include "common/preferences/modPreferences.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "platform/files/AppResources.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "records/profiles/ProfileCacheTools.h"
#include "rig/patch/CDMXPatchEntry.h"
#include "rig/patch/CPatchCache.h"
#include "rig/view/RigDataColumn.h"
#include "rig/view/RigPatchPoints.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QHash>
#include <QImage>

namespace {

using RigPatchPoints::Point;

// How a column's cells are filled; one entry per column table key.
enum class Fill {
    Text,          // the field's text as stored
    TextIfPresent, // the same, nothing when the record set lacks the field
    Positive,      // an integer above 0, else empty
    PositiveIfPresent,
    Number, // an integer, 0 included
    DoubleIfPresent,
    // Shows "Fitted" for a true field and an empty cell otherwise.
    Baffle,
    // Tells only whether the stored option text is empty, as "Default", or not, as "Custom"; the
    // text itself is never put in the cell.
    OptionState,
    // This and the lamp power and weight are looked up from the fixture type's profile, not read
    // from a column of the row.
    FixturePower,
    LampPower,
    Weight,
    // The stored text plus, for a known mounting, an icon.
    Mounting,
    // The stored system number turned into the document's name for it.
    System,
    // Built from a universe field and an address field, which ColumnFill::point selects.
    Address,
    // Writes neither text nor marker, so the cell stays as the new row made it.
    None
};

// What fillOf gives for a column. The defaults matter: a key that is missing from its table gets
// plain text, and an entry that names no point gets Main, which is read for Fill::Address alone.
struct ColumnFill {
    Fill fill = Fill::Text;
    Point point = RigPatchPoints::Main; // for Fill::Address
};

// Finds the fill for a column key. A new column needs an entry here only when the stored text of
// its first field is not what the cell should show; the plain text fill throws if that field is
// missing from the record set, so an optional field needs TextIfPresent.
ColumnFill fillOf(const QString& key)
{
    static const QHash<QString, ColumnFill> fills = {
        {"Accessory", {Fill::TextIfPresent}},
        {"Address", {Fill::Address, RigPatchPoints::Main}},
        {"BAddress", {Fill::Address, RigPatchPoints::Beam}},
        {"CAddress", {Fill::Address, RigPatchPoints::Colour}},
        {"IAddress", {Fill::Address, RigPatchPoints::Intensity}},
        {"SupplyAddress", {Fill::Address, RigPatchPoints::Supply}},
        {"Baffle", {Fill::Baffle}},
        {"Channel", {Fill::Positive}},
        {"FixtureNumber", {Fill::Positive}},
        {"RepeaterPort", {Fill::PositiveIfPresent}},
        {"NumChans", {Fill::Number}},
        {"LocationX", {Fill::DoubleIfPresent}},
        {"LocationY", {Fill::DoubleIfPresent}},
        {"LocationZ", {Fill::DoubleIfPresent}},
        {"RotationX", {Fill::DoubleIfPresent}},
        {"RotationY", {Fill::DoubleIfPresent}},
        {"RotationZ", {Fill::DoubleIfPresent}},
        {"FixtureOptionState", {Fill::OptionState}},
        {"FixturePower", {Fill::FixturePower}},
        {"LampPower", {Fill::LampPower}},
        {"Weight", {Fill::Weight}},
        {"Mounting", {Fill::Mounting}},
        {"System", {Fill::System}},
        {"MatchFlag", {Fill::None}},
    };
    return fills.value(key, ColumnFill{});
}

// Both pointers refer to string literals, so the struct can be returned and copied freely without
// owning anything.
struct PointFields {
    const char* universe;
    const char* address;
};

// Gives the two Fixtures columns that hold a patch point's address. Main and any value not listed
// fall to the default pair. The fill also uses these names to look for change markers, so they
// must match the names kept in ChangedFields.
PointFields pointFields(Point point)
{
    switch (point) {
    case RigPatchPoints::Intensity: return {"IntensityDMXUniverse", "IntensityDMXAddress"};
    case RigPatchPoints::Colour: return {"ColourDMXUniverse", "ColourDMXAddress"};
    case RigPatchPoints::Beam: return {"BeamDMXUniverse", "BeamDMXAddress"};
    case RigPatchPoints::Supply: return {"SupplyDMXUniverse", "SupplyDMXAddress"};
    default: return {"DMXUniverse", "DMXAddress"};
    }
}

// The column whose key the position property names, for the address check.
const char* pointKey(Point point)
{
    // These keys must stay equal to the address keys in fillOf's table, because
    // UpdateDMXAddressColumn passes them to MainColumn to find where each point is shown.
    switch (point) {
    case RigPatchPoints::Intensity: return "IAddress";
    case RigPatchPoints::Colour: return "CAddress";
    case RigPatchPoints::Beam: return "BAddress";
    case RigPatchPoints::Supply: return "SupplyAddress";
    default: return "Address";
    }
}

// Returns the icon for a mounting text in any letter case, or null for a text that has none. The
// image is shared by all cells that use it, so a caller must not draw on or change it.
std::shared_ptr<QImage> mountingIcon(const QString& mounting)
{
    // Keyed by picture name and not by mounting text, so "floor" and "over rigged" share one
    // loaded image. It is static, so each picture is loaded at its first use and kept for later
    // fills.
    static QHash<QString, std::shared_ptr<QImage>> loaded;
    static const QList<QPair<QString, QString>> icons = {{"hanging", "Icon_Hang_Down"},
                                                         {"floor", "Icon_Hang_Floor"},
                                                         {"over rigged", "Icon_Hang_Floor"},
                                                         {"vertical left", "Icon_Hang_Vertical_L"},
                                                         {"vertical right", "Icon_Hang_Vertical_R"},
                                                         {"vertical front", "Icon_Hang_VFront"},
                                                         {"vertical back", "Icon_Hang_VRear"}};
    // The texts in the table are in lower case, so the wanted one has to be lowered before the
    // exact comparison.
    const QString wanted = mounting.toLower();
    for (const auto& [text, name] : icons) {
        if (text != wanted)
            continue;
        // The lookup inserts a null entry for a new name, and the reference lets the next step
        // fill that entry in place.
        auto& image = loaded[name];
        if (!image)
            image = std::make_shared<QImage>(AppResources::Picture(name, true));
        return image;
    }
    return nullptr;
}

// The open show's address format, from the document window's preferences.
OpenShowPreferences addressFormat(IDocumentWindow* doc)
{
    // Without a document or its preferences the defaults of OpenShowPreferences are returned, so
    // callers can format addresses without a check of their own.
    OpenShowPreferences format;
    if (CDocumentPreferencesPtr prefs = doc ? doc->mDocumentPreferences() : nullptr) {
        format.UniverseFormat = prefs->UniverseFormat;
        format.UniverseSeparator = prefs->UniverseSeparator;
        format.DMXFormat3Digit = prefs->DMXFormat3Digit;
        format.UniverseStartAtZero = prefs->UniverseStartAtZero;
    }
    return format;
}

QString integerText(int64_t v) { return QString::number(v); }

// The framework's plain text form of a double: no fixed decimals, no unit.
QString doubleText(double v) { return fw::Str(v); }

} // namespace

// ---- Changed fields ----

bool cntRigData::IsFieldChanged(const QString& changedFields, const QString& field)
{
    // Splitting an empty text still yields one empty item, which would match an empty field name;
    // leaving here prevents that.
    if (changedFields.isEmpty())
        return false;
    // The text is a comma-separated list of field and source, such as "Channel:2,Purpose:1". Only
    // the part before the colon is compared, and as a whole: "Channel" matches the first item,
    // while "Chan" matches neither.
    for (const QString& item : changedFields.split(QLatin1Char(',')))
        if (item.section(QLatin1Char(':'), 0, 0).compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Returns the source number behind the colon: for "Channel:2,Purpose:1" and the field "purpose" it
// is 1. The first matching item wins if a field is listed twice, and 0 means the field is not
// listed.
int64_t cntRigData::WhoChangedField(const QString& changedFields, const QString& field)
{
    for (const QString& item : changedFields.split(QLatin1Char(',')))
        if (item.section(QLatin1Char(':'), 0, 0).compare(field, Qt::CaseInsensitive) == 0)
            return fw::ValInt(item.section(QLatin1Char(':'), 1, 1)); // the leading number, fraction cut off
    return 0;
}

// Returns null when the field is unchanged, when markers are turned off in the preferences, or
// when the source number is unknown. The fill passes that null on to CellMarker, so null is the
// ordinary result for a cell without a marker.
std::shared_ptr<ListMarker> cntRigData::GetListFieldChangedMarker(const QString& field, const QString& changedFields)
{
    if (!IsFieldChanged(changedFields, field) || !modPreferences::pShowChangedFieldMarkers)
        return nullptr;
    IDocumentWindow* doc = IDocumentWindow::Current();
    QColor colour;
    // The source numbers are 1 for the user, 2 for an import, 3 for the network and 4 for the
    // console. Without a document a fixed colour stands in for the document's own. Any other
    // number gives no marker, even though the field is listed as changed.
    switch (WhoChangedField(changedFields, field)) {
    case 1: colour = doc ? doc->userChangedMarkerColour() : QColor(0, 0, 255); break;
    case 2: colour = doc ? doc->importChangedMarkerColour() : QColor(255, 0, 255); break;
    case 3: colour = doc ? doc->networkChangedMarkerColour() : QColor(0, 255, 255); break;
    case 4: colour = doc ? doc->consoleChangedMarkerColour() : QColor(0, 255, 0); break;
    default: return nullptr;
    }
    return std::make_shared<ListMarker>(colour, 1);
}

// ---- The query ----

QString cntRigData::SortOrder(const QString& item)
{
    // The keys are the sort popup's item texts and must match them exactly, or the order falls
    // back to Channel. Adding 0 makes SQLite compare numbers instead of text: unit "9" then comes
    // before "10", where text order would put "10" first.
    static const QHash<QString, QString> orders = {
        {"Address", "DMXUniverse, DMXAddress"},
        {"Beam Address", "BeamDMXUniverse, BeamDMXAddress"},
        {"Case Colour", "CaseColour"},
        {"Channel", "Channel"},
        {"Circuit", "SupplyCircuit"},
        {"Colour Address", "ColourDMXUniverse, ColourDMXAddress"},
        {"Fixture Number", "FixtureNumber"},
        {"Fixture Type", "FixtureType"},
        {"Intensity Address", "IntensityDMXUniverse, IntensityDMXAddress"},
        {"Mounting", "Mounting"},
        {"Multicore", "SupplyMulti, SupplyMultiWay+0"},
        {"Orientation", "Orientation"},
        {"Position", "Position, UnitNumber+0"},
        {"Purpose", "Purpose"},
        {"Repeater", "Repeater"},
    };
    // Only the popup's own items reach the SQL text.
    return orders.value(item, QStringLiteral("Channel"));
}

// Runs the query for the current sort and filter. An empty mFilterField means all fixtures,
// ChangedFields needs no value, and any other field is compared with mFilterSelection, which must
// already hold the converted value from filterValueFromText. Null means the filter was refused,
// there is no database or the query failed; the caller then leaves the list empty.
std::shared_ptr<RecordSet> cntRigData::SortAndFilterFixtureList()
{
    mSortString = SortOrder(mPopmSort->currentText());
    if (mFilterField.isEmpty())
        return ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Fixtures ORDER BY ") + mSortString);
    if (mFilterField.compare(QLatin1String("ChangedFields"), Qt::CaseInsensitive) == 0)
        return ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Fixtures WHERE ChangedFields <> '' ORDER BY ")
                                         + mSortString);
    // A column name cannot be bound as a parameter and has to be pasted into the SQL, so only the
    // spelling from FilterColumn's own list is used, never the text in mFilterField.
    const QString column = FilterColumn(mFilterField);
    if (column.isEmpty())
        return nullptr;
    std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
    if (!db)
        return nullptr;
    // Unpatched rows hold 0 or NULL; both read as universe 0.
    const bool universe = column.endsWith(QLatin1String("DMXUniverse"));
    // With the value 0 this finds rows holding 0 as well as NULL, since NULL = 0 is not true in
    // SQL. With the value 3 a NULL row counts as 0 and stays out.
    const QString test
        = universe ? QStringLiteral("COALESCE(\"%1\", 0) = ?").arg(column) : QStringLiteral("\"%1\" = ?").arg(column);
    const QString sql = QStringLiteral("SELECT * FROM Fixtures WHERE ") + test + QStringLiteral(" ORDER BY ") + mSortString;
    SQLitePreparedStatementPtr statement = db->Prepare(sql);
    std::shared_ptr<RecordSet> rs;
    // The universe is bound as a number because a COALESCE expression has no column affinity in
    // SQLite: the text "3" would not equal a stored 3. The other columns are compared directly, so
    // the column's own affinity applies to the bound text.
    if (statement)
        rs = universe ? statement->SQLSelect({QVariant(mFilterSelection.toLongLong())})
                      : statement->SQLSelect({QVariant(mFilterSelection)});
    // Unlike the unfiltered queries, a failed filtered one logs nothing.
    if (!statement || db->Error())
        return nullptr;
    return rs;
}

// The Fixtures columns a filter may name; anything else is refused.
QString cntRigData::FilterColumn(const QString& field)
{
    // Every column that FilterFieldForType can return must be here, except ChangedFields, which is
    // handled before this check. A name left out makes the query return null and the list come up
    // empty.
    static const QStringList columns
        = {"BeamDMXUniverse", "CaseColour",    "Channel",     "SupplyCircuit", "ColourDMXUniverse",    "ConsoleID",
           "DMXUniverse",     "FixtureNumber", "FixtureType", "WheelLoad",     "IntensityDMXUniverse", "InternalLens",
           "InstrumentType",  "Lamp",          "FrontLens",   "Mounting",      "SupplyMulti",          "Orientation",
           "Position",        "Purpose",       "Repeater",    "DMXSystem",     "UserField1",           "UserField2",
           "UserField3",      "UserField4",    "UserField5",  "UserField6"};
    // The comparison ignores letter case, but the listed spelling is returned, because the
    // caller's test for the ending "DMXUniverse" is case-sensitive.
    for (const QString& c : columns)
        if (c.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return QString();
}

// ---- Rebuilding ----

void cntRigData::UpdateFixtureList()
{
    // Both positions are read before the rows are deleted, as they describe the old list.
    const int64_t top = mListFixture->ScrollPosition();
    const int64_t left = mListFixture->ScrollPositionX();
    mListFixture->DeleteAllRows();
    // The map holds row numbers of the old list, so it is emptied together with the rows and
    // filled again by PopulateFixtureList.
    mRowsByUUID.clear();
    std::shared_ptr<RecordSet> rs = SortAndFilterFixtureList();
    if (rs && rs->RecordCount() > 0) {
        PopulateFixtureList(rs.get());
        // The new list may be shorter: with a top row of 40 and only 12 rows left after a filter,
        // the list is sent to 12 instead of a row that no longer exists.
        mListFixture->ScrollPosition(std::min(top, mListFixture->Rows()));
        // The horizontal position is in pixels, not columns: it comes back as far as the
        // new columns reach, so a rebuild (Re-Sort, a filter, OK in Systems) keeps the
        // columns the user scrolled to.
        mListFixture->ScrollPositionX(left);
    }
    if (IDocumentWindow* doc = IDocumentWindow::Current()) {
        // The fixture counts per system may have changed.
        doc->PopulateSystemsWindow();
        if (CDocumentPreferencesPtr prefs = doc->mDocumentPreferences())
            for (int n = 1; n <= 6; ++n) {
                // The headings of the six user columns come from the document and are set again at
                // each rebuild, even when no row was found. MainColumn's result is tested because
                // a column need not be shown.
                const int64_t position = MainColumn(QStringLiteral("User%1").arg(n));
                if (position >= 0 && position < mListFixture->Cols())
                    mListFixture->Heading(position, prefs->UserColumnName(n));
            }
    }
    DisplayStatus();
    // The old rows took their selection with them, so the selection change is handled here even if
    // the new list is empty.
    ListSelectionChange();
}

// Appends one row for each record from the record set's current position on; it does not rewind.
// Rows already in the list are kept unless the record set is null or empty, so a caller that wants
// a fresh list must clear it first, as UpdateFixtureList does.
void cntRigData::PopulateFixtureList(RecordSet* rs)
{
    // One style is made for the whole fill and shared by the overlapping cells.
    auto overlap = mListFixture->CreateStyle();
    if (overlap) {
        overlap->HasBackColor = true;
        overlap->BackColor = QColor(255, 0, 0);
    }
    if (!rs || rs->RecordCount() <= 0) {
        mListFixture->DeleteAllRows();
        mRowsByUUID.clear();
        return;
    }
    // A column that is on display: its position in the list, its definition and its fill, worked
    // out once so that the row loop needs no lookups by key.
    struct Shown {
        int64_t column;
        const RigDataColumn* def;
        ColumnFill fill;
    };
    std::vector<Shown> shown;
    const auto& table = RigDataColumn::All();
    // mPositions runs parallel to the column table: entry i is the list column of table entry i,
    // and -1 means it is not shown. Changing the order of one without the other would put values
    // under the wrong headings.
    for (size_t i = 0; i < table.size(); ++i)
        if (mPositions[i] > -1)
            shown.push_back({mPositions[i], &table[i], fillOf(table[i].key)});
    IDocumentWindow* doc = IDocumentWindow::Current();
    auto* cache = doc ? dynamic_cast<CPatchCache*>(doc->GetPatchCache()) : nullptr;
    // Metric weights are the default when there is no document or it has no preferences.
    const bool metres = doc && doc->mDocumentPreferences() ? doc->mDocumentPreferences()->UnitsAreMeters : true;
    const OpenShowPreferences format = addressFormat(doc);

    while (!rs->AfterLastRow()) {
        auto row = std::make_shared<ListRow>(mListFixture);
        const QString uuid = rs->FieldText(QStringLiteral("UUID"));
        // The tag ties the row to its fixture. The address check and the selection code read the
        // UUID from here, so it must be set on every row.
        row->RowTag = uuid;
        // The row is appended before it is filled, because the cell calls below address it by its
        // number in the list.
        mListFixture->AppendRow(row);
        const int64_t r = mListFixture->Rows() - 1;
        const QString changed = rs->FieldText(QStringLiteral("ChangedFields"));
        const QString fixtureType = rs->FieldText(QStringLiteral("FixtureType"));
        mRowsByUUID.insert(uuid, r);
        auto marker = [&](const QString& field) { return GetListFieldChangedMarker(field, changed); };
        // Fetches a field the fill cannot do without and throws, naming it, when the record set
        // lacks it. The "IfPresent" fills ask the record set directly and leave the cell alone
        // instead.
        auto field = [&](const QString& name) -> DatabaseField* {
            DatabaseField* f = rs->Field(name);
            if (!f)
                throw NilObjectException(QStringLiteral("cntRigData.PopulateFixtureList: no field ") + name);
            return f;
        };
        for (const Shown& s : shown) {
            const int64_t c = s.column;
            // The first field gives the value for most fills and the name under which changes are
            // looked up. Fills that need more, such as the lamp or an address, name those fields
            // themselves.
            const QString name = s.def->fields.value(0);
            switch (s.fill.fill) {
            case Fill::None: break;
            case Fill::Text:
                mListFixture->CellText(r, c, field(name)->StringValue());
                mListFixture->CellMarker(r, c, marker(name));
                break;
            case Fill::TextIfPresent:
                if (DatabaseField* f = rs->Field(name)) {
                    mListFixture->CellText(r, c, f->StringValue());
                    mListFixture->CellMarker(r, c, marker(name));
                }
                break;
            case Fill::Positive:
            case Fill::PositiveIfPresent: {
                DatabaseField* f = s.fill.fill == Fill::Positive ? field(name) : rs->Field(name);
                if (!f)
                    break;
                const int64_t v = f->IntegerValue();
                // Zero and negative numbers mean "not set" for these columns and show as empty,
                // whereas Fill::Number prints a 0.
                mListFixture->CellText(r, c, v > 0 ? integerText(v) : QString());
                mListFixture->CellMarker(r, c, marker(name));
                break;
            }
            case Fill::Number:
                mListFixture->CellText(r, c, integerText(field(name)->IntegerValue()));
                mListFixture->CellMarker(r, c, marker(name));
                break;
            case Fill::DoubleIfPresent:
                if (DatabaseField* f = rs->Field(name)) {
                    mListFixture->CellText(r, c, doubleText(f->DoubleValue()));
                    mListFixture->CellMarker(r, c, marker(name));
                }
                break;
            case Fill::Baffle:
                mListFixture->CellText(r, c, field(name)->BooleanValue() ? QStringLiteral("Fitted") : QString());
                mListFixture->CellMarker(r, c, marker(name));
                break;
            case Fill::OptionState:
                mListFixture->CellText(
                    r, c, field(name)->StringValue().isEmpty() ? QStringLiteral("Default") : QStringLiteral("Custom"));
                mListFixture->CellMarker(r, c, marker(name));
                break;
            case Fill::FixturePower:
                // Without a fixture type there is no profile to ask, so the text is skipped, but a
                // change marker is still set. The lamp power and weight fills follow the same
                // rule.
                if (!fixtureType.isEmpty())
                    mListFixture->CellText(r, c, ProfileCacheTools::GetProfileFixturePowerText(fixtureType));
                mListFixture->CellMarker(r, c, marker(name));
                break;
            case Fill::LampPower:
                if (!fixtureType.isEmpty())
                    mListFixture->CellText(
                        r, c, ProfileCacheTools::GetLampPowerText(fixtureType, field(QStringLiteral("Lamp"))->StringValue()));
                mListFixture->CellMarker(r, c, marker(name));
                break;
            case Fill::Weight:
                if (!fixtureType.isEmpty())
                    mListFixture->CellText(r, c, ProfileCacheTools::GetProfileWeightText(fixtureType, metres));
                mListFixture->CellMarker(r, c, marker(name));
                break;
            case Fill::Mounting: {
                const QString mounting = field(name)->StringValue();
                mListFixture->CellText(r, c, mounting);
                if (auto icon = mountingIcon(mounting))
                    mListFixture->CellIcon(r, c, icon);
                mListFixture->CellMarker(r, c, marker(name));
                break;
            }
            case Fill::System: {
                const int64_t system = field(name)->IntegerValue();
                // A number of 0 or less, or no open document, gives an empty cell.
                mListFixture->CellText(r, c, system > 0 && doc ? doc->DMXSystemName(system) : QString());
                mListFixture->CellMarker(r, c, marker(name));
                break;
            }
            case Fill::Address: {
                const Point point = s.fill.point;
                // A fixture type without this patch point gets an empty cell and no marker, which
                // keeps it apart from "Unpatched": that one has the point but no address yet.
                if (!RigPatchPoints::ProfileHasPoint(fixtureType, point)) {
                    mListFixture->CellText(r, c, QString());
                    break;
                }
                const PointFields pf = pointFields(point);
                const QString universeField = QString::fromLatin1(pf.universe);
                const QString addressField = QString::fromLatin1(pf.address);
                const int64_t address = field(addressField)->IntegerValue();
                // The address alone decides whether the point is patched; a universe that is still
                // stored next to address 0 is not shown.
                if (address == 0) {
                    mListFixture->CellText(r, c, QStringLiteral("Unpatched"));
                } else {
                    const int64_t universe = field(universeField)->IntegerValue();
                    // The tests for doc and cache come first because doc is dereferenced in the
                    // call. Without either, the address is still shown but never marked as
                    // overlapping.
                    const bool overlaps
                        = doc && cache && RigPatchPoints::Overlaps(*doc, uuid, cache->GetPatchEntry(uuid).get(), point);
                    mListFixture->CellText(r, c, modDMXAddress::FormatDMXAddressForShow(universe, address, format));
                    mListFixture->CellStyle(r, c, overlaps ? overlap : nullptr);
                }
                auto m = marker(universeField);
                // One cell shows two fields but takes one marker, so a change to the universe has
                // priority over one to the address. If an import changed the universe and the user
                // the address, the import colour is shown.
                mListFixture->CellMarker(r, c, m ? m : marker(addressField));
                break;
            }
            }
        }
        rs->MoveNext();
    }
}

// Sets the icons of the selected rows again from the text already in their Mounting cells, so that
// text has to be updated first. A mounting without an icon passes null here, which the fill
// avoids, so that the former icon does not stay.
void cntRigData::redrawSelectedMountingIcons()
{
    const int64_t c = MainColumn(QStringLiteral("Mounting"));
    if (c < 0 || c >= mListFixture->Cols())
        return;
    for (int64_t r = 0; r < mListFixture->Rows(); ++r) {
        ListRow* row = mListFixture->Row(r);
        if (row && row->GetFirstSelectedCell() >= 0)
            mListFixture->CellIcon(r, c, mountingIcon(mListFixture->CellText(r, c)));
    }
    mListFixture->Invalidate(false);
}

// Repaints and announces the rows already loaded; no query is run. The text passed to
// UserActionDispatch is what sets this apart for its receiver from RefreshFixtureList, besides the
// other argument to Invalidate.
void cntRigData::RefreshFixtureGrid()
{
    mListFixture->Invalidate(false);
    UserActionDispatch(QStringLiteral("Grid Selection Refresh"));
}

// Despite its name this does not read the database either; UpdateFixtureList does that.
void cntRigData::RefreshFixtureList()
{
    mListFixture->Invalidate(true);
    UserActionDispatch(QStringLiteral("List Selection Refresh"));
}

// ---- The address check ----

void cntRigData::UpdateDMXAddressColumn()
{
    try {
        // Counted from zero at each run, over the rows in the list only, so fixtures hidden by a
        // filter do not count.
        mDMXOverlapCount = 0;
        auto overlap = mListFixture->CreateStyle();
        if (overlap) {
            overlap->HasBackColor = true;
            overlap->BackColor = QColor(255, 0, 0);
        }
        // Unlike the fill, this check insists on an open document.
        IDocumentWindow& doc = IDocumentWindow::Require(QStringLiteral("cntRigData.UpdateDMXAddressColumn"));
        auto* cache = dynamic_cast<CPatchCache*>(doc.GetPatchCache());
        int64_t columns[RigPatchPoints::kPointCount];
        // The number p serves as both array index and Point, so the Point values have to run from
        // 0 to kPointCount - 1 without gaps.
        for (int p = 0; p < RigPatchPoints::kPointCount; ++p)
            columns[p] = MainColumn(QString::fromLatin1(pointKey(Point(p))));
        const int64_t rows = mListFixture->Rows();
        for (int64_t r = 0; r < rows; ++r) {
            ListRow* row = mListFixture->Row(r);
            if (!row)
                continue;
            const QString uuid = row->RowTag.toString();
            // May be null, when there is no patch cache or it returns none for this fixture;
            // Overlaps is called with it all the same.
            const auto entry = cache ? cache->GetPatchEntry(uuid) : nullptr;
            for (int p = 0; p < RigPatchPoints::kPointCount; ++p) {
                const bool overlaps = RigPatchPoints::Overlaps(doc, uuid, entry.get(), Point(p));
                // Passing null where nothing overlaps removes the red left from an earlier check.
                // Points whose column is not shown are skipped here but still tested and counted.
                if (columns[p] >= 0 && columns[p] < mListFixture->Cols())
                    mListFixture->CellStyle(r, columns[p], overlaps ? overlap : nullptr);
                // Points are counted, not fixtures: one whose intensity and colour addresses both
                // overlap adds 2.
                if (overlaps)
                    ++mDMXOverlapCount;
            }
        }
        mListFixture->Invalidate(true);
        DisplayStatus();
    } catch (OrvException& e) {
        // The message is set to this method's name and the same exception object goes on to the
        // caller.
        e.setMessage(QStringLiteral("cntRigData.UpdateDMXAddressColumn"));
        throw;
    }
}

// ---- Lookups ----

int64_t cntRigData::GetFixturesListRowForDB_UUID(const QString& uuid, ListRow*& row)
{
    const int64_t rows = mListFixture->Rows();
    const auto hit = mRowsByUUID.constFind(uuid);
    // The map was written during the fill, so its number may be out of date if rows have moved or
    // gone since. It is used only if it is within the list and that row still carries the UUID;
    // otherwise the rows are searched.
    if (hit != mRowsByUUID.constEnd() && *hit < rows) {
        ListRow* candidate = mListFixture->Row(*hit);
        if (candidate && candidate->RowTag.toString() == uuid) {
            row = candidate;
            return *hit;
        }
    }
    // UUIDs compare without regard to letter case, as the framework's texts do.
    for (int64_t r = 0; r < rows; ++r) {
        ListRow* candidate = mListFixture->Row(r);
        if (candidate && candidate->RowTag.toString().compare(uuid, Qt::CaseInsensitive) == 0) {
            row = candidate;
            return r;
        }
    }
    return rows;
}

// Records the selection by fixture UUID and not by row number, so that RestoreSelection can find
// the rows again after a rebuild in another order. Rows without a selected cell are left out.
cntRigData::KeptSelection cntRigData::KeepSelection()
{
    KeptSelection kept;
    for (int64_t r = 0; r < mListFixture->Rows(); ++r) {
        ListRow* row = mListFixture->Row(r);
        const int64_t first = row ? row->GetFirstSelectedCell() : -1;
        if (first < 0)
            continue;
        QList<int64_t> columns;
        // The selected cells need not be adjacent, so each one between the first and the last is
        // tested: with columns 2 and 5 selected, the loop visits 2 to 5 and keeps just those two.
        for (int64_t c = first; c <= row->GetLastSelectedCell(); ++c)
            if (mListFixture->CellSelected(r, c))
                columns << c;
        kept << qMakePair(row->RowTag.toString(), columns);
    }
    return kept;
}

void cntRigData::RestoreSelection(const KeptSelection& kept)
{
    mListFixture->SelectNone();
    for (const auto& [uuid, columns] : kept) {
        // Reset for each fixture, because the lookup does not touch it on a miss. A fixture that
        // is gone or filtered out then stays null and is skipped.
        ListRow* row = nullptr;
        const int64_t r = GetFixturesListRowForDB_UUID(uuid, row);
        if (!row)
            continue;
        for (const int64_t c : columns)
            mListFixture->CellSelected(r, c, true);
    }
    mListFixture->Invalidate(false);
    // Called once at the end, when the whole selection is back in place.
    ListSelectionChange();
}

// ---- The filter ----

namespace {

// Compares exact names, which works because mFilterField is set from FilterFieldForType's fixed
// spellings. These four columns are filtered by number while the box shows them as formatted text.
bool isUniverseColumn(const QString& column)
{
    return column == QLatin1String("DMXUniverse") || column == QLatin1String("IntensityDMXUniverse")
           || column == QLatin1String("ColourDMXUniverse") || column == QLatin1String("BeamDMXUniverse");
}

} // namespace

// Turns the filter popup's item text into a column name. An unknown text gives an empty name,
// which the query treats as no filter at all.
QString cntRigData::FilterFieldForType(const QString& filterType)
{
    static const QHash<QString, QString> columns = {
        {"Show All", ""},
        {"Beam DMX Universe", "BeamDMXUniverse"},
        {"Case Colour", "CaseColour"},
        {"Changed Fields", "ChangedFields"},
        {"Channel", "Channel"},
        {"Circuit", "SupplyCircuit"},
        {"Colour DMX Universe", "ColourDMXUniverse"},
        {"Console ID", "ConsoleID"},
        {"DMX Universe", "DMXUniverse"},
        {"Fixture Number", "FixtureNumber"},
        {"Fixture Type", "FixtureType"},
        {"Gobo/Colour Load", "WheelLoad"},
        {"Intensity DMX Universe", "IntensityDMXUniverse"},
        {"Internal Lens", "InternalLens"},
        {"Instrument Type", "InstrumentType"},
        {"Lamp", "Lamp"},
        {"Lens", "FrontLens"},
        {"Mounting", "Mounting"},
        {"Multicore", "SupplyMulti"},
        {"Orientation", "Orientation"},
        {"Position", "Position"},
        {"Purpose", "Purpose"},
        {"Repeater", "Repeater"},
        {"System", "DMXSystem"},
        {"User 1", "UserField1"},
        {"User 2", "UserField2"},
        {"User 3", "UserField3"},
        {"User 4", "UserField4"},
        {"User 5", "UserField5"},
        {"User 6", "UserField6"},
    };
    return columns.value(filterType);
}

// Turns what the box shows into the value the query compares with. It depends on mFilterField, so
// that must be set before the call. Most columns use the text unchanged; a universe is parsed back
// to its number, and both an empty text and "UnPatched" become "0", which the query matches to 0
// and NULL.
QString cntRigData::filterValueFromText(const QString& text) const
{
    if (!isUniverseColumn(mFilterField))
        return text;
    if (text.isEmpty() || text.compare(QLatin1String("UnPatched"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    const CDocumentPreferencesPtr prefs
        = IDocumentWindow::Current() ? IDocumentWindow::Current()->mDocumentPreferences() : nullptr;
    return QString::number(modDMXAddress::UniverseFromText(text, prefs && prefs->UniverseStartAtZero));
}

// Fills the value box for the filter column; the box's change events stay
// quiet, so refilling dispatches nothing. No value is left chosen: the box
// would otherwise show its first value, which no "Set Filter" has applied, and
// a pick of that value would change nothing and so apply nothing.
void cntRigData::fillFilterItems(const QString& column)
{
    const QSignalBlocker quiet(mCombFilterItem);
    fillFilterValues(column);
    mCombFilterItem->setCurrentIndex(-1);
}

void cntRigData::fillFilterValues(const QString& column)
{
    mCombFilterItem->clear();
    // Neither case has a value to choose from, so the box stays empty.
    if (column.isEmpty() || column == QLatin1String("ChangedFields"))
        return;
    if (column == QLatin1String("Position")) {
        if (IDocumentWindow* doc = IDocumentWindow::Current())
            mCombFilterItem->addItems(doc->PositionNames(true));
        return;
    }
    const bool universe = isUniverseColumn(column);
    // The column is one of the filter table's fixed names, never typed text.
    std::shared_ptr<RecordSet> rs
        = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT DISTINCT ") + column + QStringLiteral(" FROM Fixtures"));
    if (!rs || rs->RecordCount() <= 0)
        return;
    const OpenShowPreferences format = addressFormat(IDocumentWindow::Current());
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        // Record set fields are counted from 1 here, and the query selects just the one column.
        DatabaseField* f = rs->IdxField(1);
        if (!universe) {
            mCombFilterItem->addItem(f ? f->StringValue() : QString());
            continue;
        }
        const int64_t u = f ? f->IntegerValue() : 0;
        // The text shown must be one that filterValueFromText can read back, since it is the only
        // thing the box keeps: "UnPatched" for 0, and for others the universe format of the show.
        mCombFilterItem->addItem(u == 0 ? QStringLiteral("UnPatched")
                                        : modDMXAddress::FormatUniverse(u, format.UniverseFormat, format.UniverseStartAtZero));
    }
    rs->Close();
}

void cntRigData::Action_FilterFixtureList()
{
    // Set before the box is refilled, since reading its text later depends on which column is
    // filtered.
    mFilterField = FilterFieldForType(mPopmFilterType->currentText());
    fillFilterItems(mFilterField);
    // Changed fields need no value, so the list can be rebuilt at once. For any other type the
    // rows stay as they are until a value is applied through UpdateFixtureListFiltered or
    // something else rebuilds the list.
    if (mFilterField == QLatin1String("ChangedFields"))
        UpdateFixtureList();
}

// Applies the value in the box: the text is converted first, because the query reads
// mFilterSelection.
void cntRigData::UpdateFixtureListFiltered()
{
    mFilterSelection = filterValueFromText(mCombFilterItem->currentText());
    UpdateFixtureList();
}

void cntRigData::Action_RebuildFilterCombo()
{
    // Refilling clears the box, so the user's text is saved before it.
    const QString text = mCombFilterItem->currentText();
    mFilterField = FilterFieldForType(mPopmFilterType->currentText());
    fillFilterItems(mFilterField);
    if (mFilterField == QLatin1String("ChangedFields"))
        UpdateFixtureList();
    // The blocker inside fillFilterItems ended with that call, so restoring the choice needs one
    // of its own to stay quiet.
    const QSignalBlocker quiet(mCombFilterItem);
    if (isUniverseColumn(mFilterField)) {
        // The query has no order, so the choice is found again by its number.
        for (int i = 0; i < mCombFilterItem->count(); ++i) {
            // Each item goes through the same conversion that produced mFilterSelection, so the
            // two compare as numbers in text form, and the choice is found even if the universe
            // format has changed its wording.
            if (filterValueFromText(mCombFilterItem->itemText(i)) == mFilterSelection) {
                mCombFilterItem->setCurrentIndex(i);
                return;
            }
        }
        // The universe no longer occurs among the fixtures, so nothing is chosen; mFilterSelection
        // keeps its value.
        mCombFilterItem->setCurrentIndex(-1);
        return;
    }
    // The text is put back even when it is no longer among the items, and the selection then
    // follows it.
    mCombFilterItem->setEditText(text);
    mFilterSelection = mCombFilterItem->currentText();
}

// Refills the box with position names whatever column mFilterField holds, so it belongs to the
// Position filter. The text is carried over and then applied again, which rebuilds the list.
void cntRigData::Action_RebuildPositionsFilterCombo()
{
    const QString text = mCombFilterItem->currentText();
    {
        // The inner block ends the blocker before the filter is applied; clearing and refilling
        // the box would otherwise send change signals for texts in between.
        const QSignalBlocker quiet(mCombFilterItem);
        mCombFilterItem->clear();
        if (IDocumentWindow* doc = IDocumentWindow::Current())
            mCombFilterItem->addItems(doc->PositionNames(false));
        mCombFilterItem->setEditText(text);
    }
    UpdateFixtureListFiltered();
}
