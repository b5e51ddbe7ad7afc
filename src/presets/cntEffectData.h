#pragma once

#include <QWidget>

// The console effects view (page 15).
class cntEffectData : public QWidget {
public:
    explicit cntEffectData(QWidget* parent = nullptr);
    // Reloads what the view shows from the show's console data.
    virtual void InitView() {}
    // Hides the column that shows where an effect is used.
    virtual void HideUsageColumn() { mUsageColumnVisible = false; }
    bool UsageColumnVisible() const { return mUsageColumnVisible; }
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}

private:
    bool mUsageColumnVisible = true;
};
