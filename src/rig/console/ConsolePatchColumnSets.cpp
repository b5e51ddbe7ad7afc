/*
 * Turns Patch rows into the cell texts of a list, led by a fixed table that gives each console
 * data format its columns, headings and widths. Build picks the set with Find, resolves every
 * column of it to a position in the record set, and then walks the records once. A column that
 * cannot be resolved ends the fill before any text is taken. The result points into the table,
 * which lives until the program ends.
 */
#include "rig/console/ConsolePatchColumnSets.h"

#include "db/RecordSet.h"

#include <vector>

namespace ConsolePatchColumnSets {

namespace {

constexpr CellKind T = CellKind::Text;
constexpr CellKind D = CellKind::Decimal;
// Twenty widths shared by three formats. Format 1 uses them all; formats 4 and 7 have 18 columns,
// so the last two widths have no column there.
const char* const kSixties20 = "60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60";

// The heading and the Patch column behind it often differ: "Layer" shows DeviceGroup in format 4
// but PatchNote in format 7, and "Note" shows Name in format 5 but PatchNote in format 6. The
// second text has to be a column of Patch, since Build gives up the whole fill when one is not
// found.
QList<ColumnSet> MakeSets()
{
    return {
        {1,
         kSixties20,
         {{"Channel", "Channel", D},
          {"Fixture", "Fixture", D},
          {"Type", "Type", T},
          {"Name", "Name", T},
          {"Device Group", "DeviceGroup", T},
          {"DMX Address", "DMXAddress", T},
          {"DMX Universe", "DMXUniverse", T},
          {"Swap", "Swap", T},
          {"Pan Invert", "DMXPanInv", T},
          {"Tilt Invert", "DMXTiltInv", T},
          {"Pan Func", "FuncPan", T},
          {"Tilt Func", "FuncTilt", T},
          {"Colour", "Colour", T},
          {"Master", "Master", T},
          {"Loc X", "LocationX", T},
          {"Loc Y", "LocationY", T},
          {"Loc Z", "LocationZ", T},
          {"Rot X", "RotationX", T},
          {"Rot Y", "RotationY", T},
          {"Rot Z", "RotationZ", T}}},
        {3,
         "60,150,150,100",
         {{"Channel", "Channel", D}, {"Type", "Type", T}, {"Name", "Name", T}, {"DMX Address", "DMXAddress", T}}},
        {4,
         kSixties20,
         {{"Channel", "Channel", D},
          {"Fixture", "Fixture", D},
          {"Type", "Type", T},
          {"Type ID", "FixtureTypeID", D},
          {"Name", "Name", T},
          {"Layer", "DeviceGroup", T},
          {"DMX Address", "DMXAddress", T},
          {"Swap", "Swap", T},
          {"Pan Invert", "DMXPanInv", T},
          {"Tilt Invert", "DMXTiltInv", T},
          {"Colour", "Colour", T},
          {"Master", "Master", T},
          {"Loc X", "LocationX", T},
          {"Loc Y", "LocationY", T},
          {"Loc Z", "LocationZ", T},
          {"Rot X", "RotationX", T},
          {"Rot Y", "RotationY", T},
          {"Rot Z", "RotationZ", T}}},
        {6,
         "60,100,60,100,100,100,100,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60",
         {{"Channel", "Channel", D},
          {"Type", "Type", T},
          {"Type ID", "FixtureTypeID", D},
          {"Control Univ", "ControlDMXUniverse", T},
          {"Control Addr", "ControlDMXAddress", T},
          {"Control Host", "ControlHost", T},
          {"Dimmer Univ", "IntensityDMXUniverse", T},
          {"Dimmer Addr", "IntensityDMXAddress", T},
          {"Dimmer Host", "IntensityHost", T},
          {"Swap", "Swap", T},
          {"Pan Invert", "DMXPanInv", T},
          {"Tilt Invert", "DMXTiltInv", T},
          {"Preheat", "Preheat", T},
          {"Curve", "DimmerCurve", T},
          {"Loc X", "LocationX", T},
          {"Loc Y", "LocationY", T},
          {"Loc Z", "LocationZ", T},
          {"Tilt", "RotationX", T},
          {"Rotate", "RotationY", T},
          {"Spin", "RotationZ", T},
          {"Note", "PatchNote", T},
          {"Location", "Location", T},
          {"Tag", "Tag", T},
          {"MediaServer", "MediaServer", T},
          {"Manufacturer", "TypeManufacturer", T},
          {"Short Name", "TypeShortName", T},
          {"Option", "TypeOption", T}}},
        {5,
         "60,100,60,100,100,100,100,100,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60",
         {{"Channel", "Channel", D},
          {"Manufacturer", "TypeManufacturer", T},
          {"Type", "Type", T},
          {"Note", "Name", T},
          {"Control Univ", "ControlDMXUniverse", T},
          {"Control Addr", "ControlDMXAddress", T},
          {"Control Host", "ControlHost", T},
          {"Dimmer Univ", "IntensityDMXUniverse", T},
          {"Dimmer Addr", "IntensityDMXAddress", T},
          {"Dimmer Host", "IntensityHost", T},
          {"Swap", "Swap", T},
          {"Pan Invert", "DMXPanInv", T},
          {"Tilt Invert", "DMXTiltInv", T},
          {"Intensity", "ProportionalPatchIntensity", T}}},
        {7,
         kSixties20,
         {{"Stage", "DeviceGroup", T},
          {"Channel", "Channel", D},
          {"Fixture", "Fixture", D},
          {"Type", "Type", T},
          {"Type ID", "FixtureTypeID", D},
          {"Mode", "TypeOption", T},
          {"Name", "Name", T},
          {"Layer", "PatchNote", T},
          {"Class", "Tag", T},
          {"DMX Address", "DMXAddress", T},
          {"Pan Invert", "DMXPanInv", T},
          {"Tilt Invert", "DMXTiltInv", T},
          {"Loc X", "LocationX", T},
          {"Loc Y", "LocationY", T},
          {"Loc Z", "LocationZ", T},
          {"Rot X", "RotationX", T},
          {"Rot Y", "RotationY", T},
          {"Rot Z", "RotationZ", T}}},
    };
}

// Position (from 1) of the named column in the record set; 0 when it has none.
int ColumnIndex(const RecordSet& rs, const QString& name)
{
    // Positions run from 1 to ColumnCount inclusive, which leaves 0 free for "not found". Case is
    // ignored, as SQLite does for column names.
    for (int i = 1; i <= rs.ColumnCount(); ++i)
        if (rs.ColumnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

} // namespace

const QList<ColumnSet>& All()
{
    // Built on the first call and constant afterwards, so the addresses Find hands out stay valid;
    // returning the list by value would leave them dangling.
    static const QList<ColumnSet> sets = MakeSets();
    return sets;
}

const ColumnSet* Find(int64_t format)
{
    // Each format occurs once in the table, so the order of the sets does not change the result.
    for (const ColumnSet& set : All())
        if (set.format == format)
            return &set;
    return nullptr;
}

Fill Build(RecordSet* rs, int64_t format)
{
    Fill fill;
    // Assigned before the early return, so a patch without rows still tells the caller which
    // headings to show.
    fill.set = Find(format);
    if (!rs || rs->RecordCount() <= 0)
        return fill;

    // One position per column, in the set's order, so indexes[i] belongs to columns[i]. Resolving
    // them ahead of the rows spares a name search per record and finds a missing column while the
    // rows are still empty.
    std::vector<int> indexes;
    if (fill.set) {
        for (const Column& c : fill.set->columns) {
            const int index = ColumnIndex(*rs, QString::fromLatin1(c.patchColumn));
            if (index == 0) {
                fill.missingColumn = QString::fromLatin1(c.patchColumn);
                return fill;
            }
            indexes.push_back(index);
        }
    }
    fill.rows.reserve(int(rs->RecordCount()));
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        QStringList texts;
        // Without a set the row stays empty but is still appended: 12 records of format 2 give 12
        // empty rows.
        if (fill.set) {
            texts.reserve(fill.set->columns.size());
            for (size_t i = 0; i < indexes.size(); ++i) {
                // IdxField gets the position counted from 1, as ColumnIndex returned it.
                DatabaseField* f = rs->IdxField(indexes[i]);
                texts << (fill.set->columns[int(i)].kind == CellKind::Decimal ? QString::number(f->IntegerValue())
                                                                              : f->StringValue());
            }
        }
        fill.rows << texts;
    }
    return fill;
}

} // namespace ConsolePatchColumnSets
