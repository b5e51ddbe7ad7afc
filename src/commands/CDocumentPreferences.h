#pragma once

#include "platform/graphics/FwColor.h"

#include <QString>
#include <cstdint>
#include <memory>

// The settings that belong to one show document: DMX address text, units,
// image size, rig check, user column headings, console data rounding and the
// preset documentation's priority levels. A plain holder shared by reference.
class CDocumentPreferences {
public:
    CDocumentPreferences() = default;
    // A copy of every property; a null `other` raises the nil-object exception.
    static std::shared_ptr<CDocumentPreferences> CopyOf(const std::shared_ptr<CDocumentPreferences>& other);

    int64_t DefaultSystem = 1;
    bool DMXFormat3Digit = false;
    FwColor HighlightColour = FwColor(0, 255, 255, 0);
    int64_t ImageResolution = 3;
    double RigCheckFromCue = 0;
    bool RigCheckIgnore = false;
    QString RigCheckSequence;
    double RigCheckToCue = 0;
    bool RigCheckWholeSequence = false;
    bool RoundIntensityValues = false;
    bool UnitsAreMeters = true;
    int64_t UniverseFormat = 1;
    QString UniverseSeparator = QStringLiteral("/");
    bool UniverseStartAtZero = false;
    QString User1ColumnName = QStringLiteral("User 1");
    QString User2ColumnName = QStringLiteral("User 2");
    QString User3ColumnName = QStringLiteral("User 3");
    QString User4ColumnName = QStringLiteral("User 4");
    QString User5ColumnName = QStringLiteral("User 5");
    QString User6ColumnName = QStringLiteral("User 6");
    QString MainShowSequence;
    double Console_LowestOnIntensityValue = 0;
    QString PresetDoc_Priority1_Name = QStringLiteral("Ignore");
    QString PresetDoc_Priority2_Name = QStringLiteral("Tidy Focus");
    QString PresetDoc_Priority3_Name = QStringLiteral("Tech Focus");
    QString PresetDoc_Priority4_Name = QStringLiteral("Special Focus");
    QString PresetDoc_Priority5_Name = QStringLiteral("Core Focus");
    QString PresetDoc_Priority6_Name = QStringLiteral("Urgent");
    int64_t PresetDoc_PriorityDefault = 5;
    QString PresetDoc_Priority6_Colour = QStringLiteral("&cFF686600");
    QString PresetDoc_Priority5_Colour = QStringLiteral("&cEAA4B100");
    QString PresetDoc_Priority4_Colour = QStringLiteral("&cD4ADFF00");
    QString PresetDoc_Priority3_Colour = QStringLiteral("&cC8C7FF00");
    QString PresetDoc_Priority2_Colour = QStringLiteral("&cAECFFF00");
    QString PresetDoc_Priority1_Colour = QStringLiteral("&c9FC5FF00");
    // Not stored with the show: false whenever a show has just been opened.
    bool PresetDoc_PriorityReverse = false;

    QString GetPriorityName(int64_t level) const;
    FwColor GetPriorityColour(int64_t level) const;
    void SetPriorityColour(int64_t level, FwColor colour);

    static FwColor ColorStringToColor(const QString& text, FwColor fallback);
    static QString ColorToLiteralString(FwColor colour, FwColor fallback);

    // The user column heading 1 to 6 (empty for another number).
    QString UserColumnName(int number) const;
    void SetUserColumnName(int number, const QString& name);

    friend bool operator==(const CDocumentPreferences&, const CDocumentPreferences&) = default;

private:
    QString* colourText(int64_t level);
    const QString* colourText(int64_t level) const;
};

using CDocumentPreferencesPtr = std::shared_ptr<CDocumentPreferences>;
