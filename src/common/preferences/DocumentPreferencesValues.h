#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>

// The show preferences that the document preferences window shows and edits,
// as plain values (names as in the show's preferences record). A new value
// holds what a new show starts with. Arrays count levels and columns from 0:
// index 0 is "User 1" / priority level 1.
struct DocumentPreferencesValues {
    int64_t UniverseFormat = 1; // 1 letters, 2 number, 3 absolute slot number
    QString UniverseSeparator = QStringLiteral("/");
    bool DMXFormat3Digit = false;
    bool UniverseStartAtZero = false;
    bool UnitsAreMeters = true;
    int64_t ImageResolution = 3; // 1 source, 2 high, 3 medium, 4 low
    bool RoundIntensityValues = false;
    bool RigCheckIgnore = false;
    QString MainShowSequence;
    double Console_LowestOnIntensityValue = 0;
    std::array<QString, 6> UserColumnName{QStringLiteral("User 1"), QStringLiteral("User 2"), QStringLiteral("User 3"),
                                          QStringLiteral("User 4"), QStringLiteral("User 5"), QStringLiteral("User 6")};
    std::array<QString, 6> PresetDoc_PriorityName{QStringLiteral("Ignore"),     QStringLiteral("Tidy Focus"),
                                                  QStringLiteral("Tech Focus"), QStringLiteral("Special Focus"),
                                                  QStringLiteral("Core Focus"), QStringLiteral("Urgent")};
    // Qt colours: alpha 255 is opaque.
    std::array<QColor, 6> PresetDoc_PriorityColour{QColor(0x9F, 0xC5, 0xFF), QColor(0xAE, 0xCF, 0xFF), QColor(0xC8, 0xC7, 0xFF),
                                                   QColor(0xD4, 0xAD, 0xFF), QColor(0xEA, 0xA4, 0xB1), QColor(0xFF, 0x68, 0x66)};
    int64_t PresetDoc_PriorityDefault = 5;
    bool PresetDoc_PriorityReverse = false;
};
