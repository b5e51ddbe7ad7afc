#pragma once

#include <QString>
#include <memory>

class CPresetData_PresetInfo;
class SQLiteDatabase;

// What the preset photo head-up display reads of the show: the entries the
// preset documentation view shows and the show's main sequence. The window
// asks for it afresh at every build, so a view or show that went away is
// simply not there (the lookup answers null). Main thread only.
class IHUDPhotoSource {
public:
    virtual ~IHUDPhotoSource() = default;
    // The preset entry the view shows, the view's own object; null for none.
    virtual std::shared_ptr<CPresetData_PresetInfo> GetCurrentPresetObject() = 0;
    // The entry of the first selected channel row, loaded afresh; null for none.
    virtual std::shared_ptr<CPresetData_PresetInfo> GetSelectedChannelObject() = 0;
    // The sequence ID of the show's main sequence; empty while none is chosen.
    virtual QString MainShowSequence() = 0;
    // The show's connection; null when there is none.
    virtual std::shared_ptr<SQLiteDatabase> ShowDB() = 0;
};
