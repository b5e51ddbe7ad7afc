#pragma once

#include <QWidget>

// The channel usage view (page 10).
class cntChannelUsage : public QWidget {
public:
    explicit cntChannelUsage(QWidget* parent = nullptr);
    // Reloads what the view shows from the show's console data.
    virtual void InitView() {}
    // The text the main window shows in its general status part for this view.
    virtual QString GetGeneralStatusText();
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}
};
