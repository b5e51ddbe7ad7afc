#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// One DMX system of the show (a row of Systems), keyed by its row id.
// Fixtures name their system by System_Number.
class CSystem {
public:
    CSystem() = default;
    virtual ~CSystem() = default;

    // Own fields in declared order as (name, kind).
    static QList<QPair<QString, QString>> DeclaredFields();
    // Calls visit(name, field) for every own field in declared order.
    template <typename Self, typename Visit>
    static void VisitFields(Self& self, Visit&& visit);

    int64_t System_Number = 0;
    QString System_Name;
    QString UUID;
};

template <typename Self, typename Visit>
inline void CSystem::VisitFields(Self& self, Visit&& visit)
{
    visit(QStringLiteral("System_Number"), self.System_Number);
    visit(QStringLiteral("System_Name"), self.System_Name);
    visit(QStringLiteral("UUID"), self.UUID);
}
