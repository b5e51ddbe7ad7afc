#pragma once

#include <QWidget>

// The imported preset data view (page 7).
class cntPresetData : public QWidget {
public:
    explicit cntPresetData(QWidget* parent = nullptr);
    // Prepares the view for a show just created or opened.
    virtual void InitView() {}
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}
};
