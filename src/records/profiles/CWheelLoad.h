#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"
#include "records/activerecord/KE_SlotFamily.h"

#include <QString>
#include <cstdint>

class CGobo;

// The items loaded in every position of one fixture type's wheels: three gobo,
// three colour and three effect wheels, plus one animation item. One row of
// WheelLoad or Profile_WheelLoad (show) or of the profile library's WheelLoad.
// Each wheel's positions are a sparse family: a position holding nothing takes
// no memory, and a save writes its texts as empty texts.
class CWheelLoad : public KE_ActiveRecord_Base {
    KE_RECORD(CWheelLoad)
public:
    enum class Kind { Gobo = 0, Colour = 1, Effect = 2 };
    enum class Item { ID = 0, Man = 1, Title = 2 };
    static constexpr int kWheels = 3;
    static constexpr int kGoboPositions = 20;
    static constexpr int kColourPositions = 32;
    static constexpr int kEffectPositions = 20;

    // The three texts of one wheel position.
    struct Position {
        QString ID;
        QString Man;
        QString Title;
        bool operator==(const Position&) const = default;
    };

    static int PositionCount(Kind kind) { return kind == Kind::Colour ? kColourPositions : kGoboPositions; }
    static QString KindPrefix(Kind kind);
    static QString ItemSuffix(Item item);
    // Column name of one position's text, e.g. "GoboLoad_Wh2_Pos7_Man".
    static QString SlotFieldName(Kind kind, int wheel, int position, Item item);

    // One position's text by kind; "" (and no change) outside the fixed ranges.
    QString SlotText(Kind kind, int64_t wheel, int64_t position, Item item) const;
    void SetSlotText(Kind kind, int64_t wheel, int64_t position, Item item, const QString& value);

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

private:
    using Wheel = KE_SlotFamily<Position>;
    // Null outside wheels 1 to 3.
    const Wheel* WheelOf(Kind kind, int64_t wheel) const;
    Wheel* WheelOf(Kind kind, int64_t wheel);
    void ClearWheel(Kind kind, int64_t wheel);

    Wheel mGoboWheel1, mGoboWheel2, mGoboWheel3;
    Wheel mColourWheel1, mColourWheel2, mColourWheel3;
    Wheel mEffectWheel1, mEffectWheel2, mEffectWheel3;
};
