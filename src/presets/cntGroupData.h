#pragma once

#include <QWidget>

// The console groups view (page 14).
class cntGroupData : public QWidget {
public:
    explicit cntGroupData(QWidget* parent = nullptr);
    // Prepares the view for a show just created or opened.
    virtual void InitView() {}
    // Follows a change of the system's light or dark appearance.
    virtual void AppearanceChanged() {}
};
