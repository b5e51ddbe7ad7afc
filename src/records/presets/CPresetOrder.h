#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// A named user order of the preset documentation: one row of PresetOrder,
// listed by Name in the preset documentation's sort popup. Creators pass the
// table name "PresetOrder". In memory the order is a list of preset UUIDs and
// the filter three values; Serialise writes them into PresetList (each UUID
// ended by a carriage return) and Options ("FilterType:", "Filter:" lines when
// set, then "FilterMatch:" always, each ended by a carriage return) before a
// save, Deserialise reads them back after a load. Nothing here fails.
class CPresetOrder : public KE_ActiveRecord_Base {
    KE_RECORD(CPresetOrder)
public:
    static inline const QString kTableName = QStringLiteral("PresetOrder");

    // UUID (the key) is held by the base and comes first in the field order.
    QString PresetList;
    QString Name;
    QString Options;
    int64_t Priority = 0;

    void ClearOrder() { mNonDB_PresetArray.clear(); }
    void AppendPresetUUID(const QString& uuid) { mNonDB_PresetArray.append(uuid); }
    int64_t GetPresetCount() const { return mNonDB_PresetArray.size(); }
    // 1-based position of the UUID's first appearance (letter case ignored); 0 when absent.
    int64_t GetOrderForPresetUUID(const QString& uuid) const;
    const QStringList& PresetUUIDs() const { return mNonDB_PresetArray; }
    void Serialise();
    void Deserialise();
    void SetFilterOptions(const QString& filterType, const QString& filter, int64_t filterMatch);
    const QString& GetFilterTypeOption() const { return mNonDB_FilterType; }
    const QString& GetFilterOption() const { return mNonDB_Filter; }
    int64_t GetFilterMatchOption() const { return mNonDB_FilterMatch; }

private:
    QStringList mNonDB_PresetArray;
    QString mNonDB_FilterType;
    QString mNonDB_Filter;
    int64_t mNonDB_FilterMatch = 0;
};
