#pragma once

#include "platform/WindowSplitter.h"

#include <cstdint>
#include <functional>

// The report designer's upright splitter bar: the platform's splitter with
// the designer's docking settings, which are kept for the designer's own
// layout code. Open is raised once, when the owner calls Event_Open after
// building its children.
class imSplitter : public WindowSplitter {
public:
    explicit imSplitter(QWidget* parent);

    bool DockBefore = false;
    bool DockAfter = false;
    int64_t DockBeforeSize = 0;
    int64_t DockAfterSize = 0;
    int64_t DoubleClickAction = 0;

    std::function<void(imSplitter*)> Open;
    void Event_Open();

private:
    bool mOpened = false;
};
