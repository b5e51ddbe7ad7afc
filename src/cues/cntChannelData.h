#pragma once

#include <QWidget>

// Tracked data of one channel through a cue list (page 6).
class cntChannelData : public QWidget {
public:
    explicit cntChannelData(QWidget* parent = nullptr);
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
