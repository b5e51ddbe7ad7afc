#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <cstdint>

class CGobo;

// The items loaded in every position of one fixture type's wheels: three gobo,
// three colour and three effect wheels, plus one animation item.
class CWheelLoad {
public:
    enum class Kind { Gobo = 0, Colour = 1, Effect = 2 };
    enum class Item { ID = 0, Man = 1, Title = 2 };
    static constexpr int kWheels = 3;
    static constexpr int kGoboPositions = 20;
    static constexpr int kColourPositions = 32;
    static constexpr int kEffectPositions = 20;
    // The declared order of positions 1 to 20 on every wheel: 10 first, then
    // 1 to 9, then 20, then 11 to 19 (stored files were laid out so).
    static constexpr int kInterleavedPositions[20] = {10, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                                      20, 11, 12, 13, 14, 15, 16, 17, 18, 19};

    CWheelLoad() = default;
    virtual ~CWheelLoad() = default;

    static int PositionCount(Kind kind) { return kind == Kind::Colour ? kColourPositions : kGoboPositions; }
    static QString KindPrefix(Kind kind);
    static QString ItemSuffix(Item item);
    // Column name of one position's text, e.g. "GoboLoad_Wh2_Pos7_Man".
    static QString SlotFieldName(Kind kind, int wheel, int position, Item item);

    // Own fields in declared order as (name, kind): "String", "Int64", "Boolean".
    static QList<QPair<QString, QString>> DeclaredFields();

    // Null when wheel or position lies outside the fixed ranges.
    QString* Slot(Kind kind, int64_t wheel, int64_t position, Item item);
    const QString* Slot(Kind kind, int64_t wheel, int64_t position, Item item) const;

    // Position first, wheel second; outside the ranges a getter gives ""
    // and a setter stores nothing.
    virtual QString GetGoboManufacturer(int64_t position, int64_t wheel) const;
    virtual QString GetGoboID(int64_t position, int64_t wheel) const;
    virtual QString GetGoboTitle(int64_t position, int64_t wheel) const;
    virtual QString GetColourTitle(int64_t position, int64_t wheel) const;
    virtual QString GetColourID(int64_t position, int64_t wheel) const;
    virtual QString GetColourManufacturer(int64_t position, int64_t wheel) const;
    virtual QString GetEffectID(int64_t position, int64_t wheel) const;
    virtual QString GetEffectManufacturer(int64_t position, int64_t wheel) const;
    virtual QString GetEffectTitle(int64_t position, int64_t wheel) const;
    virtual void SetGoboTitle(const QString& value, int64_t position, int64_t wheel);
    virtual void SetGoboID(const QString& value, int64_t position, int64_t wheel);
    virtual void SetGoboManufacturer(const QString& value, int64_t position, int64_t wheel);
    virtual void SetColourID(const QString& value, int64_t position, int64_t wheel);
    virtual void SetColourManufacturer(const QString& value, int64_t position, int64_t wheel);
    virtual void SetColourTitle(const QString& value, int64_t position, int64_t wheel);
    virtual void SetEffectTitle(const QString& value, int64_t position, int64_t wheel);
    virtual void SetEffectID(const QString& value, int64_t position, int64_t wheel);
    virtual void SetEffectManufacturer(const QString& value, int64_t position, int64_t wheel);
    // True when some position holds the gobo's maker and one of its ten
    // references; a null gobo is in no load.
    virtual bool IsGoboInLoad(const CGobo* gobo) const;
    virtual void ClearGoboLoad(int64_t wheel);
    virtual void ClearColourLoad(int64_t wheel);
    virtual void ClearEffectLoad(int64_t wheel);

    int64_t GoboLoad_Wh1_NumPositions = 0;
    int64_t GoboLoad_Wh2_NumPositions = 0;
    int64_t GoboLoad_Wh3_NumPositions = 0;
    int64_t ColourLoad_Wh1_NumPositions = 0;
    int64_t ColourLoad_Wh2_NumPositions = 0;
    int64_t ColourLoad_Wh3_NumPositions = 0;
    int64_t EffectLoad_Wh1_NumPositions = 0;
    int64_t EffectLoad_Wh2_NumPositions = 0;
    int64_t EffectLoad_Wh3_NumPositions = 0;
    bool EffectLoad_HasAnimation = false;
    QString EffectLoad_Animation_ID;
    QString EffectLoad_Animation_Man;
    QString EffectLoad_Animation_Title;
    QString WheelLoad_Name;
    QString WheelLoad_ProfileName;
    int64_t WheelLoad_ProfileRowID = -1;
    QString UUID;

