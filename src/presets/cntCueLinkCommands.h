#pragma once

#include <QWidget>

// The cue linked commands view (page 9).
class cntCueLinkCommands : public QWidget {
public:
    explicit cntCueLinkCommands(QWidget* parent = nullptr);
    // Prepares the view for a show just created or opened.
    virtual void InitView() {}
};
