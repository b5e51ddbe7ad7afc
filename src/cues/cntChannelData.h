#pragma once

#include <QWidget>

// Tracked data of one channel through a cue list (page 6).
class cntChannelData : public QWidget {
public:
    explicit cntChannelData(QWidget* parent = nullptr);
    // Reloads what the view shows from the show's console data.
    virtual void InitView() {}
    // The text the main window shows in its general status part for this view.
    virtual QString GetGeneralStatusText();
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}
};
