#pragma once

#include <QWidget>

// The imported preset data view (page 7).
class cntPresetData : public QWidget {
public:
    explicit cntPresetData(QWidget* parent = nullptr);
    // Reloads what the view shows from the show's console data.
    virtual void InitView() {}
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}
};
