#pragma once

#include "commands/IPresetDocumentationView.h"
#include <QWidget>

// The preset documentation view listed by preset (page 2).
class cntPresetDocumentation : public QWidget, public IPresetDocumentationView {
public:
    explicit cntPresetDocumentation(QWidget* parent = nullptr);
    // Prepares the view for a show just created or opened.
    virtual void InitView() {}
    void UserActionDispatch(const QString& action) override { UserActionDispatch(action, QString()); }
    // The view's own string commands; the parameter is empty unless the
    // action names one.
    virtual void UserActionDispatch(const QString& action, const QString& parameter);
    // Selects the first listed preset of that type and ID, or shows no preset.
    // The view lists no presets yet, so there is nothing to select.
    virtual void SelectPresetByTypeAndID(const QString& presetType, const QString& presetID) { (void)presetType, (void)presetID; }
    void RefreshPresetList_PriorityColumn() override;
    virtual bool DoesGridChannelsHaveFocus() const;
    virtual bool DoesGridPresetsHaveFocus() const;
    int spltHorizontal1Position() const { return mSplitter; }
    void SetSplitterPosition(int position) { mSplitter = position; }
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}

private:
    int mSplitter = 392;
};
