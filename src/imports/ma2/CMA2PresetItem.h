#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The values of one grandMA2 preset for one channel/fixture, one fixture type
// or (attribute form) the whole preset, while the export is read: parallel
// entry lists, at most 101 entries.
class CMA2PresetItem {
public:
    static constexpr int kMaxEntries = 101;

    // Appends one entry; false (nothing appended) when the item is full.
    bool AddParameterData(const QString& name, const QString& value, bool nested);

    int64_t Channel = 0;
    int64_t Fixture = 0;
    QString FixtureType;
    QString PresetMode;
    QStringList ParameterNameArray;
    QStringList ParameterValueArray;
    std::vector<bool> ParameterNestedArray;
    QString AttributeModule;
};
