#pragma once

#include <QWidget>

// The console patch view: the patch imported with the console data (page 8).
class cntConsolePatch : public QWidget {
public:
    explicit cntConsolePatch(QWidget* parent = nullptr);
    // Prepares the view for a show just created or opened.
    virtual void InitView() {}
};