    // Calls visit(name, field) for every own field in declared order.
    template <typename Self, typename Visit>
    static void VisitFields(Self& self, Visit&& visit);

private:
    QString GetSlot(Kind kind, int64_t position, int64_t wheel, Item item) const;
    void SetSlot(Kind kind, const QString& value, int64_t position, int64_t wheel, Item item);
    void ClearWheel(Kind kind, int64_t wheel);

    // The 648 position texts, per kind: wheel, then position, then item.
    std::array<QString, kWheels * kGoboPositions * 3> mGoboSlots;
    std::array<QString, kWheels * kColourPositions * 3> mColourSlots;
    std::array<QString, kWheels * kEffectPositions * 3> mEffectSlots;
};

template <typename Self, typename Visit>
inline void CWheelLoad::VisitFields(Self& self, Visit&& visit)
{
    using K = Kind;
    using I = Item;
    auto interleavedWheel = [&](K kind, int wheel) {
        for (int position : kInterleavedPositions) {
            for (I item : {I::ID, I::Man, I::Title})
                visit(SlotFieldName(kind, wheel, position, item), *self.Slot(kind, wheel, position, item));
        }
    };
    visit(QStringLiteral("GoboLoad_Wh1_NumPositions"), self.GoboLoad_Wh1_NumPositions);
    interleavedWheel(K::Gobo, 1);
    visit(QStringLiteral("GoboLoad_Wh2_NumPositions"), self.GoboLoad_Wh2_NumPositions);
    interleavedWheel(K::Gobo, 2);
    visit(QStringLiteral("GoboLoad_Wh3_NumPositions"), self.GoboLoad_Wh3_NumPositions);
    interleavedWheel(K::Gobo, 3);
    visit(QStringLiteral("ColourLoad_Wh1_NumPositions"), self.ColourLoad_Wh1_NumPositions);
    interleavedWheel(K::Colour, 1);
    visit(QStringLiteral("ColourLoad_Wh2_NumPositions"), self.ColourLoad_Wh2_NumPositions);
    interleavedWheel(K::Colour, 2);
    visit(QStringLiteral("ColourLoad_Wh3_NumPositions"), self.ColourLoad_Wh3_NumPositions);
    interleavedWheel(K::Colour, 3);
    visit(QStringLiteral("EffectLoad_Wh1_NumPositions"), self.EffectLoad_Wh1_NumPositions);
    interleavedWheel(K::Effect, 1);
    visit(QStringLiteral("EffectLoad_Wh2_NumPositions"), self.EffectLoad_Wh2_NumPositions);
    interleavedWheel(K::Effect, 2);
    visit(QStringLiteral("EffectLoad_HasAnimation"), self.EffectLoad_HasAnimation);
    visit(QStringLiteral("EffectLoad_Animation_ID"), self.EffectLoad_Animation_ID);
    visit(QStringLiteral("EffectLoad_Animation_Man"), self.EffectLoad_Animation_Man);
    visit(QStringLiteral("EffectLoad_Animation_Title"), self.EffectLoad_Animation_Title);
    visit(QStringLiteral("WheelLoad_Name"), self.WheelLoad_Name);
    visit(QStringLiteral("WheelLoad_ProfileName"), self.WheelLoad_ProfileName);
    visit(QStringLiteral("WheelLoad_ProfileRowID"), self.WheelLoad_ProfileRowID);
    visit(QStringLiteral("UUID"), self.UUID);
    // Added later: colour positions 21 to 32, then the third effect wheel.
    for (int wheel = 1; wheel <= kWheels; ++wheel) {
        for (int position = 21; position <= kColourPositions; ++position) {
            for (I item : {I::ID, I::Man, I::Title})
                visit(SlotFieldName(K::Colour, wheel, position, item), *self.Slot(K::Colour, wheel, position, item));
        }
    }
    visit(QStringLiteral("EffectLoad_Wh3_NumPositions"), self.EffectLoad_Wh3_NumPositions);
    for (I item : {I::ID, I::Man, I::Title}) {
        for (int position = 1; position <= kEffectPositions; ++position)
            visit(SlotFieldName(K::Effect, 3, position, item), *self.Slot(K::Effect, 3, position, item));
    }
}
