#pragma once

#include "commands/ISwapOutView.h"

#include <cstdint>
#include <QWidget>

// The channel swap-out view: preset documentation by fixture (page 3).
class cntSwapOut : public QWidget, public ISwapOutView {
public:
    explicit cntSwapOut(QWidget* parent = nullptr);
    // Prepares the view for a show just created or opened.
    virtual void InitView() {}
    // The view's own string commands; the parameter is empty unless the
    // action names one.
    virtual void UserActionDispatch(const QString& action, const QString& parameter);
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}
    // Rebuilds the lists for the channel or fixture entered; with none entered
    // (the view holds no lists yet) there is nothing to rebuild.
    void Action_RefreshView() override {}

    int64_t mCurrentChannelPhoto = 1;
    int64_t mCurrentCuePhoto = 1;
    int64_t mCurrentPresetPhoto = 1;
};
