/*
 * Adapts the main window to the narrow interface the preset data view needs, so that view does not
 * depend on windMain.
 */
#pragma once

#include "presets/data/IPresetDataDocument.h"

class windMain;

// The show window as the preset data view sees it.
class PresetDataDocument : public IPresetDataDocument {
public:
    // The window must not be null and must outlive this object, as the methods use it unchecked.
    explicit PresetDataDocument(windMain* window) : mWindow(window) {}

    int64_t GetConsoleDataFormat() const override;
    std::shared_ptr<SQLiteDatabase> ShowDB() const override;
    std::shared_ptr<CTrackedCueData> TrackedCueData() const override;
    std::shared_ptr<CDocumentPreferences> DocumentPreferences() const override;
    QStringList PresetTypeArray() const override;
    bool IsTrackedCueDataBuilding() const override;
    void UserActionDispatch(const QString& action, const QString& parameter) override;
    void PresetDocUserActionDispatch(const QString& action, const QString& parameter) override;
    void PresetDocSelectPresetByTypeAndID(const QString& presetType, const QString& presetID) override;

private:
    // Not owned, and not cleared when the window is destroyed.
    windMain* mWindow;
};
