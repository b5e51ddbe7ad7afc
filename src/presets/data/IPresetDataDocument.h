#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class CDocumentPreferences;
class CTrackedCueData;
class SQLiteDatabase;

// What the preset data view asks of the show window it sits in. The default
// bodies are a window without a show: format 0, no databases, nothing to send.
class IPresetDataDocument {
public:
    virtual ~IPresetDataDocument() = default;
    virtual int64_t GetConsoleDataFormat() const { return 0; }
    virtual std::shared_ptr<SQLiteDatabase> ShowDB() const { return nullptr; }
    virtual std::shared_ptr<CTrackedCueData> TrackedCueData() const { return nullptr; }
    virtual std::shared_ptr<CDocumentPreferences> DocumentPreferences() const { return nullptr; }
    // The show's distinct preset types, in the window's order.
    virtual QStringList PresetTypeArray() const { return {}; }
    // True while a tracking pass rebuilds the tracked cue data.
    virtual bool IsTrackedCueDataBuilding() const { return false; }
    // The show window's own action dispatcher.
    virtual void UserActionDispatch(const QString& action, const QString& parameter) { (void)action, (void)parameter; }
    // The preset documentation view's selection of a preset and its actions.
    virtual void PresetDocSelectPresetByTypeAndID(const QString& presetType, const QString& presetID)
    {
        (void)presetType, (void)presetID;
    }
    virtual void PresetDocUserActionDispatch(const QString& action, const QString& parameter) { (void)action, (void)parameter; }
};
