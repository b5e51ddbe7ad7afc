#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>

// One hanging position of the rig: its name, its normal out trim and any
// number of further named trims, in metres or feet.
class CPosition {
public:
    // Feet per metre to five decimals; the stored heights were always
    // converted with this factor, so it must not become 1 / 0.3048.
    static constexpr double kFeetPerMetre = 3.28083;

    CPosition() = default;
    virtual ~CPosition() = default;

    // Own fields in declared order as (name, kind), the never-stored mNonDB_
    // ones included; the unpacked trim array has no stored kind and is left out.
    static QList<QPair<QString, QString>> DeclaredFields();
    // Calls visit(name, field) for those fields in declared order.
    template <typename Self, typename Visit>
    static void VisitFields(Self& self, Visit&& visit);

    // The normal out trim in metres (true) or feet (false).
    virtual double GetOutTrim(bool inMetres) const;
    // Splits AdditionalTrims at every CR LF into the unpacked array.
    virtual void UnpackAdditionalTrims();
    // Non-empty pieces of the last unpacking.
    virtual int64_t GetAdditionalTrimCount() const;
    // Index counts from 1 over all pieces, empty ones included.
    virtual double GetAdditionalTrimHeight(int64_t index, bool inMetres) const;
    virtual QString GetAdditionalTrimName(int64_t index) const;

    QString PositionName;
    QString mNonDB_OriginalPositionName;
    int64_t ListOrderNumber = 0;
    int64_t mNonDB_NumberOfFixtures = 0;
    double mNonDB_PositionWeight = 0;
    bool mNonDB_Error_Weight = false;
    double NormalOutTrim = 0;
    bool IsMetric = true;
    QString AdditionalTrims;
    QString PositionNotes;
    QString UUID;
    QStringList mNonDB_UnpackedAdditionalTrimArray;

private:
    double ConvertHeight(double value, bool inMetres) const;
};

template <typename Self, typename Visit>
inline void CPosition::VisitFields(Self& self, Visit&& visit)
{
    visit(QStringLiteral("PositionName"), self.PositionName);
    visit(QStringLiteral("mNonDB_OriginalPositionName"), self.mNonDB_OriginalPositionName);
    visit(QStringLiteral("ListOrderNumber"), self.ListOrderNumber);
    visit(QStringLiteral("mNonDB_NumberOfFixtures"), self.mNonDB_NumberOfFixtures);
    visit(QStringLiteral("mNonDB_PositionWeight"), self.mNonDB_PositionWeight);
    visit(QStringLiteral("mNonDB_Error_Weight"), self.mNonDB_Error_Weight);
    visit(QStringLiteral("NormalOutTrim"), self.NormalOutTrim);
    visit(QStringLiteral("IsMetric"), self.IsMetric);
    visit(QStringLiteral("AdditionalTrims"), self.AdditionalTrims);
    visit(QStringLiteral("PositionNotes"), self.PositionNotes);
    visit(QStringLiteral("UUID"), self.UUID);
}
