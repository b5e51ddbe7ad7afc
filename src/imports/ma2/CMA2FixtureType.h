#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// One fixture type of a grandMA2 fixture type export while it is read: its
// channel types as parallel lists, index k of each describing one channel type,
// at most 100 of them.
class CMA2FixtureType {
public:
    static constexpr int kMaxParameters = 100;

    // Stores one channel type unless it has no name or the type is full. An empty
    // part is part 1; the dimmer flag is set by "true" in any letter case only.
    void AddParameter(const QString& name, const QString& feature, const QString& presetType, const QString& patchPart,
                      const QString& isDimmer);

    int64_t FixtureType_Index = 0;
    QString FixtureType_Name;
    QString FixtureType_Mode;
    QStringList ParameterName;
    int64_t NumParameters = 0;
    QStringList ParameterFeature;
    std::vector<int64_t> ParameterPatchPart;
    std::vector<bool> ParameterIsDimmer;
    QStringList ParameterPresetType;
    QString FixtureType_ShortName;
};
