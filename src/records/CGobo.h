#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// One entry of the gobo library (or a show's copy of it): a gobo or colour of
// one maker, with the maker's reference for each size it comes in.
class CGobo {
public:
    CGobo() = default;
    virtual ~CGobo() = default;

    // Own fields in declared order as (name, kind); Image is "Picture".
    static QList<QPair<QString, QString>> DeclaredFields();
    // Calls visit(name, field) for every own field in declared order.
    template <typename Self, typename Visit>
    static void VisitFields(Self& self, Visit&& visit);

    // Reference1 to Reference10 by number; empty outside 1 to 10.
    QString ReferenceNumber(int n) const;

    QString Title;
    QString Manufacturer;
    QString Reference;
    QString Size1, Size2, Size3, Size4, Size5, Size6, Size7, Size8, Size9, Size10;
    QString Reference1, Reference2, Reference3, Reference4, Reference5;
    QString Reference6, Reference7, Reference8, Reference9, Reference10;
    bool IsFullField = false;
    bool IsAColour = false;
    bool IsSquare = false;
    double TimeStamp = 0;
    // The picture's JPEG bytes exactly as stored; never decoded as text.
    QByteArray Image;
    QString UUID;
    QString Catagory;
};

template <typename Self, typename Visit>
inline void CGobo::VisitFields(Self& self, Visit&& visit)
{
    visit(QStringLiteral("Title"), self.Title);
    visit(QStringLiteral("Manufacturer"), self.Manufacturer);
    visit(QStringLiteral("Reference"), self.Reference);
    visit(QStringLiteral("Size1"), self.Size1);
    visit(QStringLiteral("Size2"), self.Size2);
    visit(QStringLiteral("Size3"), self.Size3);
    visit(QStringLiteral("Size4"), self.Size4);
    visit(QStringLiteral("Size5"), self.Size5);
    visit(QStringLiteral("Size6"), self.Size6);
    visit(QStringLiteral("Size7"), self.Size7);
    visit(QStringLiteral("Size8"), self.Size8);
    visit(QStringLiteral("Size9"), self.Size9);
    visit(QStringLiteral("Size10"), self.Size10);
    visit(QStringLiteral("Reference1"), self.Reference1);
    visit(QStringLiteral("Reference2"), self.Reference2);
    visit(QStringLiteral("Reference3"), self.Reference3);
    visit(QStringLiteral("Reference4"), self.Reference4);
    visit(QStringLiteral("Reference5"), self.Reference5);
    visit(QStringLiteral("Reference6"), self.Reference6);
    visit(QStringLiteral("Reference7"), self.Reference7);
    visit(QStringLiteral("Reference8"), self.Reference8);
    visit(QStringLiteral("Reference9"), self.Reference9);
    visit(QStringLiteral("Reference10"), self.Reference10);
    visit(QStringLiteral("IsFullField"), self.IsFullField);
    visit(QStringLiteral("IsAColour"), self.IsAColour);
    visit(QStringLiteral("IsSquare"), self.IsSquare);
    visit(QStringLiteral("TimeStamp"), self.TimeStamp);
    visit(QStringLiteral("Image"), self.Image);
    visit(QStringLiteral("UUID"), self.UUID);
    visit(QStringLiteral("Catagory"), self.Catagory);
}
