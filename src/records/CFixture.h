/*
 * Describes a fixture as plain public members plus one visitor that pairs each of them with its
 * name. Setting by name, bulk marking and the declared field list all rest on that visitor, so the
 * members and VisitFields have to be kept in step. Writing a member directly is possible but
 * leaves ChangedFields as it was; only SetField does both.
 */
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <cstdint>

// One fixture of the rig (a row of Fixtures) with the rig's changed-field
// bookkeeping: ChangedFields lists "field:code" items, the code telling who
// made the change (1 user, 2 import, 3 network, 4 console).
class CFixture {
public:
    CFixture() = default;
    // Virtual because the class has overridable methods and may be deleted through a CFixture
    // pointer.
    virtual ~CFixture() = default;

    // Own fields in declared order as (name, kind): "String", "Int64",
    // "Double", "Boolean".
    static QList<QPair<QString, QString>> DeclaredFields();
    // Calls visit(name, field) for every own field in declared order.
    template <typename Self, typename Visit>
    static void VisitFields(Self& self, Visit&& visit);

    // Sets the stored field of that name (letter case ignored) and records
    // the change; a name no stored field has does nothing.
    virtual void SetField(const QString& fieldName, const QVariant& value, int64_t changedBy);
    // Marks every field of the record (the base's included, UUID excepted)
    // as changed by the given code, replacing the list.
    virtual void SetAllFieldsChanged(int64_t changedBy);

    // Members use just four types, QString, int64_t, double and bool, which are the ones SetField
    // can assign. A member of another type would need a conversion of its own there.
    int64_t Channel = 0;
    QString FixtureType;
    int64_t FixtureNumber = 0;
    QString ConsoleID;
    QString ConsoleFixtureProfile;
    QString Position;
    int64_t PositionOrder = 0;
    QString UnitNumber;
    QString Mounting;
    QString Orientation;
    QString Purpose;
    QString InstrumentType;
    QString DMXProfile;
    int64_t NumDMXChans = 0;
    // The text and the integer reference are independent fields: setting one by name neither
    // updates the other nor marks it as changed.
    QString WheelLoad;
    int64_t WheelLoadRef = 0;
    QString ColourFilter;
    QString Accessory;
    // One of three Boolean fields, with MatchFlag and IsSubFixture; set by name, these also accept
    // text such as "True" or "1".
    bool Baffle = false;
    QString Lamp;
    QString FrontLens;
    QString InternalLens;
    QString Bay1Option;
    QString Bay2Option;
    QString FrostInstalled;
    // The DMX addresses and universes are integers here, whereas CConsolePatch keeps its own as
    // text in the console's notation. They start at 0 and SetField applies no range check to them.
    int64_t DMXAddress = 0;
    int64_t DMXUniverse = 0;
    int64_t IntensityDMXAddress = 0;
    int64_t IntensityDMXUniverse = 0;
    int64_t ColourDMXAddress = 0;
    int64_t ColourDMXUniverse = 0;
    int64_t BeamDMXAddress = 0;
    int64_t BeamDMXUniverse = 0;
    int64_t DMXSystem = 0;
    QString SupplyCircuit;
    int64_t SupplyDMXAddress = 0;
    int64_t SupplyDMXUniverse = 0;
    QString SupplyMulti;
    QString SupplyMultiWay;
    QString FixtureOptionState;
    QString FixtureID;
    QString SerialNumber;
    QString ExternalID;
    QString LightwrightID;
    QString DeviceType;
    bool MatchFlag = false;
    QString CaseColour;
    QString UserField1;
    QString UserField2;
    QString UserField3;
    QString UserField4;
    QString UserField5;
    QString UserField6;
    // The six coordinates and TimeStamp are the only fields held as double.
    double LocationX = 0;
    double LocationY = 0;
    double LocationZ = 0;
    double RotationX = 0;
    double RotationY = 0;
    double RotationZ = 0;
    QString Repeater;
    int64_t RepeaterPort = 0;
    double TimeStamp = 0;
    // Items are separated by commas and each name is split from its code at the first colon, as in
    // "Lamp:1,Channel:2"; a field name must therefore contain neither character. An empty text
    // means that no change is recorded.
    QString ChangedFields;
    // SetField can write and record this like any other field, but SetAllFieldsChanged leaves it
    // out.
    QString UUID;
    QString Name;
    QString BeamLightwrightID;
    QString ColourLightwrightID;
    QString IntensityLightwrightID;
    QString GateGobo;
    QString ConsolePatchLayer;
    QString ConsoleFixtureProfileName;
    QString ConsoleFixtureProfileID;
    QString ConsoleFixtureProfileOption;
    QString ConsoleFixtureProfileManufacturer;
    bool IsSubFixture = false;
    int64_t SubFixtureID = 0;

private:
    // Adds or renews the entry of one field in ChangedFields. It takes the name as the caller of
    // SetField spelled it, so the list may differ in letter case from the declared name.
    void FieldChanged(const QString& fieldName, int64_t changedBy);
};

