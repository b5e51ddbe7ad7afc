#pragma once

#include <QWidget>

// The console groups view (page 14).
class cntGroupData : public QWidget {
public:
    explicit cntGroupData(QWidget* parent = nullptr);
    // Reloads what the view shows from the show's console data.
    virtual void InitView() {}
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}
};
