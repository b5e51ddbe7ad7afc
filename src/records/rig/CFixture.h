#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <QVariant>
#include <cstdint>

// One fixture of the rig (a row of Fixtures) with the rig's changed-field
// bookkeeping: ChangedFields lists "field:code" items, the code telling who
// made the change (1 user, 2 import, 3 network, 4 console).
class CFixture : public KE_ActiveRecord_Base {
    KE_RECORD(CFixture)
public:
    // Sets the field of that name (letter case ignored), the base's own eight
    // included, and records the change; a name no field has does nothing.
    // Text, integer, double and Boolean values convert to the field's kind;
    // another value raises with the message "CFixture.SetField".
    virtual void SetField(const QString& fieldName, const QVariant& value, int64_t changedBy);
    // Marks every field of the record (the base's included, UUID excepted)
    // as changed by the given code, replacing the list.
    virtual void SetAllFieldsChanged(int64_t changedBy);
    // The changed-field list rule on its own: the item of that field (its
    // name part compared without letter case) becomes "field:code", or the
    // item is appended when the list has none.
    static void RecordChangedField(QString& changedFields, const QString& fieldName, int64_t changedBy);
    // SetField's conversion on its own, for the other records set by name:
    // text from any scalar, numbers by Val, Boolean from "True" (any case) or
    // non-zero; a value the field cannot take raises.
    static void AssignFieldValue(const KE_FieldInfo& field, KE_FieldHost& record, const QVariant& value);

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
    QString WheelLoad;
    int64_t WheelLoadRef = 0;
    QString ColourFilter;
    QString Accessory;
    bool Baffle = false;
    QString Lamp;
    QString FrontLens;
    QString InternalLens;
    QString Bay1Option;
    QString Bay2Option;
    QString FrostInstalled;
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
    double LocationX = 0;
    double LocationY = 0;
    double LocationZ = 0;
    double RotationX = 0;
    double RotationY = 0;
    double RotationZ = 0;
    QString Repeater;
    int64_t RepeaterPort = 0;
    double TimeStamp = 0;
    QString ChangedFields;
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
    void FieldChanged(const QString& fieldName, int64_t changedBy);
    // Sets the base's own field of that name (letter case ignored); false when
    // the name is none of them.
    bool SetBaseField(const QString& fieldName, const QVariant& value);
};
