/*
 * Maps a fixture's field names to its members, sets fields by name from loosely typed values and
 * keeps a text of which fields were changed by whom. SetField() tries the record base's fields
 * first, then the field table, converts the value to the field's kind and only then notes the
 * change. The note goes through FieldChanged() to RecordChangedField(), which keeps ChangedFields
 * as "name:changedBy" items parted by commas. SetAllFieldsChanged() writes that whole list anew
 * without setting any field it names.
 */
#include "records/rig/CFixture.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QStringList>

namespace {

// The record base's own fields, which lead the record's field list; the
// field table holds only the class's own.
const char* const kBaseFieldNames[] = {"mBaseRowID", "mBaseDatabaseTable", "mBaseDatabase", "mBaseIsNewRecord",
                                       "mBaseError", "mBaseErrorMessage",  "mBaseUUID",     "mBaseOptimisePropertyDelegate"};

bool IsText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

[[noreturn]] void Unconvertible(const QString& fieldName)
{
    throw OrvException(QStringLiteral("Value can not be stored in field ") + fieldName);
}

// Text is parsed by ValInt and an invalid variant, meaning no value, counts as 0; neither raises.
// Any other kind has to convert or the call raises.
int64_t ToInteger(const QString& fieldName, const QVariant& value)
{
    if (IsText(value))
        return fw::ValInt(value.toString());
    if (!value.isValid())
        return 0;
    bool ok = false;
    const qlonglong v = value.toLongLong(&ok);
    if (!ok)
        Unconvertible(fieldName);
    return v;
}

double ToReal(const QString& fieldName, const QVariant& value)
{
    if (IsText(value))
        return fw::Val(value.toString());
    if (!value.isValid())
        return 0;
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok)
        Unconvertible(fieldName);
    return v;
}

// Text is handled before QVariant sees it, because QVariant::toBool takes every text but an empty
// one, "0" and "false" as true. Here "True" in any letter case or a number other than zero is
// true. No value is false.
bool ToBoolean(const QString& fieldName, const QVariant& value)
{
    if (IsText(value)) {
        const QString s = value.toString();
        return fw::TextEquals(s, QStringLiteral("True")) || fw::Val(s) != 0;
    }
    if (value.isValid() && !value.canConvert<bool>())
        Unconvertible(fieldName);
    return value.toBool();
}

QString ToText(const QString& fieldName, const QVariant& value)
{
    if (value.isValid() && !value.canConvert<QString>())
        Unconvertible(fieldName);
    return value.toString();
}

// Assigns a value of the callers' kinds (text, integer, double, Boolean) to a
// field; anything that does not convert raises.
void Assign(const KE_FieldInfo& f, KE_FieldHost& record, const QVariant& value)
{
    // The value is converted before the setter runs, so one that does not convert leaves the field
    // as it was. A picture field takes no value this way, and Unconvertible() does not return, so
    // its case needs no return either.
    switch (f.kind) {
    case KE_FieldKind::String: f.setText(record, ToText(f.name, value)); return;
    case KE_FieldKind::Int32:
    case KE_FieldKind::Int64: f.setInteger(record, ToInteger(f.name, value)); return;
    case KE_FieldKind::Double: f.setReal(record, ToReal(f.name, value)); return;
    case KE_FieldKind::Boolean: f.setBoolean(record, ToBoolean(f.name, value)); return;
    case KE_FieldKind::Picture: Unconvertible(f.name);
    }
}

QString Item(const QString& fieldName, int64_t changedBy) { return fieldName + QChar(':') + QString::number(changedBy); }

} // namespace

