#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>

// Whether one cue (or cue part) is photographed automatically, a row of table
// CueList_AutoPhoto. A cue without a row is not; clearing the flag keeps the row.
class CCueList_AutoPhoto : public KE_ActiveRecord_Base {
    KE_RECORD(CCueList_AutoPhoto)
public:
    static inline const QString kTableName = QStringLiteral("CueList_AutoPhoto");

    QString SequenceID;
    QString CueNumber;
    double CueNumberAsNumeric = 0;
    QString Part;
    bool AutoPhoto = false;
};
