#pragma once

#include <QString>

// What commands and windows below the rig data view ask of it. The view
// implements it; tests pass recording fakes.
class IRigDataView {
public:
    virtual ~IRigDataView() = default;
    virtual void UserActionDispatch(const QString& action) = 0;
    // Reloads the fixture grid.
    virtual void UpdateFixtureList() = 0;
};