// Ties each column name to its member. The call used (text, int64, boolean, real) sets the kind by
// which Assign() converts, so it has to agree with the member's type: UnitNumber is text in spite
// of its name. A member left out here cannot be reached through SetField() and is missing from
// SetAllFieldsChanged().
KE_FIELD_TABLE(CFixture)
{
    f.int64("Channel", &CFixture::Channel);
    f.text("FixtureType", &CFixture::FixtureType);
    f.int64("FixtureNumber", &CFixture::FixtureNumber);
    f.text("ConsoleID", &CFixture::ConsoleID);
    f.text("ConsoleFixtureProfile", &CFixture::ConsoleFixtureProfile);
    f.text("Position", &CFixture::Position);
    f.int64("PositionOrder", &CFixture::PositionOrder);
    f.text("UnitNumber", &CFixture::UnitNumber);
    f.text("Mounting", &CFixture::Mounting);
    f.text("Orientation", &CFixture::Orientation);
    f.text("Purpose", &CFixture::Purpose);
    f.text("InstrumentType", &CFixture::InstrumentType);
    f.text("DMXProfile", &CFixture::DMXProfile);
    f.int64("NumDMXChans", &CFixture::NumDMXChans);
    f.text("WheelLoad", &CFixture::WheelLoad);
    f.int64("WheelLoadRef", &CFixture::WheelLoadRef);
    f.text("ColourFilter", &CFixture::ColourFilter);
    f.text("Accessory", &CFixture::Accessory);
    f.boolean("Baffle", &CFixture::Baffle);
    f.text("Lamp", &CFixture::Lamp);
    f.text("FrontLens", &CFixture::FrontLens);
    f.text("InternalLens", &CFixture::InternalLens);
    f.text("Bay1Option", &CFixture::Bay1Option);
    f.text("Bay2Option", &CFixture::Bay2Option);
    f.text("FrostInstalled", &CFixture::FrostInstalled);
    f.int64("DMXAddress", &CFixture::DMXAddress);
    f.int64("DMXUniverse", &CFixture::DMXUniverse);
    f.int64("IntensityDMXAddress", &CFixture::IntensityDMXAddress);
    f.int64("IntensityDMXUniverse", &CFixture::IntensityDMXUniverse);
    f.int64("ColourDMXAddress", &CFixture::ColourDMXAddress);
    f.int64("ColourDMXUniverse", &CFixture::ColourDMXUniverse);
    f.int64("BeamDMXAddress", &CFixture::BeamDMXAddress);
    f.int64("BeamDMXUniverse", &CFixture::BeamDMXUniverse);
    f.int64("DMXSystem", &CFixture::DMXSystem);
    f.text("SupplyCircuit", &CFixture::SupplyCircuit);
    f.int64("SupplyDMXAddress", &CFixture::SupplyDMXAddress);
    f.int64("SupplyDMXUniverse", &CFixture::SupplyDMXUniverse);
    f.text("SupplyMulti", &CFixture::SupplyMulti);
    f.text("SupplyMultiWay", &CFixture::SupplyMultiWay);
    f.text("FixtureOptionState", &CFixture::FixtureOptionState);
    f.text("FixtureID", &CFixture::FixtureID);
    f.text("SerialNumber", &CFixture::SerialNumber);
    f.text("ExternalID", &CFixture::ExternalID);
    f.text("LightwrightID", &CFixture::LightwrightID);
    f.text("DeviceType", &CFixture::DeviceType);
    f.boolean("MatchFlag", &CFixture::MatchFlag);
    f.text("CaseColour", &CFixture::CaseColour);
    f.text("UserField1", &CFixture::UserField1);
    f.text("UserField2", &CFixture::UserField2);
    f.text("UserField3", &CFixture::UserField3);
    f.text("UserField4", &CFixture::UserField4);
    f.text("UserField5", &CFixture::UserField5);
    f.text("UserField6", &CFixture::UserField6);
    f.real("LocationX", &CFixture::LocationX);
    f.real("LocationY", &CFixture::LocationY);
    f.real("LocationZ", &CFixture::LocationZ);
    f.real("RotationX", &CFixture::RotationX);
    f.real("RotationY", &CFixture::RotationY);
    f.real("RotationZ", &CFixture::RotationZ);
    f.text("Repeater", &CFixture::Repeater);
    f.int64("RepeaterPort", &CFixture::RepeaterPort);
    f.real("TimeStamp", &CFixture::TimeStamp);
    // The change list is a field itself. Setting it through SetField() stores the given text and
    // then adds an item for ChangedFields to it.
    f.text("ChangedFields", &CFixture::ChangedFields);
    // The key is registered without a name or member of its own; SetAllFieldsChanged() leaves it
    // out by the name "UUID".
    f.uuid();
    f.text("Name", &CFixture::Name);
    f.text("BeamLightwrightID", &CFixture::BeamLightwrightID);
    f.text("ColourLightwrightID", &CFixture::ColourLightwrightID);
    f.text("IntensityLightwrightID", &CFixture::IntensityLightwrightID);
    f.text("GateGobo", &CFixture::GateGobo);
    f.text("ConsolePatchLayer", &CFixture::ConsolePatchLayer);
    f.text("ConsoleFixtureProfileName", &CFixture::ConsoleFixtureProfileName);
    f.text("ConsoleFixtureProfileID", &CFixture::ConsoleFixtureProfileID);
    f.text("ConsoleFixtureProfileOption", &CFixture::ConsoleFixtureProfileOption);
    f.text("ConsoleFixtureProfileManufacturer", &CFixture::ConsoleFixtureProfileManufacturer);
    f.boolean("IsSubFixture", &CFixture::IsSubFixture);
    f.int64("SubFixtureID", &CFixture::SubFixtureID);
}

void CFixture::SetField(const QString& fieldName, const QVariant& value, int64_t changedBy)
{
    try {
        // The base's own fields lead the field list, then the fixture's.
        if (!SetBaseField(fieldName, value)) {
            const KE_FieldInfo* f = FieldTable().Find(fieldName);
            // An unknown name is ignored without an error and leaves no trace in the change list.
            if (!f)
                return;
            Assign(*f, *this, value);
        }
        // Reached only after the value was stored, so a failed conversion records nothing. Base
        // fields are recorded too, and a new item keeps the caller's spelling of the name.
        FieldChanged(fieldName, changedBy);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CFixture.SetField"));
        throw;
    }
}

