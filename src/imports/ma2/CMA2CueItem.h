#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class CMA2EffectCue;

// The values of one channel/fixture in one cue of a grandMA2 sequence export, as
// the cue's "CueData" elements list them: parallel entry lists, entry k of each
// belonging to the same attribute value. Each cue part holds at most 101
// entries; the parts of one item are counted apart, so a long second part is
// never cut because the first was long.
class CMA2CueItem {
public:
    static constexpr int kMaxEntriesPerPart = 101;

    // Appends one entry; false (nothing appended) when its part already holds 101.
    bool AddParameterData(const QString& name, const QString& value, const QString& presetID, const QString& presetName,
                          std::shared_ptr<CMA2EffectCue> effect, const QString& part);
    // Appends to `parts` each part text of the entries it does not hold yet (letter
    // case ignored), in order of first appearance; answers the list's length.
    int64_t GetNumParts(QStringList& parts) const;
    int64_t EntryCount() const { return int64_t(ParameterNameArray.size()); }

    int64_t Channel = 0;
    int64_t Fixture = 0;
    QString FixtureType;
    QStringList ParameterNameArray;
    QStringList ParameterValueArray;
    QStringList ParameterPresetIDArray;
    QStringList ParameterPresetNameArray;
    QStringList ParameterPartArray;
    std::vector<std::shared_ptr<CMA2EffectCue>> ParameterEffectDataArray;

private:
    // Entries held per part, by lower-case part text.
    std::vector<std::pair<QString, int>> mPartCounts;
};

// One cue part of a grandMA2 cue while its cue is read; every text starts empty.
struct CMA2CuePart {
    QString Part_Index;
    QString Part_BasicFade;
    QString Part_BasicDownFade;
    QString Part_Name;
    QString Part_ValidEelementContent;
    QString Part_CmdDelay;
    QString Part_BasicDelay;
    QString Part_BasicDownDelay;
    QString Part_BasicSnapPercent;
    QString Part_ForceEffectTime;
    QString Part_Info;
    QString Part_Cmd;
};
