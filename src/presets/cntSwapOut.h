#pragma once

#include <cstdint>
#include <QWidget>

// The channel swap-out view: preset documentation by fixture (page 3).
class cntSwapOut : public QWidget {
public:
    explicit cntSwapOut(QWidget* parent = nullptr);
    // The view's own string commands; the parameter is empty unless the
    // action names one.
    virtual void UserActionDispatch(const QString& action, const QString& parameter);
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}

    int64_t mCurrentChannelPhoto = 1;
    int64_t mCurrentCuePhoto = 1;
    int64_t mCurrentPresetPhoto = 1;
};