bool CFixture::SetBaseField(const QString& fieldName, const QVariant& value)
{
    // The index found in kBaseFieldNames selects the case below, so the array's order and the case
    // numbers have to change together. A name that is not found leaves the index at the array's
    // size, 8, which reaches the default and returns false; SetField() then tries the field table.
    int field = 0;
    while (field < int(std::size(kBaseFieldNames)) && !fw::TextEquals(fieldName, QLatin1String(kBaseFieldNames[field])))
        ++field;
    switch (field) {
    case 0: mBaseRowID = ToInteger(fieldName, value); return true;
    case 1: mBaseDatabaseTable = ToText(fieldName, value); return true;
    case 2:
        // An object field takes nothing but "none".
        if (value.isValid())
            Unconvertible(fieldName);
        mBaseDatabase.reset();
        return true;
    case 3: mBaseIsNewRecord = ToBoolean(fieldName, value); return true;
    case 4: mBaseError = ToBoolean(fieldName, value); return true;
    case 5: mBaseErrorMessage = ToText(fieldName, value); return true;
    case 6: mBaseUUID = ToText(fieldName, value); return true;
    case 7:
        if (value.isValid())
            Unconvertible(fieldName);
        mBaseOptimisePropertyDelegate = nullptr;
        return true;
    default: return false;
    }
}

// Gives other code the same conversion as SetField(), but records no change.
void CFixture::AssignFieldValue(const KE_FieldInfo& field, KE_FieldHost& record, const QVariant& value)
{
    Assign(field, record, value);
}

void CFixture::FieldChanged(const QString& fieldName, int64_t changedBy)
{
    RecordChangedField(ChangedFields, fieldName, changedBy);
}

// Works on the list passed in, not on the member, and keeps one item per field with its latest
// changer. From "Channel:1,Lamp:2", the field Lamp changed by 3 gives "Channel:1,Lamp:3", while
// Purpose changed by 3 gives "Channel:1,Lamp:2,Purpose:3".
void CFixture::RecordChangedField(QString& changedFields, const QString& fieldName, int64_t changedBy)
{
    if (changedFields.isEmpty()) {
        changedFields = Item(fieldName, changedBy);
        return;
    }
    // A new record sets dozens of fields one after another: the list is read in
    // place, and rebuilt only when the field is already in it.
    const QStringView all(changedFields);
    // Whole names are compared up to the colon, so Position does not match "PositionOrder:1". In
    // "Channel:1,Lamp:2", 16 characters long, the first item ends at the comma at 9 and the second
    // starts at 10. No further comma is found, so its end is 16 and the next start, 17, stops the
    // loop.
    bool listed = false;
    for (qsizetype start = 0; start <= all.size() && !listed;) {
        qsizetype end = all.indexOf(QChar(','), start);
        if (end < 0)
            end = all.size();
        const QStringView item = all.mid(start, end - start);
        const qsizetype colon = item.indexOf(QChar(':'));
        listed = (colon < 0 ? item : item.left(colon)).compare(fieldName, Qt::CaseInsensitive) == 0;
        start = end + 1;
    }
    if (!listed) {
        // The views above point into changedFields and may dangle once it grows, so they are not
        // used after this.
        changedFields += QChar(',') + Item(fieldName, changedBy);
        return;
    }
    QStringList items = changedFields.split(QChar(','));
    bool matched = false;
    // The item is replaced where it stands, so the order of the list is kept. The loop does not
    // stop at the first match, so a field listed twice gets the new changer in both places.
    for (QString& item : items) {
        const qsizetype colon = item.indexOf(QChar(':'));
        const QString namePart = colon < 0 ? item : item.left(colon);
        if (fw::TextEquals(namePart, fieldName)) {
            item = Item(fieldName, changedBy);
            matched = true;
        }
    }
    // Covers the case that the two name comparisons disagree: the change is then appended and not
    // lost.
    if (matched)
        changedFields = items.join(QChar(','));
    else
        changedFields += QChar(',') + Item(fieldName, changedBy);
}

// Earlier entries are discarded, whoever made them. The names are gathered once and joined, which
// saves searching a growing list for each field. With changedBy 2 the text starts
// "mBaseRowID:2,mBaseDatabaseTable:2".
void CFixture::SetAllFieldsChanged(int64_t changedBy)
{
    try {
        QStringList items;
        for (const char* name : kBaseFieldNames)
            items.append(Item(QLatin1String(name), changedBy));
        for (const KE_FieldInfo& f : FieldTable().Fields()) {
            // Only the table's UUID is skipped; the base's mBaseUUID is already in the list.
            if (!fw::TextEquals(f.name, QStringLiteral("UUID")))
                items.append(Item(f.name, changedBy));
        }
        ChangedFields = items.join(QChar(','));
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CFixture.SetAllFieldsChanged"));
        throw;
    }
}
