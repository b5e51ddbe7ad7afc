#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class CTrackedCueData;
class CTrackedCueList;
class SQLiteDatabase;

// What the channel usage view asks of the show window it sits in, on the main
// thread. The default bodies are a window without a show: format 0, no
// databases, no sequences, nothing shown.
class IChannelUsageDocument {
public:
    virtual ~IChannelUsageDocument() = default;
    virtual std::shared_ptr<SQLiteDatabase> ShowDB() const { return nullptr; }
    virtual int64_t GetConsoleDataFormat() const { return 0; }
    virtual QString GetConsoleControlType() const { return {}; }
    // The show's sequence IDs in the window's order.
    virtual QStringList ConsoleDataSequences() const { return {}; }
    virtual std::shared_ptr<CTrackedCueData> TrackedCueData() const { return nullptr; }
    virtual std::vector<std::shared_ptr<CTrackedCueList>> TrackedCueLists() const { return {}; }
    // The document preference "Ignore Rig Check in Preset checking.".
    virtual bool RigCheckIgnore() const { return false; }
    // True while a tracking pass rebuilds the tracked cue data.
    virtual bool IsTrackedCueDataBuilding() const { return false; }
    virtual void StatusBar_SetGeneralStatus(const QString& text) { (void)text; }
};