// Self is a template parameter so that one list serves both const and modifiable fixtures. The
// visitor is called with members of different types, so it must be generic or overloaded. The body
// stands in the header because templates have to be visible wherever they are instantiated.
template <typename Self, typename Visit>
inline void CFixture::VisitFields(Self& self, Visit&& visit)
{
    // The order of these calls is the declared order that DeclaredFields reports and
    // SetAllFieldsChanged writes, so a new member belongs at the matching place. A member without
    // a call here is unknown to SetField, which ignores its name without an error.
    visit(QStringLiteral("Channel"), self.Channel);
    visit(QStringLiteral("FixtureType"), self.FixtureType);
    visit(QStringLiteral("FixtureNumber"), self.FixtureNumber);
    visit(QStringLiteral("ConsoleID"), self.ConsoleID);
    visit(QStringLiteral("ConsoleFixtureProfile"), self.ConsoleFixtureProfile);
    visit(QStringLiteral("Position"), self.Position);
    visit(QStringLiteral("PositionOrder"), self.PositionOrder);
    visit(QStringLiteral("UnitNumber"), self.UnitNumber);
    visit(QStringLiteral("Mounting"), self.Mounting);
    visit(QStringLiteral("Orientation"), self.Orientation);
    visit(QStringLiteral("Purpose"), self.Purpose);
    visit(QStringLiteral("InstrumentType"), self.InstrumentType);
    visit(QStringLiteral("DMXProfile"), self.DMXProfile);
    visit(QStringLiteral("NumDMXChans"), self.NumDMXChans);
    visit(QStringLiteral("WheelLoad"), self.WheelLoad);
    visit(QStringLiteral("WheelLoadRef"), self.WheelLoadRef);
    visit(QStringLiteral("ColourFilter"), self.ColourFilter);
    visit(QStringLiteral("Accessory"), self.Accessory);
    // The name handed over must match the member beside it: the compiler checks neither, and a
    // mismatch would make SetField write to the wrong field.
    visit(QStringLiteral("Baffle"), self.Baffle);
    visit(QStringLiteral("Lamp"), self.Lamp);
    visit(QStringLiteral("FrontLens"), self.FrontLens);
    visit(QStringLiteral("InternalLens"), self.InternalLens);
    visit(QStringLiteral("Bay1Option"), self.Bay1Option);
    visit(QStringLiteral("Bay2Option"), self.Bay2Option);
    visit(QStringLiteral("FrostInstalled"), self.FrostInstalled);
    visit(QStringLiteral("DMXAddress"), self.DMXAddress);
    visit(QStringLiteral("DMXUniverse"), self.DMXUniverse);
    visit(QStringLiteral("IntensityDMXAddress"), self.IntensityDMXAddress);
    visit(QStringLiteral("IntensityDMXUniverse"), self.IntensityDMXUniverse);
    visit(QStringLiteral("ColourDMXAddress"), self.ColourDMXAddress);
    visit(QStringLiteral("ColourDMXUniverse"), self.ColourDMXUniverse);
    visit(QStringLiteral("BeamDMXAddress"), self.BeamDMXAddress);
    visit(QStringLiteral("BeamDMXUniverse"), self.BeamDMXUniverse);
    visit(QStringLiteral("DMXSystem"), self.DMXSystem);
    visit(QStringLiteral("SupplyCircuit"), self.SupplyCircuit);
    visit(QStringLiteral("SupplyDMXAddress"), self.SupplyDMXAddress);
    visit(QStringLiteral("SupplyDMXUniverse"), self.SupplyDMXUniverse);
    visit(QStringLiteral("SupplyMulti"), self.SupplyMulti);
    visit(QStringLiteral("SupplyMultiWay"), self.SupplyMultiWay);
    visit(QStringLiteral("FixtureOptionState"), self.FixtureOptionState);
    visit(QStringLiteral("FixtureID"), self.FixtureID);
    visit(QStringLiteral("SerialNumber"), self.SerialNumber);
    visit(QStringLiteral("ExternalID"), self.ExternalID);
    visit(QStringLiteral("LightwrightID"), self.LightwrightID);
    visit(QStringLiteral("DeviceType"), self.DeviceType);
    visit(QStringLiteral("MatchFlag"), self.MatchFlag);
    visit(QStringLiteral("CaseColour"), self.CaseColour);
    visit(QStringLiteral("UserField1"), self.UserField1);
    visit(QStringLiteral("UserField2"), self.UserField2);
    visit(QStringLiteral("UserField3"), self.UserField3);
    visit(QStringLiteral("UserField4"), self.UserField4);
    visit(QStringLiteral("UserField5"), self.UserField5);
    visit(QStringLiteral("UserField6"), self.UserField6);
    visit(QStringLiteral("LocationX"), self.LocationX);
    visit(QStringLiteral("LocationY"), self.LocationY);
    visit(QStringLiteral("LocationZ"), self.LocationZ);
    visit(QStringLiteral("RotationX"), self.RotationX);
    visit(QStringLiteral("RotationY"), self.RotationY);
    visit(QStringLiteral("RotationZ"), self.RotationZ);
    visit(QStringLiteral("Repeater"), self.Repeater);
    visit(QStringLiteral("RepeaterPort"), self.RepeaterPort);
    visit(QStringLiteral("TimeStamp"), self.TimeStamp);
    // The bookkeeping text is visited like any other field. Setting it by name to "Lamp:1" with
    // code 2 therefore ends as "Lamp:1,ChangedFields:2", since the change is recorded after the
    // assignment.
    visit(QStringLiteral("ChangedFields"), self.ChangedFields);
    // Visited so that it can be set by name; the exception for bulk marking is made in
    // SetAllFieldsChanged, not here.
    visit(QStringLiteral("UUID"), self.UUID);
    visit(QStringLiteral("Name"), self.Name);
    visit(QStringLiteral("BeamLightwrightID"), self.BeamLightwrightID);
    visit(QStringLiteral("ColourLightwrightID"), self.ColourLightwrightID);
    visit(QStringLiteral("IntensityLightwrightID"), self.IntensityLightwrightID);
    visit(QStringLiteral("GateGobo"), self.GateGobo);
    visit(QStringLiteral("ConsolePatchLayer"), self.ConsolePatchLayer);
    visit(QStringLiteral("ConsoleFixtureProfileName"), self.ConsoleFixtureProfileName);
    visit(QStringLiteral("ConsoleFixtureProfileID"), self.ConsoleFixtureProfileID);
    visit(QStringLiteral("ConsoleFixtureProfileOption"), self.ConsoleFixtureProfileOption);
    visit(QStringLiteral("ConsoleFixtureProfileManufacturer"), self.ConsoleFixtureProfileManufacturer);
    visit(QStringLiteral("IsSubFixture"), self.IsSubFixture);
    visit(QStringLiteral("SubFixtureID"), self.SubFixtureID);
}
