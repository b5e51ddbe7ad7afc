#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// One DMX universe of the show (a row of Universes). UniverseSystemID is
// the System_Number of its system, not that system's row id.
class CUniverse {
public:
    CUniverse() = default;
    virtual ~CUniverse() = default;

    // Own fields in declared order as (name, kind).
    static QList<QPair<QString, QString>> DeclaredFields();
    // Calls visit(name, field) for every own field in declared order.
    template <typename Self, typename Visit>
    static void VisitFields(Self& self, Visit&& visit);

    int64_t UniverseID = 0;
    QString UniverseName;
    QString UniverseConsole;
    int64_t UniverseSystemID = 0;
    QString UniverseDevice;
    QString UniverseDeviceAddress;
    QString UniverseDeviceOutput;
    QString UniverseArtNetUniverse;
    QString UniverseArtNetSubnet;
    QString UUID;
};

template <typename Self, typename Visit>
inline void CUniverse::VisitFields(Self& self, Visit&& visit)
{
    visit(QStringLiteral("UniverseID"), self.UniverseID);
    visit(QStringLiteral("UniverseName"), self.UniverseName);
    visit(QStringLiteral("UniverseConsole"), self.UniverseConsole);
    visit(QStringLiteral("UniverseSystemID"), self.UniverseSystemID);
    visit(QStringLiteral("UniverseDevice"), self.UniverseDevice);
    visit(QStringLiteral("UniverseDeviceAddress"), self.UniverseDeviceAddress);
    visit(QStringLiteral("UniverseDeviceOutput"), self.UniverseDeviceOutput);
    visit(QStringLiteral("UniverseArtNetUniverse"), self.UniverseArtNetUniverse);
    visit(QStringLiteral("UniverseArtNetSubnet"), self.UniverseArtNetSubnet);
    visit(QStringLiteral("UUID"), self.UUID);
}
