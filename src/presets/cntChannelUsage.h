#pragma once

#include <QWidget>

// The channel usage view (page 10).
class cntChannelUsage : public QWidget {
public:
    explicit cntChannelUsage(QWidget* parent = nullptr);
    // Prepares the view for a show just created or opened.
    virtual void InitView() {}
    // The controls that need tracked data, off while it is being built.
    virtual void DisableTrackedCueDataControls() {}
    virtual void EnableTrackedCueDataControls() {}
    // The text the main window shows in its general status part for this view.
    virtual QString GetGeneralStatusText();
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}
};
