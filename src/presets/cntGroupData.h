#pragma once

#include <QWidget>

// The console groups view (page 14).
class cntGroupData : public QWidget {
public:
    explicit cntGroupData(QWidget* parent = nullptr);
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}
};
