#pragma once

#include <QWidget>

// The cue linked commands view (page 9).
class cntCueLinkCommands : public QWidget {
public:
    explicit cntCueLinkCommands(QWidget* parent = nullptr);
    // Reloads what the view shows from the show's console data.
    virtual void InitView() {}
};
