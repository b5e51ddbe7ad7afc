#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// One entry of a console's patch as an import stored it (a row of Patch).
// Which fields carry values depends on the console; DMXAddress and the
// control/intensity fields hold patch points in the console's own notation
// (ConsolePatchNotation reads them).
class CConsolePatch {
public:
    CConsolePatch() = default;
    virtual ~CConsolePatch() = default;

    // Own fields in declared order as (name, kind).
    static QList<QPair<QString, QString>> DeclaredFields();
    // Calls visit(name, field) for every own field in declared order.
    template <typename Self, typename Visit>
    static void VisitFields(Self& self, Visit&& visit);

    QString DeviceGroup;
    int64_t Channel = 0;
    int64_t Fixture = 0;
    QString Type;
    QString Name;
    QString DMXAddress;
    QString DMXUniverse;
    QString Master;
    QString FuncPan;
    QString FuncTilt;
    QString Swap;
    QString DMXPanInv;
    QString DMXTiltInv;
    QString Colour;
    QString LocationX;
    QString LocationY;
    QString LocationZ;
    QString RotationX;
    QString RotationY;
    QString RotationZ;
    QString ScalingX;
    QString ScalingY;
    QString ScalingZ;
    int64_t FixtureTypeID = 0;
    QString IntensityDMXUniverse;
    QString IntensityDMXAddress;
    QString ControlDMXUniverse;
    QString ControlDMXAddress;
    QString Preheat;
    QString DownVectorX;
    QString DownVectorY;
    QString DownVectorZ;
    QString CableVectorX;
    QString CableVectorY;
    QString CableVectorZ;
    QString DMXProcessor;
    QString ProportionalPatchIntensity;
    QString UUID;
    QString Location;
    QString Tag;
    QString DimmerCurve;
    QString ControlHost;
    QString IntensityHost;
    QString TypeShortName;
    QString TypeManufacturer;
    QString TypeOption;
    QString MediaServer;
    QString PatchNote;
};

template <typename Self, typename Visit>
inline void CConsolePatch::VisitFields(Self& self, Visit&& visit)
{
    visit(QStringLiteral("DeviceGroup"), self.DeviceGroup);
    visit(QStringLiteral("Channel"), self.Channel);
    visit(QStringLiteral("Fixture"), self.Fixture);
    visit(QStringLiteral("Type"), self.Type);
    visit(QStringLiteral("Name"), self.Name);
    visit(QStringLiteral("DMXAddress"), self.DMXAddress);
    visit(QStringLiteral("DMXUniverse"), self.DMXUniverse);
    visit(QStringLiteral("Master"), self.Master);
    visit(QStringLiteral("FuncPan"), self.FuncPan);
    visit(QStringLiteral("FuncTilt"), self.FuncTilt);
    visit(QStringLiteral("Swap"), self.Swap);
    visit(QStringLiteral("DMXPanInv"), self.DMXPanInv);
    visit(QStringLiteral("DMXTiltInv"), self.DMXTiltInv);
    visit(QStringLiteral("Colour"), self.Colour);
    visit(QStringLiteral("LocationX"), self.LocationX);
    visit(QStringLiteral("LocationY"), self.LocationY);
    visit(QStringLiteral("LocationZ"), self.LocationZ);
    visit(QStringLiteral("RotationX"), self.RotationX);
    visit(QStringLiteral("RotationY"), self.RotationY);
    visit(QStringLiteral("RotationZ"), self.RotationZ);
    visit(QStringLiteral("ScalingX"), self.ScalingX);
    visit(QStringLiteral("ScalingY"), self.ScalingY);
    visit(QStringLiteral("ScalingZ"), self.ScalingZ);
    visit(QStringLiteral("FixtureTypeID"), self.FixtureTypeID);
    visit(QStringLiteral("IntensityDMXUniverse"), self.IntensityDMXUniverse);
    visit(QStringLiteral("IntensityDMXAddress"), self.IntensityDMXAddress);
    visit(QStringLiteral("ControlDMXUniverse"), self.ControlDMXUniverse);
    visit(QStringLiteral("ControlDMXAddress"), self.ControlDMXAddress);
    visit(QStringLiteral("Preheat"), self.Preheat);
    visit(QStringLiteral("DownVectorX"), self.DownVectorX);
    visit(QStringLiteral("DownVectorY"), self.DownVectorY);
    visit(QStringLiteral("DownVectorZ"), self.DownVectorZ);
    visit(QStringLiteral("CableVectorX"), self.CableVectorX);
    visit(QStringLiteral("CableVectorY"), self.CableVectorY);
    visit(QStringLiteral("CableVectorZ"), self.CableVectorZ);
    visit(QStringLiteral("DMXProcessor"), self.DMXProcessor);
    visit(QStringLiteral("ProportionalPatchIntensity"), self.ProportionalPatchIntensity);
    visit(QStringLiteral("UUID"), self.UUID);
    visit(QStringLiteral("Location"), self.Location);
    visit(QStringLiteral("Tag"), self.Tag);
    visit(QStringLiteral("DimmerCurve"), self.DimmerCurve);
    visit(QStringLiteral("ControlHost"), self.ControlHost);
    visit(QStringLiteral("IntensityHost"), self.IntensityHost);
    visit(QStringLiteral("TypeShortName"), self.TypeShortName);
    visit(QStringLiteral("TypeManufacturer"), self.TypeManufacturer);
    visit(QStringLiteral("TypeOption"), self.TypeOption);
    visit(QStringLiteral("MediaServer"), self.MediaServer);
    visit(QStringLiteral("PatchNote"), self.PatchNote);
}
