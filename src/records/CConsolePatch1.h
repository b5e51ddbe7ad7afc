#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// The row-keyed short form of a console patch row: its first twenty
// columns only, so saving leaves the later columns of the row untouched.
class CConsolePatch1 {
public:
    CConsolePatch1() = default;
    virtual ~CConsolePatch1() = default;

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
};

template <typename Self, typename Visit>
inline void CConsolePatch1::VisitFields(Self& self, Visit&& visit)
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
}
