#pragma once

#include <QWidget>

// The console patch view: the patch imported with the console data (page 8).
class cntConsolePatch : public QWidget {
public:
    explicit cntConsolePatch(QWidget* parent = nullptr);
    // Reloads what the view shows from the show's console data.
    virtual void InitView() {}
};
